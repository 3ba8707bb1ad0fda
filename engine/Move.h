#pragma once

#include "cards/Card.h"

// One move: a card of the moving seat's hand, by number, face up onto the
// centre pile (ToCentre 1) or face down on the seat's own pile (ToCentre 0).
// NamedSuit is the suit in play after a face-up play; a face-down move
// leaves it at SUIT_NONE. Card -1 is no move: the mover's hand is empty.
struct CMove {
    int Card = -1;
    int ToCentre = 0;
    int NamedSuit = SUIT_NONE;

    bool IsNone() const { return Card < 0; }
    static CMove Play(int card, int namedSuit) { return {card, 1, namedSuit}; }
    static CMove PutDown(int card) { return {card, 0, SUIT_NONE}; }
    bool operator==(const CMove&) const = default;
};
