#pragma once

#include "players/master/VisibleGame.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

// One way the unseen cards could lie: the other seats' hands and face-down
// piles and the deck (bottom first, so its last card is the next draw).
// The mover's own cards are those of the view.
struct CSampledDeal {
    std::array<std::vector<int>, kSeatCount> Hands;
    std::array<std::vector<int>, kSeatCount> Piles;
    std::vector<int> Deck;
};

// Deals the unseen cards at random, consistently with what the table saw: a
// computer seat of the first three levels puts a card down only when it
// holds no legal card, so neither that card nor the cards it kept from then
// on can have been playable at that move.
class CDealSampler {
public:
    explicit CDealSampler(const CVisibleGame& view);

    CSampledDeal Sample(std::mt19937_64& rng) const;
    // The cards that no seat has shown, in number order.
    const std::vector<int>& Unseen() const { return m_unseen; }
    // Each seat's missed suit as the table saw it set and cleared.
    const std::array<int, kSeatCount>& MissedSuits() const { return m_missed; }

private:
    // A place in another seat's hand or pile and the cards it cannot hold.
    struct Slot {
        int Seat = 0;
        bool Pile = false;
        int Index = 0;
        uint64_t Forbidden = 0;
    };

    void ReadHistory(const CVisibleGame& view);

    std::vector<int> m_unseen;
    std::vector<Slot> m_constrained; // the most restricted first
    std::vector<Slot> m_free;
    std::array<int, kSeatCount> m_missed{-1, -1, -1, -1};
};
