#pragma once

#include "players/master/Inference.h"
#include "players/master/SampledDeal.h"
#include "players/master/VisibleGame.h"

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

// Deals the unseen cards at random, consistently with what the table saw: a
// computer seat of the first three levels puts a card down only when it
// holds no legal card, so neither that card nor the cards it kept from then
// on can have been playable at that move. Each deal is then read against
// every move those levels made this deal (Inference.h): a walk brings it
// nearer to what they played, about two samples in five all the way.
class CDealSampler {
public:
    explicit CDealSampler(const CVisibleGame& view);

    // Sample number `index` of this view. Read against the play, it is taken
    // from one of a few walks (Inference.h), each serial and seeded from the
    // view alone, so it is the same whichever thread asks for it first; with
    // nothing to read it is a deal drawn with `rng`.
    CSampledDeal Sample(int index, std::mt19937_64& rng) const;
    // The moves sample number `index`, once taken, disagrees with.
    int Disagreements(int index) const;
    // A deal as the facts above allow, before it is read against the play.
    CSampledDeal Draw(std::mt19937_64& rng) const;
    const CPlayReader& Reader() const { return m_reader; }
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
    CPlayReader m_reader;
    struct Walks;
    std::shared_ptr<Walks> m_walks; // shared by copies: they walk alike
};

// The walks each view's samples are taken from in turn, and the steps each
// walks before its first sample and between two. Against three 名人 over
// the same 1200 matches: unread 49.6%, 120 and 12 steps 53.7%, 240 and 12
// 57.2%, 120 and 24 58.8%; reading only the last four or eight moves of
// each sample won nothing (48.6%, 51.3%).
constexpr int kReadWalks = 8;
constexpr int kFirstReadSteps = 120;
constexpr int kReadStepsBetween = 24;
