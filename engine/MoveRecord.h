#pragma once

#include "engine/Move.h"

#include <vector>

// One move of the deal in progress as the table saw it. A card put face
// down is seen only as a card going onto its seat's pile, so its number is
// not kept.
struct CMoveRecord {
    int Seat = 0;
    unsigned MoveNo = 0;
    int FaceUp = 0;
    int SuitBefore = -1; // the suit in play when the move was made
    int Card = -1;       // the card's number when played face up, else -1
    bool operator==(const CMoveRecord&) const = default;
};

using CMoveHistory = std::vector<CMoveRecord>;

// A card that came into a seat's hand: dealt (move 0) or drawn after the
// seat's move of that number. Only the seat itself sees it.
struct CDraw {
    unsigned MoveNo = 0;
    int Card = -1;
    bool operator==(const CDraw&) const = default;
};

using CDrawHistory = std::vector<CDraw>;

// A move as the game step carries it out: the mover and its move. Only a
// computer names the suit with a card it plays face up; the human is asked
// instead, so its move carries SUIT_NONE.
struct CStepMove {
    int Seat = 0;
    CMove Move;
    bool operator==(const CStepMove&) const = default;
};
