#pragma once

#include "players/master/SampledDeal.h"
#include "players/master/VisibleGame.h"

#include <array>
#include <cstdint>
#include <random>
#include <vector>

class CPlayoutTable;

// One way the whole deal could have gone so far: each seat's hand as dealt,
// the deck as it lay after dealing (bottom first, so its last card was the
// first draw), and the cards each seat put face down, in order.
struct CDealCourse {
    std::array<std::vector<int>, kSeatCount> Dealt;
    std::vector<int> Deck;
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
    // `unseen`: the cards no seat has shown.
    CPlayReader(const CVisibleGame& view, const std::vector<int>& unseen);

    // Some move of the deal was made by such a level.
    bool HasEvidence() const { return m_evidence > 0; }
    // `deal` brought in line with the play as far as the tries reach; the
    // moves that still disagree.
    int Read(CSampledDeal& deal, std::mt19937_64& rng) const;

    // The deal's course back from the sampled deal, each draw guessed.
    CDealCourse Back(const CSampledDeal& deal, std::mt19937_64& rng) const;
    // The moves of those levels that the course disagrees with; -1 when the
    // course cannot be played as the table saw it. A card one of them puts
    // down that the course has it keep, both hidden, is taken as the card
    // it put down.
    int Disagreements(CDealCourse& course) const;

private:
    struct Step {
        int Seat = 0;
        CMove Move; // the card -1 when put face down
        bool Draws = false; // the deck still held a card
        bool Read = false; // made by one of those levels
        int SuitAfter = SUIT_NONE;
        std::array<int, kSeatCount> MissedAfter{};
    };
    struct Replay {
        int Disagreements = 0;
        uint64_t Suspects = 0; // hidden cards in the hands at the first disagreement
        int Seat = -1;         // who made it
    };

    Replay Play(CDealCourse& course, CPlayoutTable& table) const;
    CSampledDeal DealOf(const CDealCourse& course, const CPlayoutTable& table) const;
    bool Propose(CDealCourse& course, const Replay& last, std::mt19937_64& rng) const;

    const CVisibleGame& m_view;
    std::vector<Step> m_steps;
    uint64_t m_unseen = 0;
    std::vector<int> m_unseenCards;
    // Where each seat's cards came in: its dealt cards, then its draws by
    // their place in CDealCourse::Deck.
    std::array<std::vector<size_t>, kSeatCount> m_drawn;
    int m_evidence = 0;
};

// Exchanges tried per sampled deal before it is taken as it stands.
constexpr int kReadTries = 24;
// How much less likely a deal is for each move that disagrees.
constexpr double kDisagreementOdds = 0.2;
