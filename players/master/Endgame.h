#pragma once

#include "players/master/Sampler.h"
#include "players/master/VisibleGame.h"

#include "engine/Move.h"

#include <array>
#include <cstdint>
#include <vector>

// Near the end of a deal the master's own later moves matter most, and a
// sampled deal leaves them few: the first three levels choose by fixed
// rules, so the rest of the deal is a tree over the master's choices alone,
// small enough to search whole instead of playing it out as 名人 would.
bool SearchesToTheEnd(const CVisibleGame& view);

// Adds to each move's total its standing on the deal when every later move
// of the master is the best one for that deal (lower is better).
void AddBestStandings(const CVisibleGame& view, const std::array<int, kSeatCount>& missed, const CSampledDeal& deal,
                      const std::vector<CMove>& moves, std::vector<int64_t>& totals);
