#pragma once

#include "cards/Card.h"

#include <array>
#include <cstddef>
#include <cstdint>

// A hand as the move choice weighs it, added up in one pass so that the rules
// can ask for a suit's cards or rank sum again and again without going over
// the cards each time. Cards of the ignored rank (see
// CMoveChooser::IgnoredRank) count towards neither, but their rank is still
// one the hand holds.
class CHandSummary {
public:
    CHandSummary() = default; // no cards
    template <class Range> CHandSummary(const Range& cards, int ignoredRank) : m_ignored(ignoredRank)
    {
        for (const auto& c : cards)
            Add(*c);
    }

    int CardCount() const { return m_cards; }
    int Count(int suit) const { return m_count[static_cast<size_t>(suit)]; }
    int SumRanks(int suit) const { return m_sum[static_cast<size_t>(suit)]; }
    int SumRanks() const { return m_total; } // every suit
    bool HoldsRank(int rank) const { return rank >= 0 && rank < 32 && (m_ranks >> rank & 1u) != 0; }

    void Add(const CCard& card)
    {
        const int rank = card.Rank();
        const int counted = rank != m_ignored ? 1 : 0;
        ++m_cards;
        if (rank >= 0 && rank < 32)
            m_ranks |= 1u << rank;
        m_total += counted * rank;
        if (card.Suit() < 0 || card.Suit() > 3)
            return;
        m_count[static_cast<size_t>(card.Suit())] += counted;
        m_sum[static_cast<size_t>(card.Suit())] += counted * rank;
    }

private:
    int m_ignored = 0;

    int m_cards = 0;
    int m_total = 0;
    uint32_t m_ranks = 0;
    std::array<int, 4> m_count{};
    std::array<int, 4> m_sum{};
};
