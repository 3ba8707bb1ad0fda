#pragma once

#include "cards/Card.h"

#include <cstdint>

// A hand as the move choice weighs it, added up in one pass so that the rules
// can ask for a suit's cards or rank sum again and again without going over
// the cards each time. Cards of the ignored rank (see
// CMoveChooser::IgnoredRank) count towards neither, but their rank is still
// one the hand holds.
class CHandSummary {
public:
    CHandSummary() = default; // no cards
    // Added up in a local, which stays in registers, and stored once: for all
    // the compiler knows, the cards' fields could be the summary's own.
    template <class Range> CHandSummary(const Range& cards, int ignoredRank) : m_ignored(ignoredRank)
    {
        Totals totals;
        for (const auto& c : cards)
            totals.Add(*c, ignoredRank);
        m_totals = totals;
    }

    int CardCount() const { return m_totals.Cards; }
    int Count(int suit) const { return static_cast<int>(m_totals.Count >> (8 * suit) & 0xffu); }
    int SumRanks(int suit) const { return static_cast<int>(m_totals.Sum >> (8 * suit) & 0xffu); }
    int SumRanks() const { return m_totals.Total; } // every suit
    bool HoldsRank(int rank) const { return rank >= 0 && rank < 32 && (m_totals.Ranks >> rank & 1u) != 0; }

    void Add(const CCard& card) { m_totals.Add(card, m_ignored); }

private:
    struct Totals {
        int Cards = 0;
        int Total = 0;
        uint32_t Ranks = 0;
        // A byte per suit, clubs lowest: a suit has 13 cards whose ranks add
        // up to 91. One word each keeps the four suits in one register.
        uint32_t Count = 0;
        uint32_t Sum = 0;

        void Add(const CCard& card, int ignored)
        {
            const int rank = card.Rank();
            const int counted = rank != ignored ? 1 : 0;
            ++Cards;
            if (rank >= 0 && rank < 32)
                Ranks |= 1u << rank;
            Total += counted * rank;
            if (card.Suit() < 0 || card.Suit() > 3)
                return;
            const int shift = 8 * card.Suit();
            Count += static_cast<uint32_t>(counted) << shift;
            Sum += static_cast<uint32_t>(counted * rank) << shift;
        }
    };

    int m_ignored = 0;
    Totals m_totals;
};
