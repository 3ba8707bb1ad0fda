#include "players/master/Master.h"

#include "cards/Card.h"
#include "engine/FaceUpRule.h"
#include "players/master/Inference.h"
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

// Sums each move's standing over the deals first to last-1.
void Evaluate(const CVisibleGame& view, const std::array<int, kSeatCount>& missed,
              const std::vector<CSampledDeal>& deals, const std::vector<CMove>& moves, int first, int last,
              std::vector<int64_t>& totals)
{
    thread_local CPlayoutTable table;
    for (int s = first; s < last; ++s)
        for (size_t m = 0; m < moves.size(); ++m)
            totals[m] += Standing(view, table.PlayOut(view, missed, deals[static_cast<size_t>(s)], moves[m]));
}

// The deals to play out: sampled from the view, each seeded by its number
// alone, those that agree with the most of the levels' last moves first.
std::vector<CSampledDeal> SampleDeals(const CVisibleGame& view, const CDealSampler& sampler)
{
    thread_local CPlayoutTable table;
    const CPlayInference inference(view);
    const uint64_t seed = view.Digest();
    std::array<std::vector<CSampledDeal>, kReadLengths.size() + 1> byRead; // the longest read first
    const int tries = inference.Evidence() > 0 ? kMasterTries : kMasterSamples;
    for (int t = 0; t < tries && static_cast<int>(byRead.front().size()) < kMasterSamples; ++t) {
        // Each try's own seed: the same deals whatever else changes.
        CSampleRandom rng(seed ^ CSampleRandom(static_cast<uint64_t>(t))());
        CSampledDeal deal = sampler.Sample(rng);
        const size_t agreed = inference.MovesAgreed(deal, rng, table);
        size_t r = 0;
        while (r < kReadLengths.size() && agreed < std::min(kReadLengths[r], view.History.size()))
            ++r;
        if (byRead[r].size() < static_cast<size_t>(kMasterSamples))
            byRead[r].push_back(std::move(deal));
    }
    std::vector<CSampledDeal> deals;
    for (auto& read : byRead)
        for (auto& deal : read)
            if (static_cast<int>(deals.size()) < kMasterSamples)
                deals.push_back(std::move(deal));
    return deals;
}

} // namespace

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
    const std::vector<CSampledDeal> deals = SampleDeals(view, sampler);
    const int samples = static_cast<int>(deals.size());
    // Deals go out in small chunks so that threads slowed by other work on
    // the machine do not hold the others up.
    constexpr int kChunk = 8;
    const int chunks = (samples + kChunk - 1) / kChunk;
    std::vector<std::vector<int64_t>> totals(static_cast<size_t>(chunks), std::vector<int64_t>(moves.size(), 0));
    const std::function<void(int)> chunk = [&](int c) {
        Evaluate(view, sampler.MissedSuits(), deals, moves, c * kChunk, std::min(samples, (c + 1) * kChunk),
                 totals[static_cast<size_t>(c)]);
    };
    if (pool)
        pool->Run(chunks, chunk);
    else
        for (int c = 0; c < chunks; ++c)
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
