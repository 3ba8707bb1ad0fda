#pragma once

#include "players/master/SampledDeal.h"
#include "players/master/VisibleGame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

class CPlayoutTable;

// One way the moves read could have gone: each seat's hand and the deck
// (bottom first, so its last card is the next draw) when the first of them
// was made, the cards each seat had put face down before, and those it put
// face down in them, in order.
struct CDealCourse {
    std::array<std::vector<int>, kSeatCount> Hands;
    std::vector<int> Deck;
    std::array<std::vector<int>, kSeatCount> Piles;
    std::array<std::vector<int>, kSeatCount> PutDown;
};

// What the play of this deal tells of the hidden cards. 入門, 中級 and 名人
// choose without chance and their levels are public, so on a sampled deal
// each of their moves either is or is not what their level would have
// played on the table as it then stood. A sampled deal is followed back to
// the deal's start (which hidden card each seat drew when is part of the
// sample, this seat's own draws too, so that a match taken up without them
// reads alike), played forward again with those levels choosing, and its
// hidden cards are exchanged until the levels agree with every move the
// table saw, or the tries run out. The human and any other 達人 choose by
// their own lights: their moves are only replayed.
class CPlayReader {
public:
    // `unseen`: the cards no seat has shown; the last `moves` moves of the
    // deal are read.
    CPlayReader(const CVisibleGame& view, const std::vector<int>& unseen, size_t moves);

    // Some move of the deal was made by such a level.
    bool HasEvidence() const { return m_evidence > 0; }
    // `deal` brought in line with the play as far as the tries reach; the
    // moves that still disagree.
    int Read(CSampledDeal& deal, std::mt19937_64& rng) const;

    // The course back from the sampled deal, each draw guessed.
    CDealCourse Back(const CSampledDeal& deal, std::mt19937_64& rng) const;
    // The moves of those levels that the course disagrees with; -1 when the
    // course cannot be played as the table saw it. A card one of them puts
    // down that the course has it keep, both hidden, is taken as the card
    // it put down.
    int Disagreements(CDealCourse& course) const;

private:
    struct Step {
        int Seat = 0;
        unsigned MoveNo = 0;
        CMove Move;         // the card -1 when put face down
        bool Draws = false; // the deck still held a card
        bool Read = false;  // made by one of those levels
        int TopBefore = -1; // the centre's top card, -1 while it is empty
        int SuitBefore = SUIT_NONE;
        int SuitAfter = SUIT_NONE;
        size_t DrawsBefore = 0; // draws since the first move read
        std::array<int, kSeatCount> MissedBefore{};
        std::array<int, kSeatCount> MissedAfter{};
    };
    struct Replay {
        int Disagreements = 0;
        uint64_t Suspects = 0; // hidden cards in the hands at the first disagreement
        int Seat = -1;         // who made it
        int Offender = -1;     // the hidden card it would have played instead
    };
    // The replay as it stood before a move: what a later replay that
    // changes nothing before that move can take up from there.
    struct Mark {
        std::array<uint64_t, kSeatCount> Hands{};
        std::array<size_t, kSeatCount> Downs{}; // cards put down so far
        Replay So;
    };
    using Marks = std::vector<Mark>;

    // From the move at `from` on, taking up `marks` there and keeping them
    // from then on (none: from the first move, keeping none); stops once
    // more than `bound` moves disagree.
    Replay Play(CDealCourse& course, CPlayoutTable& table, size_t from, Marks* marks, int bound = kLastMove) const;
    // The first move read that may see the card where the course has it.
    size_t FirstSeen(const CDealCourse& course, int card) const;
    size_t FirstSeenAt(size_t deckPlace) const;
    // The first move that may change; none when the proposal fails.
    std::optional<size_t> Propose(CDealCourse& course, const Replay& last, std::mt19937_64& rng) const;
    CSampledDeal DealOf(const CDealCourse& course, const Mark& end) const;

    const CVisibleGame& m_view;
    std::vector<Step> m_steps; // the moves read
    size_t m_deckSize = 0;     // when the first move read was made
    std::vector<size_t> m_drawnAfter; // the move after which each draw was made
    uint64_t m_unseen = 0;
    std::vector<int> m_unseenCards;
    // Where each seat's cards came in: its hand when the reading begins,
    // then its draws by their place in CDealCourse::Deck.
    std::array<std::vector<size_t>, kSeatCount> m_drawn;
    int m_evidence = 0;
};

// The moves read back, at most: each seat's moves since its last draws
// but one, and all of them once the deck is empty.
constexpr size_t kReadMoves = 8;
// Exchanges tried per sampled deal before it is taken as it stands.
constexpr int kReadTries = 24;
