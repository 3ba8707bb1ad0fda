#pragma once

#include "cards/Card.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>

// The queries that piles and candidate lists share. A card matches (s, e)
// when its suit is s, or s < 0 (any suit), and its rank value is not e; e =
// kNoRank excludes nothing. Ties are broken by position: the card nearest the bottom
// (the start of the list) wins.
namespace CardQueries {

// The tests are combined with & and |, not && and ||: the move choice runs
// these over short hands all the time, and a branch per card mispredicts
// far more often than it saves work.
inline bool InSuit(const CCard& c, int s) { return (s < 0) | (c.Suit() == s); }
inline bool Matches(const CCard& c, int s, int e) { return InSuit(c, s) & (c.Rank() != e); }

template <class Range> int SumRanks(const Range& cards, int s, int e)
{
    int sum = 0;
    for (const auto& c : cards)
        sum += Matches(*c, s, e) * c->Rank();
    return sum;
}

template <class Range> int CountCards(const Range& cards, int s, int e)
{
    int n = 0;
    for (const auto& c : cards)
        n += Matches(*c, s, e) ? 1 : 0;
    return n;
}

template <class Range> int CountRankRange(const Range& cards, int s, int lo, int hi)
{
    int n = 0;
    for (const auto& c : cards)
        n += (InSuit(*c, s) & (lo <= c->Rank()) & (c->Rank() <= hi)) ? 1 : 0;
    return n;
}

// Only a strictly higher rank replaces the card found so far; the first
// match beats the starting rank, which no card has.
template <class Range> CCard* FindHighest(const Range& cards, int s, int e)
{
    CCard* best = nullptr;
    int bestRank = std::numeric_limits<int>::min();
    for (const auto& c : cards) {
        const bool higher = Matches(*c, s, e) & (c->Rank() > bestRank);
        best = higher ? &*c : best;
        bestRank = higher ? c->Rank() : bestRank;
    }
    return best;
}

// Only a strictly lower rank replaces the card found so far.
template <class Range> CCard* FindLowest(const Range& cards, int s, int e)
{
    CCard* best = nullptr;
    int bestRank = std::numeric_limits<int>::max();
    for (const auto& c : cards) {
        const bool lower = Matches(*c, s, e) & (c->Rank() < bestRank);
        best = lower ? &*c : best;
        bestRank = lower ? c->Rank() : bestRank;
    }
    return best;
}

// The suit with the largest rank sum; the lowest suit number among equals.
// One pass adds up all four suits, sixteen bits each in one word kept in a
// register (a pack's suit adds up to 91); the winner is taken by a select.
template <class Range> int BestSuit(const Range& cards, int e)
{
    uint64_t sums = 0;
    for (const auto& c : cards)
        if (c->Suit() >= 0 && c->Suit() < 4)
            sums += static_cast<uint64_t>(c->Rank() != e ? c->Rank() : 0) << (16 * c->Suit());
    const auto sumOf = [sums](int suit) { return static_cast<int>(sums >> (16 * suit) & 0xffffu); };
    int best = 0;
    int bestSum = sumOf(0);
    for (int suit = 1; suit < 4; ++suit) {
        const bool higher = sumOf(suit) > bestSum;
        best = higher ? suit : best;
        bestSum = higher ? sumOf(suit) : bestSum;
    }
    return best;
}

} // namespace CardQueries

// Declares the shared queries as members of a card container that offers
// begin() and end() over card pointers.
#define ZEL_CARD_QUERIES                                                                          \
    int SumRanks(int s, int e) const { return CardQueries::SumRanks(*this, s, e); }               \
    int CountCards(int s, int e) const { return CardQueries::CountCards(*this, s, e); }           \
    int CountRankRange(int s, int lo, int hi) const { return CardQueries::CountRankRange(*this, s, lo, hi); } \
    CCard* FindHighest(int s, int e) const { return CardQueries::FindHighest(*this, s, e); }      \
    CCard* FindLowest(int s, int e) const { return CardQueries::FindLowest(*this, s, e); }        \
    int BestSuit(int e) const { return CardQueries::BestSuit(*this, e); }
