/*
 * Replays a deal from what one seat saw of it and weighs each of that seat's moves against the
 * master's choice. CReplay steps through the history and rebuilds the view before each own move.
 * ReviewMove scores the candidates and the played move on the same sampled deals and gives the
 * mean difference in points with its standard error, which ReviewDeal adds up. A record that does
 * not fit together, or a cancel, gives no result instead of a partial one.
 */
#include "players/master/Review.h"

#include "players/master/Master.h"
#include "players/master/Sampler.h"
#include "players/master/WorkerPool.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

bool SameMove(const CMove& a, const CMove& b)
{
    // Face down the named suit carries no meaning, so it is not compared.
    return a.Card == b.Card && a.ToCentre == b.ToCentre && (!a.ToCentre || a.NamedSuit == b.NamedSuit);
}

bool TakeOut(std::vector<int>& cards, int card)
{
    const auto it = std::find(cards.begin(), cards.end(), card);
    if (it == cards.end())
        return false;
    cards.erase(it);
    return true;
}

// The suit in play once the move at history index i was made.
int SuitAfter(const CVisibleGame& seen, size_t i)
{
    return i + 1 < seen.History.size() ? seen.History[i + 1].SuitBefore : seen.CurSuit;
}

// The deal replayed from its start as the seat saw it, one move at a time.
class CReplay {
public:
    explicit CReplay(const CVisibleGame& seen) : m_seen(seen)
    {
        m_view.Me = seen.Me;
        m_view.DealNo = seen.DealNo;
        m_view.TrumpJ = seen.TrumpJ;
        m_view.Seats = seen.Seats;
        int active = 0;
        for (auto& s : m_view.Seats) {
            s.HandCount = s.Active ? kHandSize : 0;
            s.PileCount = 0;
            active += s.Active ? 1 : 0;
        }
        // The deck at the start is what remains once each active seat has its hand.
        m_view.DeckCount = kCardCount - kHandSize * active;
        // Draws under move 0 are the hand as dealt; if they do not come to kHandSize cards, the
        // replay fails from the outset.
        for (const CDraw& d : seen.MyDraws)
            if (d.MoveNo == 0)
                m_view.Hand.push_back(d.Card);
        m_ok = static_cast<int>(m_view.Hand.size()) == kHandSize;
    }

    bool Ok() const { return m_ok; }

    // The view before move i, which is the seat's own.
    CVisibleGame Before(size_t i) const
    {
        CVisibleGame view = m_view;
        const CMoveRecord& m = m_seen.History[i];
        view.MoveNo = m.MoveNo;
        view.CurSuit = m.SuitBefore;
        view.History.assign(m_seen.History.begin(), m_seen.History.begin() + static_cast<std::ptrdiff_t>(i));
        // A draw bears the number of the move it followed, so those of this move and later ones
        // were still unknown to the seat.
        for (const CDraw& d : m_seen.MyDraws)
            if (d.MoveNo < m.MoveNo)
                view.MyDraws.push_back(d);
        // Candidates are tried in hand order and the first wins a tie, so this order can decide
        // the master's choice.
        std::sort(view.Hand.begin(), view.Hand.end(), std::greater<>());
        return view;
    }

    // The seat's own card of move i: played face up, or the next of its pile.
    int OwnCard(size_t i) const
    {
        const CMoveRecord& m = m_seen.History[i];
        if (m.FaceUp)
            return m.Card;
        // Own cards put down are matched to the pile by counting; -1 when the pile has run out,
        // which Apply then fails to find in the hand.
        return m_putDown < m_seen.OwnPile.size() ? m_seen.OwnPile[m_putDown] : -1;
    }

    // Must be called for each index in turn, since hand, pile and counts build on the moves
    // before. After a failure the view is only partly updated, so Ok() has to be checked before
    // going on.
    void Apply(size_t i)
    {
        const CMoveRecord& m = m_seen.History[i];
        const bool me = m.Seat == m_view.Me;
        auto& seat = m_view.Seats[static_cast<size_t>(m.Seat)];
        const int card = me ? OwnCard(i) : -1;
        if (me && !TakeOut(m_view.Hand, card)) {
            m_ok = false;
            return;
        }
        if (m.FaceUp) {
            m_view.Centre.push_back(m.Card);
            // A computer that names the suit it lacked has it again.
            if (me && seat.Computer && m_view.MissedSuitOfMe == SuitAfter(m_seen, i))
                m_view.MissedSuitOfMe = -1;
        } else {
            if (me) {
                m_view.OwnPile.push_back(card);
                ++m_putDown;
                m_view.MissedSuitOfMe = m.SuitBefore;
            }
            ++seat.PileCount;
        }
        --seat.HandCount;
        // Whoever moves draws while the deck lasts. For other seats only the count changes, as
        // their cards are not known.
        if (m_view.DeckCount > 0) {
            --m_view.DeckCount;
            ++seat.HandCount;
            if (me)
                Draw(m.MoveNo);
        }
    }

private:
    void Draw(unsigned moveNo)
    {
        const auto it = std::find_if(m_seen.MyDraws.begin(), m_seen.MyDraws.end(),
                                     [moveNo](const CDraw& d) { return d.MoveNo == moveNo; });
        // The deck still had cards, so an own move without a recorded draw means the record is
        // incomplete.
        if (it == m_seen.MyDraws.end())
            m_ok = false;
        else
            m_view.Hand.push_back(it->Card);
    }

    // Held by reference, so the view replayed must outlive the replay.
    const CVisibleGame& m_seen;
    CVisibleGame m_view;
    size_t m_putDown = 0;
    bool m_ok = true;
};

// The seat's penalty against the others' mean, in points, from a standing
// of the master's (which counts it times the number of others).
double Points(const CVisibleGame& view, int64_t standing)
{
    int others = 0;
    for (int i = 0; i < kSeatCount; ++i)
        others += i != view.Me && view.Seats[static_cast<size_t>(i)].Active ? 1 : 0;
    // With three others a standing of 6 is 2 points. The floor of 1 avoids dividing by zero when
    // no other seat is active.
    return static_cast<double>(standing) / std::max(others, 1);
}

// The master's rule over its own samples: the lowest total, the move tried
// first among equals.
size_t MastersChoice(const std::vector<int64_t>& totals, size_t candidates)
{
    // Totals of 5, 3, 3 give index 1, because the strict comparison keeps the earlier of equals.
    size_t best = 0;
    for (size_t m = 1; m < candidates; ++m)
        if (totals[m] < totals[best])
            best = m;
    return best;
}

} // namespace

std::optional<std::vector<CVisibleGame>> ViewsBeforeOwnMoves(const CVisibleGame& seen)
{
    CReplay replay(seen);
    std::vector<CVisibleGame> views;
    for (size_t i = 0; i < seen.History.size() && replay.Ok(); ++i) {
        // The view is taken before the move is applied, so it shows what the seat knew when
        // choosing.
        if (seen.History[i].Seat == seen.Me)
            views.push_back(replay.Before(i));
        replay.Apply(i);
    }
    if (!replay.Ok())
        return std::nullopt;
    return views;
}

CMove MovePlayed(const CVisibleGame& seen, const CVisibleGame& before)
{
    // A view's history holds just the moves before it, so its length is the index of the move then
    // played; at() throws if there is none.
    const size_t i = before.History.size();
    const CMoveRecord& m = seen.History.at(i);
    if (m.FaceUp)
        return {m.Card, 1, SuitAfter(seen, i)};
    const auto downBefore = before.OwnPile.size();
    return {downBefore < seen.OwnPile.size() ? seen.OwnPile[downBefore] : -1, 0, -1};
}

std::optional<CMoveReview> ReviewMove(const CVisibleGame& before, const CMove& played,
                                      const std::atomic<bool>& cancel, CWorkerPool* pool)
{
    CMoveReview review;
    review.MoveNo = before.MoveNo;
    review.Played = played;
    std::vector<CMove> moves = MasterCandidates(before);
    const size_t candidates = moves.size();
    auto at = std::find_if(moves.begin(), moves.end(), [&](const CMove& m) { return SameMove(m, played); });
    // When the played move is not among the candidates this equals their number, which is the
    // index it gets when appended below. The candidates keep their places in front, so the
    // master's choice can be made over them alone.
    const size_t playedAt = static_cast<size_t>(at - moves.begin());
    if (at == moves.end())
        moves.push_back(played); // not a move the master would try, but weighed all the same
    if (moves.size() == 1) {
        review.Best = moves.front();
        return review;
    }
    const CDealSampler sampler(before);
    // Each sample's standings kept apart, for the spread of the difference.
    std::vector<std::vector<int64_t>> perSample(kReviewSamples, std::vector<int64_t>(moves.size(), 0));
    // Each chunk writes only its own rows of perSample, so the threads need no lock.
    // kReviewSamples has to be a multiple of kChunk, or the last rows would stay zero and still
    // count in the mean.
    constexpr int kChunk = 8;
    constexpr int kChunks = kReviewSamples / kChunk;
    const std::function<void(int)> chunk = [&](int c) {
        for (int s = c * kChunk; s < (c + 1) * kChunk && !cancel.load(std::memory_order_relaxed); ++s)
            AddStandingsOnSample(before, sampler, moves, s, perSample[static_cast<size_t>(s)]);
    };
    if (pool)
        pool->Run(kChunks, chunk);
    else
        for (int c = 0; c < kChunks; ++c)
            chunk(c);
    // Rows skipped after a cancel are still zero, so nothing may be worked out from them.
    if (cancel.load(std::memory_order_relaxed))
        return std::nullopt;
    static_assert(kReviewSamples >= 2 * kMasterSamples, "the master's samples are among the review's");
    const auto totalsOver = [&](int first, int last) {
        std::vector<int64_t> totals(candidates, 0);
        for (int s = first; s < last; ++s)
            for (size_t m = 0; m < candidates; ++m)
                totals[m] += perSample[static_cast<size_t>(s)][m];
        return totals;
    };
    std::vector<int64_t> masters = totalsOver(0, kMasterSamples);
    // Repeats the master's own two stages. If the first totals are not close, the count stays at
    // kMasterSamples and this range is empty, adding nothing.
    const std::vector<int64_t> more = totalsOver(kMasterSamples, MasterSampleCount(before, masters));
    for (size_t m = 0; m < candidates; ++m)
        masters[m] += more[m];
    const size_t best = MastersChoice(masters, candidates);
    review.Best = moves[best];
    if (best == playedAt)
        return review;
    // The same deals for both moves: the difference varies far less than
    // either result.
    double sum = 0;
    double squares = 0;
    for (const auto& standing : perSample) {
        // Above zero where the played move left the seat worse off than the best one on that deal.
        const double d = Points(before, standing[playedAt] - standing[best]);
        sum += d;
        squares += d * d;
    }
    const double n = kReviewSamples;
    // The mean runs over all review samples, while the best move was picked on the master's share
    // of them, so the cost can come out below zero.
    review.Cost = sum / n;
    // Sample variance from the running sums: differences 1 and 3 give sum 4 and squares 10, so (10
    // - 8) / 1 = 2, and an error of sqrt(2 / 2) = 1. Rounding can push a tiny variance below zero,
    // where sqrt would give NaN, hence the max.
    const double variance = std::max(0.0, (squares - sum * sum / n) / (n - 1));
    review.Error = std::sqrt(variance / n);
    return review;
}

std::optional<CDealReview> ReviewDeal(const CVisibleGame& seen, const std::atomic<bool>& cancel,
                                      const std::function<void(const CMoveReview&)>& reviewed, CWorkerPool* pool)
{
    const auto views = ViewsBeforeOwnMoves(seen);
    if (!views)
        return std::nullopt;
    CDealReview deal;
    double variance = 0;
    for (const CVisibleGame& before : *views) {
        if (cancel.load(std::memory_order_relaxed))
            return std::nullopt;
        const auto review = ReviewMove(before, MovePlayed(seen, before), cancel, pool);
        if (!review)
            return std::nullopt;
        deal.Moves.push_back(*review);
        deal.Total += review->Cost;
        // Variances add up, not errors, taking the moves' errors as independent: errors of 3 and 4
        // make 5 in total.
        variance += review->Error * review->Error;
        // Called as each move is done, so a caller may have received some reviews even when a
        // later cancel makes the whole return nothing.
        if (reviewed)
            reviewed(*review);
    }
    deal.TotalError = std::sqrt(variance);
    return deal;
}
