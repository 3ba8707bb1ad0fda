#pragma once

#include "players/Playout.h"
#include "players/VisibleGame.h"

#include <vector>

// Skill 3, 達人: tries every move it may make on deals sampled from what it
// can see, plays each to the end of the deal with the other levels, and takes
// the move that leaves it best placed against the other seats. It is given
// only the visible game, so hidden cards cannot sway it; its sampling is
// seeded from that view alone, so the same view always gives the same move.
CMasterMove ChooseMasterMove(const CVisibleGame& view);

// The moves tried: every legal card face up, naming each suit where it may;
// when stuck, every card face down; otherwise the lowest card face down too.
std::vector<CMasterMove> MasterCandidates(const CVisibleGame& view);

// Deals sampled for each decision. The same number everywhere, so the game
// and the simulator play alike. Fewer lose matches quickly (24 won about a
// fifth against three 名人, 64 a third, 128 over two fifths); 128 keeps the
// slowest decision well inside the window's 30 ms.
constexpr int kMasterSamples = 128;

// Threads that share the samples of one decision (1: the caller's alone).
// The choice is the same for every count. Set 1 again before the program
// ends, so that the threads stop while everything they use still lives.
void SetMasterThreads(int threads);
