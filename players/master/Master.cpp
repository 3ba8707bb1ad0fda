#include "players/master/Master.h"

#include "cards/Card.h"
#include "engine/FaceUpRule.h"
#include "players/master/WorkerPool.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>

namespace {

CFaceUpRule RuleOf(const CVisibleGame& view)
{
    return {view.Centre.empty() ? 0 : RankOf(view.Centre.back()), view.CurSuit, view.TrumpJ != 0};
}

// splitmix64: spreads one decision's seed over its samples, so each sample
// draws the same cards on whichever thread it runs.
uint64_t Mix(uint64_t x)
{
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

// The mover's penalty against the others' mean, times the number of others
// so that it stays a whole number: a move that costs the mover a little but
// the others more is the better one.
int64_t Standing(const CVisibleGame& view, const std::array<int, kSeatCount>& penalty)
{
    int others = 0;
    int64_t sum = 0;
    for (int i = 0; i < kSeatCount; ++i) {
        if (i == view.Me || !view.Seats[static_cast<size_t>(i)].Active)
            continue;
        ++others;
        sum += penalty[static_cast<size_t>(i)];
    }
    return static_cast<int64_t>(penalty[static_cast<size_t>(view.Me)]) * others - sum;
}

// Sums each move's standing over the samples first to last-1.
void Evaluate(const CVisibleGame& view, const CDealSampler& sampler, const std::vector<CMove>& moves, int first,
              int last, std::vector<int64_t>& totals)
{
    for (int s = first; s < last; ++s)
        AddStandingsOnSample(view, sampler, moves, s, totals);
}

} // namespace

void AddStandingsOnSample(const CVisibleGame& view, const CDealSampler& sampler, const std::vector<CMove>& moves,
                          int sample, std::vector<int64_t>& totals)
{
    thread_local CPlayoutTable table;
    std::mt19937_64 rng(Mix(view.Digest() ^ Mix(static_cast<uint64_t>(sample))));
    const CSampledDeal deal = sampler.Sample(rng);
    for (size_t m = 0; m < moves.size(); ++m)
        totals[m] += Standing(view, table.PlayOut(view, sampler.MissedSuits(), deal, moves[m]));
}

std::vector<CMove> MasterCandidates(const CVisibleGame& view)
{
    const CFaceUpRule rule = RuleOf(view);
    std::vector<CMove> moves;
    for (int card : view.Hand) {
        if (!rule.IsLegal(SuitOf(card), RankOf(card)))
            continue;
        if (rule.NamesSuit(RankOf(card)) && view.MoveNo < kLastMove) {
            for (int suit = 0; suit < 4; ++suit)
                moves.push_back({card, 1, suit});
        } else {
            moves.push_back({card, 1, SuitOf(card)});
        }
    }
    const bool stuck = moves.empty();
    if (rule.IsLead() && !stuck)
        return moves;
    // The lowest card, the first of equals in hand order.
    int lowest = view.Hand.front();
    for (int card : view.Hand)
        if (RankOf(card) < RankOf(lowest))
            lowest = card;
    for (int card : view.Hand)
        if (stuck || card == lowest)
            moves.push_back({card, 0, -1});
    return moves;
}

CMove ChooseMasterMove(const CVisibleGame& view, CWorkerPool* pool)
{
    if (view.Hand.empty())
        return {};
    const std::vector<CMove> moves = MasterCandidates(view);
    if (moves.size() == 1)
        return moves.front();
    const CDealSampler sampler(view);
    // Samples go out in small chunks so that threads slowed by other work
    // on the machine do not hold the others up.
    constexpr int kChunk = 8;
    constexpr int kChunks = (kMasterSamples + kChunk - 1) / kChunk;
    std::vector<std::vector<int64_t>> totals(kChunks, std::vector<int64_t>(moves.size(), 0));
    const std::function<void(int)> chunk = [&](int c) {
        Evaluate(view, sampler, moves, c * kChunk, std::min(kMasterSamples, (c + 1) * kChunk),
                 totals[static_cast<size_t>(c)]);
    };
    if (pool)
        pool->Run(kChunks, chunk);
    else
        for (int c = 0; c < kChunks; ++c)
            chunk(c);
    // Whole numbers add up alike in any order; on equal standing the move
    // tried first (face up before face down, hand order, lower suit) wins.
    size_t best = 0;
    int64_t bestTotal = std::numeric_limits<int64_t>::max();
    for (size_t m = 0; m < moves.size(); ++m) {
        int64_t total = 0;
        for (const auto& t : totals)
            total += t[m];
        if (total < bestTotal) {
            bestTotal = total;
            best = m;
        }
    }
    return moves[best];
}
