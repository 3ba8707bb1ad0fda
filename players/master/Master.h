#pragma once

#include "players/master/Playout.h"
#include "players/master/VisibleGame.h"

#include <vector>

class CWorkerPool;

// Skill 3, 達人: tries every move it may make on deals sampled from what it
// can see, plays each to the end of the deal with the other levels, and takes
// the move that leaves it best placed against the other seats. It is given
// only the visible game, so hidden cards cannot sway it; its sampling is
// seeded from that view alone, so the same view always gives the same move,
// whether the samples are shared over a pool's threads or not (no pool).
CMove ChooseMasterMove(const CVisibleGame& view, CWorkerPool* pool = nullptr);

// The moves tried: every legal card face up, naming each suit where it may;
// when stuck, every card face down; otherwise the lowest card face down too.
std::vector<CMove> MasterCandidates(const CVisibleGame& view);

// Deals sampled for each decision. The same number everywhere, so the game
// and the simulator play alike. Fewer lose matches quickly (24 won about a
// fifth against three 名人, 64 a third, 128 over two fifths); 128 keeps the
// slowest decision well inside the window's 30 ms.
constexpr int kMasterSamples = 128;
