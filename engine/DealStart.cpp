#include "engine/ZelDoc.h"
#include "table/TableLayout.h"

// Gathering, shuffling and dealing, and the choice of the next leader.

// The human's seat, centred at the bottom of the table, as wide as given.
CRect CZelDoc::HumanArea(int width) const { return TableLayout::BottomArea(m_tableSize, width); }

void CZelDoc::NewGame()
{
    DeleteContents();
    OnNewDocument();
}

void CZelDoc::GatherCards()
{
    m_app.bPlaying = 0;
    Deck.TakeAllFrom(Centre);
    for (CPlayer& seat : Seats) {
        Deck.TakeAllFrom(seat.Hand);
        Deck.TakeAllFrom(seat.OwnPile);
        seat.SetArea(seat.Area);
    }
    Deck.SetFaceUp(0);
    Deck.SetHint(HINT_NONE);
}

bool CZelDoc::OnNewDocument()
{
    Deck.Shuffle(Random);
    MoveNo = 0;
    CurSuit = SUIT_NONE;
    MissedSuit.fill(SUIT_NONE);
    History.clear();
    for (CPlayer& seat : Seats)
        seat.Draws.clear();
    const bool newMatch = m_app.DealNo == 1;
    if (newMatch) {
        CurSeat = RandomSeat(kActiveSeatsOnly);
        ClearScores();
    }
    m_events.DealStarting(m_app.DealNo);
    DealCards();
    m_events.DealDealt();
    // The first deal of a match never starts by itself.
    if (!newMatch && m_app.Opt.bAutoStart)
        StartDeal();
    return true;
}

// The leader gets the first card, then the others in turn order, five rounds.
void CZelDoc::DealCards()
{
    CPlayer& human = Human();
    human.SetArea(HumanArea(TableLayout::kHumanPlayWidth));
    const int k = ActiveCount();
    for (int round = 0; round < kHandSize; ++round) {
        for (int i = 0; i < k; ++i) {
            CPlayer& seat = Seat(CurSeat);
            std::unique_ptr<CCard> card = Deck.TakeTop();
            if (!card)
                return;
            if (!seat.bComputer)
                card->bFaceUp = 1;
            const CCard& dealt = *card;
            seat.Draws.push_back({0, dealt.Number});
            m_events.CardMoving(dealt, Deck, seat.Hand);
            seat.Hand.AddCard(std::move(card));
            m_events.CardMoved(dealt, Deck, seat.Hand);
            if (seat.bComputer) {
                seat.Hand.SortCards();
                m_events.HandChanged(CurSeat, HandChange::Sorted);
            }
            CurSeat = NextSeat(CurSeat, kActiveSeatsOnly);
        }
    }
    if (m_app.Opt.bSort) {
        human.Hand.SortCards();
        m_events.HandChanged(kHumanSeat, HandChange::Sorted);
    }
}

// Runs once the seat after the deal's last mover is at CurSeat.
void CZelDoc::ChooseNextLeader()
{
    enum { LOSER_LEADS = 0, WINNER_LEADS = 1, TAKE_TURNS = 2, RANDOM_LEADER = 3 };
    switch (m_app.Opt.Lead) {
    case WINNER_LEADS:
        CurSeat = ScoreDeal(kDealWinner);
        break;
    case TAKE_TURNS:
        ScoreDeal(kDealLoser);
        CurSeat = NextSeat(CurSeat, kActiveSeatsOnly);
        break;
    case RANDOM_LEADER:
        ScoreDeal(kDealLoser);
        CurSeat = RandomSeat(kActiveSeatsOnly);
        break;
    case LOSER_LEADS:
    default:
        CurSeat = ScoreDeal(kDealLoser);
        break;
    }
}
