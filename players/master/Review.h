#pragma once

#include "players/master/Master.h"

#include <atomic>
#include <functional>
#include <optional>
#include <vector>

class CWorkerPool;

// One move of a seat weighed against the move 達人 would have made in its
// place, from what the seat saw then.
struct CMoveReview {
    unsigned MoveNo = 0;
    CMove Played; // NamedSuit: the suit in play after it, when face up
    CMove Best;
    // What the move played is expected to cost against Best, in penalty
    // points of the seat against the others' mean (0 where they agree),
    // and the standard error of that estimate.
    double Cost = 0;
    double Error = 0;
};

struct CDealReview {
    std::vector<CMoveReview> Moves;
    double Total = 0;
    double TotalError = 0; // the moves' estimates are independent
};

// Deals sampled for each move reviewed: the master's own samples first
// (twice as many on a close call), so that Best is its very choice, then
// more of the same sampling, so that the cost's standard error stays under
// a point on a typical move.
constexpr int kReviewSamples = 4 * kMasterSamples;

// The seat's view before each of its moves so far this deal, rebuilt from
// `seen`, its view at a later point of the same deal: the public moves,
// its own draws and its own face-down cards in the order put down are all
// it takes. The hand is in card order, as the table sorts it. None when
// `seen` lacks a draw (a deal taken up from a match kept without them).
std::optional<std::vector<CVisibleGame>> ViewsBeforeOwnMoves(const CVisibleGame& seen);

// The move the seat made at `before`'s move, as `seen` later shows it.
CMove MovePlayed(const CVisibleGame& seen, const CVisibleGame& before);

// Weighs `played` at `before` against the master's choice there, with the
// samples shared over the pool's threads when there is one (the result is
// the same). Stops early, with no review, once cancel is set.
std::optional<CMoveReview> ReviewMove(const CVisibleGame& before, const CMove& played,
                                      const std::atomic<bool>& cancel, CWorkerPool* pool = nullptr);

// Every move of `seen`'s seat this deal, in order; `reviewed` hears each
// as it is done. None when cancelled or when the views cannot be rebuilt.
std::optional<CDealReview> ReviewDeal(const CVisibleGame& seen, const std::atomic<bool>& cancel,
                                      const std::function<void(const CMoveReview&)>& reviewed = {},
                                      CWorkerPool* pool = nullptr);
