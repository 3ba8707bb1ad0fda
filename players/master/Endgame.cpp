#include "players/master/Endgame.h"

#include "players/MoveChooser.h"
#include "players/master/Master.h"
#include "players/master/Playout.h"

#include <algorithm>
#include <limits>

namespace {

// The moves a search of one first move may play, replays included, before
// the master plays on as 名人: the largest trees, met in a few positions,
// would otherwise hold a decision up for seconds.
constexpr int kBudget = 400;
// What laying a deal out costs, in moves played.
constexpr int kLayOutCost = 8;
// The master's own moves left in the deal, at most, for the search: five
// outgrow the budget that the decision time allows, and won no more.
constexpr int kSearchedMoves = 4;

// Searches one sampled deal on a playout table. The table cannot be copied,
// so a branch after the first is reached again by laying the deal out anew
// and replaying the moves that led to it, which costs no choice of a level.

class CBestLine {
public:
    CBestLine(const CVisibleGame& view, const std::array<int, kSeatCount>& missed, const CSampledDeal& deal)
        : m_view(view), m_missed(missed), m_deal(deal)
    {
        for (int i = 0; i < kSeatCount; ++i)
            for (int n : i == view.Me ? view.OwnPile : deal.Piles[static_cast<size_t>(i)])
                m_laidDown[static_cast<size_t>(i)] += RankOf(n);
        m_path.reserve(kCardCount);
    }

    int64_t StandingAfter(const CMove& first)
    {
        m_budget = kBudget;
        Rewind(0);
        return Descend(first);
    }

private:
    void Rewind(size_t length)
    {
        m_path.resize(length);
        m_budget -= static_cast<int>(length) + kLayOutCost;
        m_table.LayOut(m_view, m_missed, m_deal);
        for (const CMove& move : m_path)
            m_table.Play(move);
    }

    void Play(const CMove& move)
    {
        --m_budget;
        m_path.push_back(move);
        m_table.Play(move);
    }

    bool DealOver() const
    {
        const CGameTable& t = m_table.Table();
        return t.MoveNo > kLastMove || t.Seat(t.CurSeat).Hand.IsEmpty();
    }

    // The other seats move by their levels until the master's turn comes.
    void PlayOthers()
    {
        while (!DealOver() && m_table.Table().CurSeat != m_view.Me) {
            const CMove move = CMoveChooser(m_table.Table()).ChooseMove();
            if (move.IsNone())
                return;
            Play(move);
        }
    }

    int64_t StandingNow() const
    {
        const CGameTable& t = m_table.Table();
        std::array<int, kSeatCount> penalty{};
        for (int i = 0; i < kSeatCount; ++i)
            if (t.Seat(i).bActive)
                penalty[static_cast<size_t>(i)] =
                    m_laidDown[static_cast<size_t>(i)] + t.Seat(i).OwnPile.SumRanks(SUIT_NONE, kNoRank);
        return MasterStanding(m_view, penalty);
    }

    // Past the search's budget the master plays on as 名人.
    int64_t PlayOn()
    {
        while (!DealOver()) {
            const CMove move = CMoveChooser(m_table.Table()).ChooseMove();
            if (move.IsNone())
                break;
            Play(move);
        }
        return StandingNow();
    }

    // 名人's move first, so that a search cut short by its budget still
    // finds the line that the playout would have played.
    std::vector<CMove> Choices() const
    {
        const CGameTable& t = m_table.Table();
        std::array<int, kCardCount> hand{};
        size_t count = 0;
        for (const auto& c : t.Seat(t.CurSeat).Hand)
            hand[count++] = c->Number;
        const CMove expert = CMoveChooser(t).ChooseMove();
        std::vector<CMove> choices{expert};
        for (const CMove& move : CandidateMoves(std::span<const int>(hand.data(), count), t.FaceUpRule(), t.MoveNo))
            if (!(move == expert))
                choices.push_back(move);
        return choices;
    }

    int64_t Descend(const CMove& move)
    {
        Play(move);
        PlayOthers();
        if (DealOver())
            return StandingNow();
        if (m_budget <= 0)
            return PlayOn();
        const size_t here = m_path.size();
        int64_t best = std::numeric_limits<int64_t>::max();
        bool first = true;
        for (const CMove& choice : Choices()) {
            if (!first)
                Rewind(here);
            first = false;
            best = std::min(best, Descend(choice));
        }
        return best;
    }

    const CVisibleGame& m_view;
    const std::array<int, kSeatCount>& m_missed;
    const CSampledDeal& m_deal;
    std::array<int, kSeatCount> m_laidDown{};
    std::vector<CMove> m_path;
    int m_budget = 0;
    static thread_local CPlayoutTable m_table;
};

thread_local CPlayoutTable CBestLine::m_table;

} // namespace

// Once the deck is empty every seat holds its last cards.
bool SearchesToTheEnd(const CVisibleGame& view)
{
    return view.DeckCount == 0 && static_cast<int>(view.Hand.size()) <= kSearchedMoves;
}

void AddBestStandings(const CVisibleGame& view, const std::array<int, kSeatCount>& missed, const CSampledDeal& deal,
                      const std::vector<CMove>& moves, std::vector<int64_t>& totals)
{
    CBestLine line(view, missed, deal);
    for (size_t m = 0; m < moves.size(); ++m)
        totals[m] += line.StandingAfter(moves[m]);
}
