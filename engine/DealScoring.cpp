#include "engine/ZelDoc.h"
#include "table/TableLayout.h"

#include <numeric>

// The end of a deal: scores, the next leader, the penalty cards shown, and
// after the twelfth deal the end of the match.

void CZelDoc::EndDeal()
{
    m_app.bPlaying = 0;
    ChooseNextLeader();
    RevealPenalties();
    m_app.DealNo += 1;
    m_events.DealEnded(m_app.DealNo - 1);
    m_questions.ShowScores();
    if (m_app.DealNo <= kDealsPerMatch) {
        NewGame();
        return;
    }
    std::array<unsigned, kSeatCount> totals{};
    const int winner = MatchTotals(totals);
    m_events.MatchEnded(winner);
    if (!m_questions.AskPlayAgain(winner)) {
        m_questions.PostExit();
        return;
    }
    m_app.DealNo = 1;
    NewGame();
}

// Among equal lowest penalties the lowest index wins; among equal highest
// the highest index loses.
int CZelDoc::ScoreDeal(int wantLoser)
{
    int winner = -1;
    int loser = -1;
    int lowest = 0;
    int highest = 0;
    const bool inMatch = m_app.DealNo >= 1 && m_app.DealNo <= kDealsPerMatch;
    for (int i = 0; i < kSeatCount; ++i) {
        CPlayer& seat = Seat(i);
        if (!seat.bActive)
            continue;
        const int v = seat.OwnPile.SumRanks(SUIT_NONE, kNoRank);
        // A deal outside the twelve has no score entry to write.
        if (inMatch)
            seat.DealScore[m_app.DealNo - 1] = static_cast<unsigned>(v);
        if (winner < 0 || v < lowest) {
            winner = i;
            lowest = v;
        }
        if (loser < 0 || v >= highest) {
            loser = i;
            highest = v;
        }
    }
    return wantLoser ? loser : winner;
}

// Among equal lowest totals the highest index wins.
int CZelDoc::MatchTotals(std::array<unsigned, kSeatCount>& totals) const
{
    int winner = -1;
    for (int i = 0; i < kSeatCount; ++i) {
        const CPlayer& seat = Seat(i);
        if (!seat.bActive)
            continue;
        totals[static_cast<size_t>(i)] = std::accumulate(seat.DealScore.begin(), seat.DealScore.end(), 0u);
        if (winner < 0 || totals[static_cast<size_t>(i)] <= totals[static_cast<size_t>(winner)])
            winner = i;
    }
    return winner;
}

// The face-down cards move into the (empty) hands, last one put down first,
// and are turned face up; the human's row is as narrow as the others.
void CZelDoc::RevealPenalties()
{
    Human().SetArea(HumanArea(TableLayout::kSeatWidth));
    for (CPlayer& seat : Seats) {
        if (!seat.bActive)
            continue;
        seat.Hand.TakeAllFrom(seat.OwnPile);
        seat.Hand.SetFaceUp(1);
    }
}
