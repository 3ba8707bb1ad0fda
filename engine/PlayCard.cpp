#include "engine/ZelDoc.h"

// The game step: one move of the seat whose turn it is.

namespace {

// Marks the step as running for as long as it lasts, however it ends; the
// watcher hears of its end once the table is whole again.
class StepScope {
public:
    StepScope(bool& flag, std::optional<CStepMove>& move, CStepWatcher* watcher)
        : m_flag(flag), m_move(move), m_watcher(watcher)
    {
        if (m_watcher)
            m_watcher->StepStarting();
        m_flag = true;
    }
    ~StepScope()
    {
        m_flag = false;
        m_move.reset();
        if (m_watcher)
            m_watcher->StepFinished();
    }
    StepScope(const StepScope&) = delete;
    StepScope& operator=(const StepScope&) = delete;

private:
    bool& m_flag;
    std::optional<CStepMove>& m_move;
    CStepWatcher* m_watcher;
};

} // namespace

// The step as the turn driver and the table call it: a computer seat
// chooses its own move, whatever card is given; the human plays the card
// clicked, or asks for the hint by giving none.
void CZelDoc::PlayCard(CCard* card, int toCentre)
{
    if (Seat(CurSeat).bComputer)
        PlayComputerMove();
    else if (card)
        PlayMove(card, toCentre);
    else
        ShowHint();
}

// A call from inside a running step (a click delivered while the suit
// chooser or the score table is open) must not start a second move.
bool CZelDoc::MayStep() const { return !m_inStep && m_app.bPlaying; }

void CZelDoc::PlayComputerMove()
{
    if (!MayStep())
        return;
    StepScope scope(m_inStep, m_stepMove, m_stepWatcher);
    const CMove move = ChooseMove();
    if (move.IsNone())
        return;
    CarryOut(Seat(CurSeat), move, SuitFrom::Move);
}

void CZelDoc::PlayMove(CCard* card, int toCentre)
{
    if (!MayStep())
        return;
    StepScope scope(m_inStep, m_stepMove, m_stepWatcher);
    CarryOut(Seat(CurSeat), {card->Number, toCentre, SUIT_NONE}, SuitFrom::Question);
}

// The seat's choice is already made: a computer's card and suit are not
// chosen again, the human is asked for the suit as in any move.
void CZelDoc::ReplayMove(const CStepMove& move)
{
    if (!MayStep() || move.Seat != CurSeat)
        return;
    CPlayer& seat = Seat(CurSeat);
    if (!seat.Hand.FindCard(move.Move.Card))
        return;
    StepScope scope(m_inStep, m_stepMove, m_stepWatcher);
    CarryOut(seat, move.Move, seat.bComputer ? SuitFrom::Move : SuitFrom::Question);
}

void CZelDoc::CarryOut(CPlayer& seat, const CMove& move, SuitFrom suit)
{
    // A card from anywhere but the mover's hand would be lost on the way.
    CCard* card = seat.Hand.FindCard(move.Card);
    if (!card)
        return;
    const int toCentre = move.ToCentre;
    if (!seat.bComputer)
        seat.Hand.SetHint(HINT_NONE);
    if (toCentre && !IsLegalPlay(*card)) {
        m_events.IllegalPlay(CurSeat, *card);
        return;
    }

    const int namedSuit = suit == SuitFrom::Move ? move.NamedSuit : SUIT_NONE;
    m_stepMove = CStepMove{CurSeat, {card->Number, toCentre ? 1 : 0, namedSuit}};
    History.push_back({CurSeat, MoveNo, toCentre ? 1 : 0, CurSuit, toCentre ? card->Number : -1});
    card->bFaceUp = toCentre ? 1 : 0;
    std::unique_ptr<CCard> moving = seat.Hand.RemoveCard(card);
    CCardPile& dest = toCentre ? Centre : seat.OwnPile;
    m_events.CardMoving(*moving, seat.Hand, dest);
    if (!toCentre)
        PutFaceDown(seat, std::move(moving));
    else if (suit == SuitFrom::Move)
        PlaceNamingSuit(std::move(moving), namedSuit);
    else
        PlaceAskingSuit(std::move(moving));
    m_events.CardMoved(*card, seat.Hand, dest);
    if (!toCentre)
        FitOwnPile(seat);
    DrawFromDeck(seat);
    AdvanceTurn();
}

// The new mark replaces any other: a mark taken up with a kept match may
// be one this advisor would not give.
void CZelDoc::ShowHint()
{
    if (!MayStep())
        return;
    StepScope scope(m_inStep, m_stepMove, m_stepWatcher);
    if (!m_app.Opt.Advise)
        return;
    const CMove advice = ChooseMove();
    CCard* hint = MoverCard(advice);
    if (!hint)
        return;
    m_advice = CStepMove{kHumanSeat, advice};
    Human().Hand.SetHint(HINT_NONE);
    hint->Hint = advice.ToCentre ? HINT_PLAY : HINT_DISCARD;
    m_events.HandChanged(kHumanSeat, HandChange::HintShown);
}

// The suit the advisor named with this very card played face up, while
// the advice is on.
int CZelDoc::AdvisedSuitFor(const CCard& card) const
{
    if (!m_app.Opt.Advise || !m_advice || m_advice->Move.Card != card.Number || !m_advice->Move.ToCentre)
        return SUIT_NONE;
    return m_advice->Move.NamedSuit;
}

// A computer names a suit with every card it plays: only the suit changing,
// or a card of another suit keeping it, is a naming.
void CZelDoc::PlaceNamingSuit(std::unique_ptr<CCard> card, int namedSuit)
{
    const bool named = MoveNo > 1 && (CurSuit != namedSuit || card->Suit() != namedSuit);
    CurSuit = namedSuit;
    int& missed = MissedSuit[static_cast<size_t>(CurSeat)];
    if (missed == namedSuit)
        missed = SUIT_NONE;
    Centre.AddCard(std::move(card));
    if (named)
        m_events.SuitNamed(CurSeat, CurSuit);
}

// The human's card names the suit only when the rules let it, and the
// player is asked which; never on the deal's last move, as nobody would
// follow the suit named.
void CZelDoc::PlaceAskingSuit(std::unique_ptr<CCard> card)
{
    if (CanNameSuit(*card) && MoveNo < kCardCount) {
        const int advised = AdvisedSuitFor(*card);
        Centre.AddCard(std::move(card));
        CurSuit = m_questions.ChooseSuit(advised);
        m_events.SuitNamed(CurSeat, CurSuit);
        return;
    }
    CurSuit = card->Suit();
    Centre.AddCard(std::move(card));
}

void CZelDoc::PutFaceDown(CPlayer& seat, std::unique_ptr<CCard> card)
{
    seat.OwnPile.AddCard(std::move(card));
    MissedSuit[static_cast<size_t>(CurSeat)] = CurSuit;
}

// A column that has grown past the seat's bottom is laid out tighter; the
// place it covered is erased and repainted.
void CZelDoc::FitOwnPile(CPlayer& seat)
{
    const CRect column = seat.OwnPile.GetPileRect(false);
    if (column.bottom <= seat.Area.bottom)
        return;
    seat.SetArea(seat.Area);
    m_events.OwnPileLaidOut(CurSeat, column);
}

void CZelDoc::DrawFromDeck(CPlayer& seat)
{
    if (Deck.IsEmpty())
        return;
    std::unique_ptr<CCard> drawn = Deck.TakeTop();
    if (!seat.bComputer)
        drawn->bFaceUp = 1;
    const CCard& card = *drawn;
    seat.Draws.push_back({MoveNo, card.Number});
    m_events.CardMoving(card, Deck, seat.Hand);
    seat.Hand.AddCard(std::move(drawn));
    m_events.CardMoved(card, Deck, seat.Hand);
    // Computer hands stay sorted whatever the sort option says.
    if (seat.SeatNo != kHumanSeat + 1 || m_app.Opt.bSort) {
        seat.Hand.SortCards();
        m_events.HandChanged(CurSeat, HandChange::Sorted);
    }
}

void CZelDoc::AdvanceTurn()
{
    m_advice.reset(); // it was for the move just made
    MoveNo += 1;
    CurSeat = NextSeat(CurSeat, kActiveSeatsOnly);
    m_app.LastMoveTick = m_clock.TickCount();
    const CPlayer& next = Seat(CurSeat);
    if (next.Hand.IsEmpty()) {
        EndDeal();
        return;
    }
    m_events.TurnBegins(CurSeat, MoveNo);
}
