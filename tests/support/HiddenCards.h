#pragma once

#include "engine/ZelDoc.h"

#include <algorithm>
#include <random>
#include <vector>

// Deals every card the seat `seer` cannot see again, at random, into the
// same places: the other hands, the deck and the other seats' face-down
// piles. The other hands are sorted, as the levels keep them.
inline void ShuffleHiddenCards(CZelDoc& doc, int seer, uint32_t seed)
{
    std::vector<CCardPile*> piles{&doc.Deck};
    for (int i = 0; i < kSeatCount; ++i) {
        if (i == seer)
            continue;
        piles.push_back(&doc.Seat(i).Hand);
        piles.push_back(&doc.Seat(i).OwnPile);
    }
    std::vector<int> counts;
    std::vector<std::unique_ptr<CCard>> hidden;
    for (CCardPile* pile : piles) {
        counts.push_back(pile->GetCount());
        while (!pile->IsEmpty())
            hidden.push_back(pile->TakeTop());
    }
    std::mt19937 rng(seed);
    std::shuffle(hidden.begin(), hidden.end(), rng);
    size_t next = 0;
    for (size_t p = 0; p < piles.size(); ++p)
        for (int k = 0; k < counts[p]; ++k)
            piles[p]->AddCard(std::move(hidden[next++]));
    for (int i = 0; i < kSeatCount; ++i)
        if (i != seer)
            doc.Seat(i).Hand.SortCards();
}
