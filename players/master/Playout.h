#pragma once

#include "engine/AppState.h"
#include "engine/GameTable.h"
#include "engine/Move.h"
#include "players/master/Sampler.h"
#include "players/master/VisibleGame.h"

#include <array>
#include <memory>
#include <span>

// A table of its own, off screen, on which a sampled deal is laid out and
// played to its end by the first three levels. A move here does to the
// table what the game step does to a computer seat's table, and nothing
// else: no events, no layout, no record of the moves. Each card is made
// once, so no playout allocates.
class CPlayoutTable {
public:
    CPlayoutTable();

    // Each seat's penalty of the deal after `first` and the rest of the deal;
    // seats that sit out get 0. `missed` are the missed suits to start from.
    std::array<int, kSeatCount> PlayOut(const CVisibleGame& view, const std::array<int, kSeatCount>& missed,
                                        const CSampledDeal& deal, const CMove& first);

    // The table as laid out for a playout (the centre holds its top card
    // alone, the own piles only what is put down from then on), and one
    // move on it, for whoever replays moves of their own.
    void LayOut(const CVisibleGame& view, const std::array<int, kSeatCount>& missed, const CSampledDeal& deal);
    void Play(const CMove& move);
    const CGameTable& Table() const { return m_table; }
    CGameTable& Table() { return m_table; }
    // The table as it stood before move `moveNo` of `mover`, for whoever
    // replays the deal from there: every seat plays at its level, nothing
    // is put down yet, the centre holds its top card alone (-1: none), the
    // deck bottom first.
    void LayOutAt(const CVisibleGame& view, const std::array<std::vector<int>, kSeatCount>& hands,
                  std::span<const int> deck, int mover, unsigned moveNo, int centreTop);

private:
    void GatherAll();
    void Gather(CCardPile& pile);
    void Put(CCardPile& pile, std::span<const int> numbers);

    CAppState m_app;
    CGameTable m_table{m_app};
    // Every card not on the table, by number.
    std::array<std::unique_ptr<CCard>, kCardCount> m_loose;
    // The ranks each seat had put face down before the playout began.
    std::array<int, kSeatCount> m_laidDown{};
};
