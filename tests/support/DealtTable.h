#pragma once

#include "engine/ZelDoc.h"

// Deals from the top of the deck as far as a painted table needs: `hand`
// cards to every seat, the human's face up, then `ownPile` cards face down
// onto each seat's own pile.
inline void DealHandsAndOwnPiles(CZelDoc& doc, int hand, int ownPile)
{
    for (int s = 0; s < kSeatCount; ++s) {
        for (int i = 0; i < hand; ++i) {
            auto card = doc.Deck.TakeTop();
            card->bFaceUp = s == kHumanSeat;
            doc.Seat(s).Hand.AddCard(std::move(card));
        }
        for (int i = 0; i < ownPile; ++i)
            doc.Seat(s).OwnPile.AddCard(doc.Deck.TakeTop());
    }
}
