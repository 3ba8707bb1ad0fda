#pragma once

#include "cards/Card.h"

// What a card played face up must match, as anyone at the table sees it:
// the rank of the centre pile's top card (0 while the centre is empty), the
// suit in play and whether the J rule is on. The game step, every level and
// the master's view of a sampled deal all ask this one rule.
struct CFaceUpRule {
    int TopRank = 0;
    int SuitInPlay = SUIT_NONE;
    bool JackRule = false;

    bool IsLead() const { return TopRank == 0; }

    // Any card leads. After that a card follows the suit in play, matches the
    // top card's rank, or is a J while the J rule is on. The tests are
    // combined with | and &: each card of a hand is asked in turn, and a
    // branch per test mispredicts more than it saves.
    bool IsLegal(int suit, int rank) const
    {
        if (IsLead())
            return true;
        return (suit == SuitInPlay) | (JackRule & (rank == kJackRank)) | (rank == TopRank);
    }

    // A card of the top card's rank, or a J under the J rule, lets its player
    // name the next suit; a lead and any other card give their own.
    bool NamesSuit(int rank) const
    {
        if (IsLead())
            return false;
        return (JackRule & (rank == kJackRank)) | (rank == TopRank);
    }
};
