#pragma once

#include "cards/CardPile.h"
#include "cards/Random.h"
#include "engine/AppState.h"
#include "engine/FaceUpRule.h"
#include "engine/Move.h"
#include "engine/MoveRecord.h"
#include "engine/Player.h"

#include <array>

// The table as it stands: the deck, the centre pile, the four seats and the
// state of the deal in progress, with the queries the rules ask of it. It
// takes no step of its own, so the levels, the views and the snapshot read
// it without reaching the game's steps (CZelDoc). The options and the match
// fields it reads are the application's.
class CGameTable {
public:
    explicit CGameTable(const CAppState& app) : m_appState(app) {}
    virtual ~CGameTable() = default;
    CGameTable(const CGameTable&) = delete;
    CGameTable& operator=(const CGameTable&) = delete;

    int ActiveCount() const;
    int NextSeat(int seat, int activeOnly) const;
    CFaceUpRule FaceUpRule() const;
    bool IsLegalPlay(const CCard& card) const;
    bool CanNameSuit(const CCard& card) const;
    // The card of the seat to move that the move names; none when the move
    // names no card of that hand.
    CCard* MoverCard(const CMove& move) const { return Seat(CurSeat).Hand.FindCard(move.Card); }
    // Where the suit in play is shown, beside the centre pile.
    CRect SuitIndicatorRect(CSize icon = {21, 21}) const;

    CPlayer& Seat(int index) { return Seats[static_cast<size_t>(index)]; }
    const CPlayer& Seat(int index) const { return Seats[static_cast<size_t>(index)]; }
    CPlayer& Human() { return Seat(kHumanSeat); }
    const CAppState& App() const { return m_appState; }
    int JackRule() const { return m_appState.Opt.TrumpJ != 0; }

    // Every field below is written by the rules (the game steps in engine/)
    // only; the layout sets the piles' places, the glide and the painter
    // read them, the advisor and the computer players read them all.

    // The seat to move; between deals the seat that will lead the next one.
    int CurSeat = 0;
    // The number of the move about to be made, shown as "番手": 0 while the
    // cards are dealt, 1 from the Start command, raised after every move,
    // so 53 once all 52 cards have left the hands and the deal ends.
    unsigned MoveNo = 0;
    CCardPile Deck;   // stacked; dealt and drawn from the top
    CCardPile Centre; // stacked; its top card is the card played last
    // Each seat's hand and own pile; names, skills and taking part come
    // from the Players dialog and the settings.
    std::array<CPlayer, kSeatCount> Seats;
    // The suit in play, or SUIT_NONE before the deal's first card.
    int CurSuit = SUIT_NONE;
    // Per seat, the suit that was in play when the seat last put a card face
    // down, that is, a suit it could not or would not follow; SUIT_NONE when
    // it has not yet, and again once a computer seat names that suit itself.
    // Cleared for every seat when a deal is dealt. The intermediate player
    // reads it to favour naming a suit the others lack.
    std::array<int, kSeatCount> MissedSuit{SUIT_NONE, SUIT_NONE, SUIT_NONE, SUIT_NONE};
    CRandom Random; // the shuffle and the random seat; seeded once with the pack
    // What every seat could see of this deal's moves, in order: written by
    // the game step, cleared when a deal is dealt, read by the master.
    CMoveHistory History;

private:
    const CAppState& m_appState;
};

// Asked many times on every move, so defined where the callers can inline them.

inline int CGameTable::ActiveCount() const
{
    int n = 0;
    for (const CPlayer& p : Seats)
        n += p.bActive ? 1 : 0;
    return n;
}

// With no seat taking part (only possible with hand-edited settings) the
// search gives the next seat in plain order instead of searching for ever.
inline int CGameTable::NextSeat(int seat, int activeOnly) const
{
    for (int tries = 0; tries < kSeatCount; ++tries) {
        seat = (seat + 1) % kSeatCount;
        if (!activeOnly || Seat(seat).bActive)
            return seat;
    }
    return (seat + 1) % kSeatCount;
}

inline CFaceUpRule CGameTable::FaceUpRule() const
{
    return {Centre.IsEmpty() ? 0 : Centre.TopCard()->Rank(), CurSuit, JackRule() != 0};
}

inline bool CGameTable::IsLegalPlay(const CCard& card) const
{
    return FaceUpRule().IsLegal(card.Suit(), card.Rank());
}

inline bool CGameTable::CanNameSuit(const CCard& card) const { return FaceUpRule().NamesSuit(card.Rank()); }
