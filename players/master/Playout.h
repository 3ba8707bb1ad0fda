#pragma once

#include "engine/AppState.h"
#include "engine/Clock.h"
#include "engine/GameEvents.h"
#include "engine/GameQuestions.h"
#include "engine/Move.h"
#include "engine/SettingsStore.h"
#include "players/master/Sampler.h"
#include "players/master/VisibleGame.h"

#include <array>
#include <memory>

class CZelDoc;

// A game document of its own, off screen, on which a sampled deal is laid
// out and played to its end by the existing levels.
class CPlayoutBoard : private CGameEvents, private CGameQuestions, private CClock {
public:
    CPlayoutBoard();
    ~CPlayoutBoard() override;
    CPlayoutBoard(const CPlayoutBoard&) = delete;
    CPlayoutBoard& operator=(const CPlayoutBoard&) = delete;

    // Each seat's penalty of the deal after `first` and the rest of the deal;
    // seats that sit out get 0. `missed` are the missed suits to start from.
    std::array<int, kSeatCount> PlayOut(const CVisibleGame& view, const std::array<int, kSeatCount>& missed,
                                        const CSampledDeal& deal, const CMove& first);

private:
    void LayOut(const CVisibleGame& view, const std::array<int, kSeatCount>& missed, const CSampledDeal& deal);

    // No one watches, so no event is heard; the suit named is the move's,
    // and the deal is never played to its end, so nothing else is asked.
    int ChooseSuit(int) override { return m_namedSuit; }
    void ShowScores() override {}
    bool AskPlayAgain(int) override { return false; }
    void PostExit() override {}
    uint32_t TickCount() override { return 0; }

    CAppState m_app;
    CMemorySettings m_store;
    std::unique_ptr<CZelDoc> m_doc;
    int m_namedSuit = 0;
};
