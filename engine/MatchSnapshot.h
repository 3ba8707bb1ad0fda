#pragma once

#include "engine/MoveRecord.h"
#include "engine/Player.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CGameTable;

// A match as it stands between two moves, or between two deals, or before
// a move that was under way: enough to
// take it up in another run of the program and play on exactly as it would
// have gone without the break. A plain value; the text form is what the
// program keeps on disk.
struct CMatchSnapshot {
    struct Card {
        int number = 0;
        int faceUp = 0;
        int hint = 0;
        bool operator==(const Card&) const = default;
    };
    using Pile = std::vector<Card>; // bottom first
    // One move of the deal in play as the table saw it; the move's number is
    // its place in the list, from 1.
    struct Move {
        int seat = 0;
        int suitBefore = -1; // the suit in play when it was made
        int card = -1;       // the card played face up, -1 for one put down
        bool operator==(const Move&) const = default;
    };
    struct Seat {
        int active = 0;
        int skill = 0;
        std::array<unsigned, kDealsPerMatch> dealScore{};
        Pile hand;
        Pile ownPile;
        // The cards the seat was dealt and drew this deal; none from a
        // match kept before they were.
        CDrawHistory draws;
        bool operator==(const Seat&) const = default;
    };

    // Tells this match from every other, so that its end is recorded once
    // however often it is taken up; never the record's id of no match.
    uint64_t matchId = 0;
    unsigned dealNo = 1;
    int playing = 0;
    int curSeat = 0;
    unsigned moveNo = 0;
    int curSuit = -1;
    std::array<int, kSeatCount> missedSuit{-1, -1, -1, -1};
    uint32_t randomState = 0;
    // The rules the match is played under.
    int lead = 0;
    int trumpJ = 1;
    Pile deck;
    Pile centre;
    std::array<Seat, kSeatCount> seats;
    // The deal's moves so far, which the 達人 level reads.
    std::vector<Move> moves;
    // The move under way when the program ended (the suit chooser or the
    // score table was open): carried out again when the match is taken up,
    // from the position above, which is the one before it.
    std::optional<CStepMove> stepMove;

    bool operator==(const CMatchSnapshot&) const = default;
};

// The document and the application's match fields as they are now.
CMatchSnapshot TakeSnapshot(const CGameTable& doc, uint64_t matchId);

// The text form: a versioned first line, then one line per field in a
// fixed order.
std::string SnapshotText(const CMatchSnapshot& snapshot);
// Reads exactly the form SnapshotText writes; anything else (another
// version, a missing or extra line or word, a number out of its type, the
// id of no match) gives none, with the reason in error.
std::optional<CMatchSnapshot> ParseSnapshot(const std::string& text, std::string& error);

// Whether the snapshot is a position this game can reach and belongs to
// this table: every card once, counts and values in range, the suit in play
// and the missed suits as the moves leave them, one advisor mark at most,
// the seats taking part, their levels and the rules as the document has
// them. The reason in error when not.
bool SnapshotFits(const CMatchSnapshot& snapshot, const CGameTable& doc, std::string& error);
