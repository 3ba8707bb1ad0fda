#pragma once

#include "engine/Player.h"

#include <array>
#include <vector>

// One way the unseen cards could lie: the other seats' hands and face-down
// piles and the deck (bottom first, so its last card is the next draw).
// The mover's own cards are those of the view.
struct CSampledDeal {
    std::array<std::vector<int>, kSeatCount> Hands;
    std::array<std::vector<int>, kSeatCount> Piles;
    std::vector<int> Deck;
};
