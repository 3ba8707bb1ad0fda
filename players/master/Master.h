#pragma once

#include "players/master/Playout.h"
#include "players/master/VisibleGame.h"

#include "engine/FaceUpRule.h"

#include <cstdint>
#include <span>
#include <vector>

class CWorkerPool;

// Skill 3, 達人: tries every move it may make on deals sampled from what it
// can see, plays each to the end of the deal with the other levels (near
// the end searching its own last moves, Endgame.h), and takes the move that
// leaves it best placed against the other seats. It is given
// only the visible game, so hidden cards cannot sway it; its sampling is
// seeded from that view alone, so the same view always gives the same move,
// whether the samples are shared over a pool's threads or not (no pool).
CMove ChooseMasterMove(const CVisibleGame& view, CWorkerPool* pool = nullptr);

// The moves tried: every legal card face up, naming each suit where it may;
// when stuck, every card face down; otherwise the lowest card face down too.
std::vector<CMove> MasterCandidates(const CVisibleGame& view);
// The same for any hand and table.
std::vector<CMove> CandidateMoves(std::span<const int> hand, const CFaceUpRule& rule, unsigned moveNo);

// The mover's penalty times the number of other seats, less theirs: its
// standing at a deal's end (lower is better).
int64_t MasterStanding(const CVisibleGame& view, const std::array<int, kSeatCount>& penalty);

// Adds to each move's total its standing on sample number `sample` of the
// view's sampling, the very deal the master weighs it on: the mover's
// penalty times the number of other seats, less theirs (lower is better).
void AddStandingsOnSample(const CVisibleGame& view, const CDealSampler& sampler, const std::vector<CMove>& moves,
                          int sample, std::vector<int64_t>& totals);

// The samples the master weighs its moves on, kMasterSamples or more, from
// each move's total over the first kMasterSamples.
int MasterSampleCount(const CVisibleGame& view, const std::vector<int64_t>& totals);

// Deals sampled for each decision, at least. The same number everywhere, so
// the game and the simulator play alike. Fewer lose matches quickly (24 won
// about a fifth against three 名人, 64 a third, 128 over two fifths); 256
// everywhere won little more, and only close calls are given them.
constexpr int kMasterSamples = 128;
