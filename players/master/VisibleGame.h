#pragma once

#include "cards/Card.h"
#include "engine/MoveRecord.h"
#include "engine/Player.h"

#include <array>
#include <cstdint>
#include <vector>

class CGameTable;

// The number of a deal's last move: every card of the pack leaves a hand once.
constexpr unsigned kLastMove = kCardCount;

// What one seat may know of the game: its own cards, everything played face
// up, who put a card face down when, and the public counts. It holds no
// other hand, no face-down card of another seat and not the deck's order, so
// a level that is given only this cannot play on hidden cards.
struct CVisibleGame {
    struct Seat {
        int Active = 0;
        int Computer = 0;
        int Skill = 0;
        int HandCount = 0;
        int PileCount = 0; // cards put face down this deal
        std::array<unsigned, kDealsPerMatch> DealScore{};
        bool operator==(const Seat&) const = default;
    };

    int Me = 0;
    unsigned MoveNo = 0;
    unsigned DealNo = 0;
    int CurSuit = -1;
    int MissedSuitOfMe = -1;
    int TrumpJ = 1;
    int DeckCount = 0;
    std::vector<int> Hand;    // card numbers in hand order
    std::vector<int> OwnPile; // the cards this seat put face down itself
    std::vector<int> Centre;  // face-up cards, bottom first
    CMoveHistory History;
    std::array<Seat, kSeatCount> Seats{};
    // The cards this seat was dealt and drew, at which move: what it
    // remembers of its own hands before this one.
    CDrawHistory MyDraws;

    // Order-sensitive digest of every fact above but MyDraws, for seeding
    // the sampling. The draws are left out so that the sampling stays as it
    // was until a level reads them.
    uint64_t Digest() const;
    bool operator==(const CVisibleGame&) const = default;
};

// The view of the seat at index `me`.
CVisibleGame SeeGame(const CGameTable& table, int me);

// The number of the deal's last move that draws: every move draws a card
// while the deck that was left after dealing lasts.
inline unsigned LastDrawingMove(const CVisibleGame& view)
{
    int active = 0;
    for (const auto& s : view.Seats)
        active += s.Active ? 1 : 0;
    return static_cast<unsigned>(kCardCount - kHandSize * active);
}

// A card's place in a set of cards held as bits.
constexpr uint64_t CardBit(int card) { return uint64_t{1} << card; }
