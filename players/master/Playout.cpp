#include "players/master/Playout.h"

#include "players/MoveChooser.h"

#include <algorithm>

CPlayoutTable::CPlayoutTable()
{
    m_app.Opt.bSort = 1;
    m_app.DealNo = 1;
    m_app.bPlaying = 1;
    // No one sees this table: its piles work out no places.
    m_table.Deck.KeepNoPlaces();
    m_table.Centre.KeepNoPlaces();
    for (int i = 0; i < kSeatCount; ++i) {
        m_table.Seat(i).SeatNo = i + 1;
        m_table.Seat(i).bComputer = 1;
        m_table.Seat(i).Hand.KeepNoPlaces();
        m_table.Seat(i).OwnPile.KeepNoPlaces();
    }
    for (int n = 0; n < kCardCount; ++n)
        m_table.Deck.AddCard(std::make_unique<CCard>(n, 0));
}

void CPlayoutTable::Gather(CCardPile& pile)
{
    while (!pile.IsEmpty()) {
        std::unique_ptr<CCard> card = pile.TakeTop();
        m_loose[static_cast<size_t>(card->Number)] = std::move(card);
    }
}

void CPlayoutTable::GatherAll()
{
    Gather(m_table.Deck);
    Gather(m_table.Centre);
    for (CPlayer& seat : m_table.Seats) {
        Gather(seat.Hand);
        Gather(seat.OwnPile);
    }
}

void CPlayoutTable::Put(CCardPile& pile, std::span<const int> numbers)
{
    for (int n : numbers)
        pile.AddCard(std::move(m_loose[static_cast<size_t>(n)]));
}

// Every card is taken off its pile and put where the sample says. The
// levels read no own pile and only the centre's top card, so the centre
// gets its top card alone and the own piles start empty, their ranks
// counted aside.
void CPlayoutTable::LayOut(const CVisibleGame& view, const std::array<int, kSeatCount>& missed,
                           const CSampledDeal& deal)
{
    CGameTable& t = m_table;
    GatherAll();
    if (!view.Centre.empty())
        t.Centre.AddCard(std::move(m_loose[static_cast<size_t>(view.Centre.back())]));
    for (int i = 0; i < kSeatCount; ++i) {
        CPlayer& seat = t.Seat(i);
        const auto& s = view.Seats[static_cast<size_t>(i)];
        const bool me = i == view.Me;
        Put(seat.Hand, me ? view.Hand : deal.Hands[static_cast<size_t>(i)]);
        int laidDown = 0;
        for (int n : me ? view.OwnPile : deal.Piles[static_cast<size_t>(i)])
            laidDown += RankOf(n);
        m_laidDown[static_cast<size_t>(i)] = laidDown;
        if (!me)
            seat.Hand.SortCards();
        seat.bActive = s.Active;
        // The master's own seat, and any other master, play on as 名人.
        seat.Skill = me ? kExpertSkill : std::min(s.Skill, kExpertSkill);
    }
    Put(t.Deck, deal.Deck);
    t.CurSeat = view.Me;
    t.MoveNo = view.MoveNo;
    t.CurSuit = view.CurSuit;
    t.MissedSuit = missed;
    m_app.Opt.TrumpJ = view.TrumpJ;
}

// Computer hands are always sorted; the others' order matters to no level.
void CPlayoutTable::LayOutAt(const CVisibleGame& view, const std::array<std::vector<int>, kSeatCount>& hands,
                             std::span<const int> deck, int mover, unsigned moveNo, int centreTop)
{
    CGameTable& t = m_table;
    GatherAll();
    if (centreTop >= 0)
        t.Centre.AddCard(std::move(m_loose[static_cast<size_t>(centreTop)]));
    for (int i = 0; i < kSeatCount; ++i) {
        CPlayer& seat = t.Seat(i);
        Put(seat.Hand, hands[static_cast<size_t>(i)]);
        seat.Hand.SortCards();
        seat.bActive = view.Seats[static_cast<size_t>(i)].Active;
        seat.Skill = std::min(view.Seats[static_cast<size_t>(i)].Skill, kExpertSkill);
        m_laidDown[static_cast<size_t>(i)] = 0;
    }
    Put(t.Deck, deck);
    t.CurSeat = mover;
    t.MoveNo = moveNo;
    t.CurSuit = SUIT_NONE;
    t.MissedSuit.fill(SUIT_NONE);
    m_app.Opt.TrumpJ = view.TrumpJ;
}

// The game step for a computer seat: the card goes face up naming its suit
// (a missed suit named is cleared) or face down (the suit in play becomes
// the seat's missed suit), the seat draws and sorts, and the turn passes.
void CPlayoutTable::Play(const CMove& move)
{
    CGameTable& t = m_table;
    CPlayer& seat = t.Seat(t.CurSeat);
    std::unique_ptr<CCard> card = seat.Hand.TakeCard(move.Card);
    int& missed = t.MissedSuit[static_cast<size_t>(t.CurSeat)];
    if (move.ToCentre) {
        t.CurSuit = move.NamedSuit;
        if (missed == move.NamedSuit)
            missed = SUIT_NONE;
        t.Centre.AddCard(std::move(card));
    } else {
        seat.OwnPile.AddCard(std::move(card));
        missed = t.CurSuit;
    }
    if (!t.Deck.IsEmpty()) {
        seat.Hand.AddCard(t.Deck.TakeTop());
        seat.Hand.SortCards();
    }
    t.MoveNo += 1;
    t.CurSeat = t.NextSeat(t.CurSeat, 1);
}

std::array<int, kSeatCount> CPlayoutTable::PlayOut(const CVisibleGame& view, const std::array<int, kSeatCount>& missed,
                                                   const CSampledDeal& deal, const CMove& first)
{
    LayOut(view, missed, deal);
    CGameTable& t = m_table;
    std::array<int, kSeatCount> lastCard{};
    // The deal's last move is only counted: nothing follows it.
    auto lastMove = [&](const CMove& move) {
        if (!move.ToCentre)
            lastCard[static_cast<size_t>(t.CurSeat)] = RankOf(move.Card);
    };
    if (t.MoverCard(first)) {
        CMove move = first;
        while (t.MoveNo < kLastMove) {
            Play(move);
            move = CMoveChooser(t).ChooseMove();
            if (move.IsNone())
                break;
        }
        if (t.MoveNo == kLastMove && !move.IsNone())
            lastMove(move);
    }
    std::array<int, kSeatCount> penalty{};
    for (int i = 0; i < kSeatCount; ++i)
        if (t.Seat(i).bActive)
            penalty[static_cast<size_t>(i)] = m_laidDown[static_cast<size_t>(i)] +
                                              t.Seat(i).OwnPile.SumRanks(SUIT_NONE, kNoRank) +
                                              lastCard[static_cast<size_t>(i)];
    return penalty;
}
