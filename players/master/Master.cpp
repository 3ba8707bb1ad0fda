#include "players/master/Master.h"

#include "cards/Card.h"
#include "engine/FaceUpRule.h"
#include "players/master/Endgame.h"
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

} // namespace

// The mover's penalty against the others' mean, times the number of others
// so that it stays a whole number: a move that costs the mover a little but
// the others more is the better one.
int64_t MasterStanding(const CVisibleGame& view, const std::array<int, kSeatCount>& penalty)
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

namespace {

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
    const CSampledDeal deal = sampler.Sample(sample, rng);
    if (SearchesToTheEnd(view)) {
        AddBestStandings(view, sampler.MissedSuits(), deal, moves, totals);
        return;
    }
    for (size_t m = 0; m < moves.size(); ++m)
        totals[m] += MasterStanding(view, table.PlayOut(view, sampler.MissedSuits(), deal, moves[m]));
}

std::vector<CMove> MasterCandidates(const CVisibleGame& view)
{
    return CandidateMoves(view.Hand, RuleOf(view), view.MoveNo);
}

std::vector<CMove> CandidateMoves(std::span<const int> hand, const CFaceUpRule& rule, unsigned moveNo)
{
    std::vector<CMove> moves;
    for (int card : hand) {
        if (!rule.IsLegal(SuitOf(card), RankOf(card)))
            continue;
        if (rule.NamesSuit(RankOf(card)) && moveNo < kLastMove) {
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
    int lowest = hand.front();
    for (int card : hand)
        if (RankOf(card) < RankOf(lowest))
            lowest = card;
    for (int card : hand)
        if (stuck || card == lowest)
            moves.push_back({card, 0, -1});
    return moves;
}

namespace {

// Samples go out in small chunks so that threads slowed by other work on
// the machine do not hold the others up.
constexpr int kChunk = 8;

// Each move's standing summed over samples first to last-1. Whole numbers
// add up alike in any order, so the pool's threads cannot change the sum.
std::vector<int64_t> Totals(const CVisibleGame& view, const CDealSampler& sampler, const std::vector<CMove>& moves,
                            int first, int last, CWorkerPool* pool)
{
    const int chunks = (last - first + kChunk - 1) / kChunk;
    std::vector<std::vector<int64_t>> parts(static_cast<size_t>(chunks), std::vector<int64_t>(moves.size(), 0));
    const std::function<void(int)> chunk = [&](int c) {
        Evaluate(view, sampler, moves, first + c * kChunk, std::min(last, first + (c + 1) * kChunk),
                 parts[static_cast<size_t>(c)]);
    };
    if (pool)
        pool->Run(chunks, chunk);
    else
        for (int c = 0; c < chunks; ++c)
            chunk(c);
    std::vector<int64_t> totals(moves.size(), 0);
    for (const auto& part : parts)
        for (size_t m = 0; m < moves.size(); ++m)
            totals[m] += part[m];
    return totals;
}

// On equal standing the move tried first (face up before face down, hand
// order, lower suit) wins.
size_t Best(const std::vector<int64_t>& totals)
{
    return static_cast<size_t>(std::min_element(totals.begin(), totals.end()) - totals.begin());
}

// The best two moves stand so near each other that more samples may part
// them: on average less than kCloseGap a sample apart, two thirds of a point
// of the mover's own penalty.
bool IsClose(const std::vector<int64_t>& totals, int samples)
{
    constexpr int64_t kCloseGap = 2;
    const size_t best = Best(totals);
    int64_t second = std::numeric_limits<int64_t>::max();
    for (size_t m = 0; m < totals.size(); ++m)
        if (m != best)
            second = std::min(second, totals[m]);
    return second - totals[best] < kCloseGap * samples;
}

} // namespace

// A close call gets as many samples again; the search to the end, dearer
// and with less hidden, does without.
int MasterSampleCount(const CVisibleGame& view, const std::vector<int64_t>& totals)
{
    return !SearchesToTheEnd(view) && IsClose(totals, kMasterSamples) ? 2 * kMasterSamples : kMasterSamples;
}

CMove ChooseMasterMove(const CVisibleGame& view, CWorkerPool* pool)
{
    if (view.Hand.empty())
        return {};
    const std::vector<CMove> moves = MasterCandidates(view);
    if (moves.size() == 1)
        return moves.front();
    const CDealSampler sampler(view);
    std::vector<int64_t> totals = Totals(view, sampler, moves, 0, kMasterSamples, pool);
    if (MasterSampleCount(view, totals) > kMasterSamples) {
        const std::vector<int64_t> more = Totals(view, sampler, moves, kMasterSamples, 2 * kMasterSamples, pool);
        for (size_t m = 0; m < moves.size(); ++m)
            totals[m] += more[m];
    }
    return moves[Best(totals)];
}
