#pragma once

#include "cards/Geometry.h"

// Suits as the whole program numbers them; -1 stands for no suit.
enum { SUIT_NONE = -1, SUIT_CLUBS = 0, SUIT_DIAMONDS = 1, SUIT_HEARTS = 2, SUIT_SPADES = 3 };

// The advisor's marks on a card.
enum { HINT_NONE = 0, HINT_DISCARD = 1, HINT_PLAY = 2 };

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
constexpr int kCardCount = 52;
constexpr int kJackRank = 11;
// A rank value no card has: the queries that leave out one rank leave out
// none with it.
constexpr int kNoRank = 0;

// Card number n: suit n / 13, rank value n % 13 + 1 (A 1 ... K 13).
constexpr int SuitOf(int number) { return number / 13; }
constexpr int RankOf(int number) { return number % 13 + 1; }

class CCard {
public:
    CCard(int number, int faceId)
        : Number(number), FaceID(faceId), m_suit(SuitOf(number)), m_rank(RankOf(number))
    {
    }
    virtual ~CCard() = default;
    CCard(const CCard&) = delete;
    CCard& operator=(const CCard&) = delete;

    int Suit() const { return m_suit; }
    int Rank() const { return m_rank; }
    bool IsJack() const { return Rank() == kJackRank; }

    // The card's rectangle: at Pos, of the one size every face has.
    CRect CardRect() const { return {Pos.x, Pos.y, Pos.x + Size.cx, Pos.y + Size.cy}; }

    // Who writes each field:
    const int Number; // a card never changes its face value
    int FaceID;       // the picture of its face, given when the pack is built
    // The rules: face down when gathered into the deck, face up in the
    // human's hand, on the centre pile and when penalties are shown at the
    // end of a deal, face down on an own pile.
    int bFaceUp = 0;
    // The advisor: HINT_PLAY or HINT_DISCARD on the one card it recommends
    // in the human's hand; cleared by the rules when the human moves, the
    // hand is sorted or the hint is switched off, and in the gathered deck.
    int Hint = HINT_NONE;
    // The top left corner on the table. The pile that holds the card sets it
    // whenever the pile's layout changes (AddCard, SetOrigin, SetStep); a
    // glide moves it step by step to the slot the card is going to.
    CPoint Pos;
    // Every face this program ships is 71 x 96.
    static constexpr CSize Size{kCardWidth, kCardHeight};

private:
    // Worked out once from Number: the move choice asks for them all the time.
    int m_suit;
    int m_rank;
};
