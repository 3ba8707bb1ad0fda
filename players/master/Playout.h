#pragma once

#include "engine/AppState.h"
#include "engine/GameUi.h"
#include "engine/SettingsStore.h"
#include "players/master/Sampler.h"
#include "players/master/VisibleGame.h"

#include <array>
#include <memory>

class CZelDoc;

// A move as the master names it: by card number, so that it can be tried on
// any board.
struct CMasterMove {
    int Card = -1;
    int ToCentre = 0;
    int NamedSuit = -1;
};

// A game document of its own, off screen, on which a sampled deal is laid
// out and played to its end by the existing levels.
class CPlayoutBoard : private CGameUi, private CClock {
public:
    CPlayoutBoard();
    ~CPlayoutBoard() override;
    CPlayoutBoard(const CPlayoutBoard&) = delete;
    CPlayoutBoard& operator=(const CPlayoutBoard&) = delete;

    // Each seat's penalty of the deal after `first` and the rest of the deal;
    // seats that sit out get 0. `missed` are the missed suits to start from.
    std::array<int, kSeatCount> PlayOut(const CVisibleGame& view, const std::array<int, kSeatCount>& missed,
                                        const CSampledDeal& deal, const CMasterMove& first);

private:
    void LayOut(const CVisibleGame& view, const std::array<int, kSeatCount>& missed, const CSampledDeal& deal);

    // No screen: nothing is shown, the suit named is the move's.
    CSize ClientSize() const override { return {954, 640}; }
    void DrawPile(const CCardPile&, bool) override {}
    void DrawSeat(int) override {}
    void DrawSuitIndicator() override {}
    void AnimateTo(CCard& card, CPoint dest, int) override { card.Pos = dest; }
    void InvalidateRect(const CRect&) override {}
    void RepaintNow() override {}
    void UpdateAllViews() override {}
    void SetPaneText(int, const std::string&) override {}
    void UpdateStatusBar() override {}
    void SetTitle(const std::string&) override {}
    void BeginWaitCursor() override {}
    void EndWaitCursor() override {}
    void Beep(BeepKind) override {}
    int ChooseSuit() override { return m_namedSuit; }
    void ShowScores() override {}
    bool AskPlayAgain(const std::string&) override { return false; }
    void PostExit() override {}
    uint32_t TickCount() override { return 0; }

    CAppState m_app;
    CMemorySettings m_store;
    std::unique_ptr<CZelDoc> m_doc;
    int m_namedSuit = 0;
};
