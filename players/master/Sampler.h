#pragma once

#include "players/master/VisibleGame.h"

#include <array>
#include <cstdint>
#include <vector>

// splitmix64 as a random generator: one is seeded for every deal tried,
// and it costs next to nothing to seed, unlike the standard engines.
class CSampleRandom {
public:
    using result_type = uint64_t;
    explicit CSampleRandom(uint64_t seed) : m_state(seed) {}
    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return ~result_type{0}; }
    result_type operator()()
    {
        uint64_t x = m_state += 0x9E3779B97F4A7C15ull;
        x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
        x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
        return x ^ (x >> 31);
    }

private:
    uint64_t m_state;
};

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

    CSampledDeal Sample(CSampleRandom& rng) const;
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
