#pragma once

#include "players/master/SampledDeal.h"
#include "players/master/VisibleGame.h"

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <vector>

class CPlayoutTable;

// One way the deal could have gone so far: each seat's hand as dealt, the
// deck as it lay after dealing (bottom first, so its last card was the
// first draw), and the cards each seat put face down, in order.
struct CDealCourse {
    std::array<std::vector<int>, kSeatCount> Hands;
    std::vector<int> Deck;
    std::array<std::vector<int>, kSeatCount> PutDown;
};

// What the play of this deal tells of the hidden cards. 入門, 中級 and 名人
// choose without chance and their levels are public, so on a sampled deal
// each of their moves either is or is not what their level would have
// played on the table as it then stood. A sampled deal is followed back to
// the deal's start (which hidden card each seat drew when is part of the
// sample, this seat's own draws too, so that a match taken up without them
// reads alike) and played forward again with those levels choosing; a walk
// then exchanges its hidden cards, keeping each exchange that makes no more
// of their moves disagree. The human and any other 達人 choose by their own
// lights: their moves are only replayed.
class CPlayReader {
public:
    // `unseen`: the cards no seat has shown.
    CPlayReader(const CVisibleGame& view, const std::vector<int>& unseen);

    // Some move of the deal was made by such a level.
    bool HasEvidence() const { return m_evidence > 0; }

    // A walk over the courses, from one sampled deal on. Each step
    // exchanges two hidden cards, or the times two cards came into a hand,
    // and keeps the exchange when no more moves disagree, so that it goes on
    // over courses that disagree alike.
    class CWalk;
    void Start(CWalk& walk, const CSampledDeal& deal) const;
    void Walk(CWalk& walk, int steps) const;
    CSampledDeal DealOf(const CWalk& walk) const;
    int Disagreements(const CWalk& walk) const;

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
        size_t DrawsBefore = 0;
        std::array<int, kSeatCount> MissedBefore{};
        std::array<int, kSeatCount> MissedAfter{};
    };
    struct Replay {
        int Disagreements = 0;
        uint64_t Suspects = 0; // hidden cards in the hands at the first disagreement
        int Seat = -1;         // who made it
        size_t At = 0;         // and when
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
    // The first move that may see the card where the course has it.
    size_t FirstSeen(const CDealCourse& course, int card) const;
    size_t FirstSeenAt(size_t deckPlace) const;
    // The first move that may change; none when the proposal fails.
    std::optional<size_t> Propose(CDealCourse& course, const Replay& last, std::mt19937_64& rng) const;
    CSampledDeal DealOf(const CDealCourse& course, const Mark& end) const;
    bool StepOn(CWalk& walk) const;

    const CVisibleGame& m_view;
    std::vector<Step> m_steps;
    size_t m_deckSize = 0; // after dealing
    std::vector<size_t> m_drawnAfter; // the move after which each draw was made
    uint64_t m_unseen = 0;
    std::vector<int> m_unseenCards;
    // Where each seat's cards came in: its dealt hand, then its draws by
    // their place in CDealCourse::Deck.
    std::array<std::vector<size_t>, kSeatCount> m_drawn;
    int m_evidence = 0;
};

class CPlayReader::CWalk {
public:
    explicit CWalk(uint64_t seed) : m_rng(seed) {}
    std::mt19937_64& Random() { return m_rng; }

private:
    friend class CPlayReader;
    std::mt19937_64 m_rng;
    CDealCourse m_course;
    CPlayReader::Marks m_kept;
    CPlayReader::Replay m_last;
};
