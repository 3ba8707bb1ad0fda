#pragma once

#include "players/master/Playout.h"
#include "players/master/Sampler.h"
#include "players/master/VisibleGame.h"

#include <array>
#include <vector>

// What the table's last moves tell of the hidden cards. 入門, 中級 and 名人
// choose without chance, and their levels are public: in a sampled deal
// each computer seat of those levels either would or would not have made
// the moves the table saw. The human and any other 達人 choose by their own
// lights, so their moves rule nothing out. Only the view is read, so the
// same view always rules out the same deals.
class CPlayInference {
public:
    explicit CPlayInference(const CVisibleGame& view);

    // Rebuilds the sampled deal as it stood before the moves read, drawing
    // which card each other seat drew at random, and plays those moves on
    // again: the computer seats of the first three levels by their level,
    // the others as they were seen. Gives the most of the last moves, of
    // kReadLengths, that agree: that none of the levels would have played
    // otherwise; 0 when none do. Then `deal` is the deal as that replay left
    // it, the cards those levels put down being the ones they would choose.
    size_t MovesAgreed(CSampledDeal& deal, CSampleRandom& rng, CPlayoutTable& table) const;
    // The moves read that a level made, so that they can disagree.
    int Evidence() const { return m_evidence; }

private:
    bool ReadsSeat(int seat) const;
    size_t FirstRead(size_t r) const;
    bool Replay(size_t first, CSampledDeal& cards, const std::vector<int>& putDown, CPlayoutTable& table) const;
    int MyDrawAt(unsigned moveNo) const;

    const CVisibleGame& m_view;
    unsigned m_lastDraw = 0;
    size_t m_first = 0; // the first move read, by its place in the history
    int m_evidence = 0;
    std::vector<int> m_centreTopBefore; // -1: none
    // The missed suits as the table saw them before each move and after the last.
    std::vector<std::array<int, kSeatCount>> m_missedBefore;
};

// How many moves back the inference reads, longest first: all of them were
// what each level would have played, but the further back, the fewer
// sampled deals agree.
constexpr std::array<size_t, 2> kReadLengths{4, 2};
