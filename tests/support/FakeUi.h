/*
 * Stands in for the screen and the clock, so engine code can run without a window or real time.
 * Drawing, repaint, animation, status-bar and suit-question calls append a word to `events` in
 * call order; texts, beeps and the other questions store a value or move a counter. A test sets
 * the answers and hooks first, then drives the engine and reads the traces.
 */
#pragma once

#include "cards/Card.h"
#include "cards/CardPile.h"
#include "engine/GameUi.h"

#include <functional>
#include <string>
#include <vector>

// A screen for tests: records what the engine asks of it and answers the
// modal questions from fields the test sets.
class CFakeUi : public CGameUi {
public:
    CSize clientSize{954, 640};
    int suitAnswer = SUIT_SPADES;
    bool playAgainAnswer = false;
    // Called from inside ChooseSuit / ShowScores, to test re-entry.
    std::function<void()> onChooseSuit;
    std::function<void()> onShowScores;

    std::string pane[3];
    std::string title;
    std::vector<BeepKind> beeps;
    std::vector<std::string> events; // a short log of every call
    int suitQuestions = 0;
    int scoreShowings = 0;
    int playAgainQuestions = 0;
    std::string lastMessage;
    int exitPosted = 0;
    int animations = 0;
    // Zero after a run means as many ends as begins; a negative value means more ends.
    int waitCursorDepth = 0;

    CSize ClientSize() const override { return clientSize; }
    void DrawPile(const CCardPile&, bool includeNext) override { events.push_back(includeNext ? "pile+" : "pile"); }
    void DrawSeat(int seat) override { events.push_back("seat" + std::to_string(seat)); }
    void DrawSuitIndicator() override { events.push_back("suit"); }
    void AnimateTo(CCard& card, CPoint dest, int) override
    {
        ++animations;
        // The card lands in one jump, so code reading its position after the glide finds the
        // destination.
        card.Pos = dest;
        events.push_back("glide");
    }
    void InvalidateRect(const CRect&) override { events.push_back("invalidate"); }
    void RepaintNow() override { events.push_back("repaint"); }
    void UpdateAllViews() override { events.push_back("update"); }
    void SetPaneText(int index, const std::string& text) override
    {
        // An index outside 0 to 2 is dropped silently, keeping the write inside the array.
        if (index >= 0 && index < 3)
            pane[index] = text;
    }
    void UpdateStatusBar() override { events.push_back("statusbar"); }
    void SetTitle(const std::string& t) override { title = t; }
    void BeginWaitCursor() override { ++waitCursorDepth; }
    void EndWaitCursor() override { --waitCursorDepth; }
    void Beep(BeepKind kind) override { beeps.push_back(kind); }
    int ChooseSuit() override
    {
        ++suitQuestions;
        events.push_back("choose");
        // The hook runs after the question is recorded but before `suitAnswer` is read, so it can
        // still change the reply.
        if (onChooseSuit)
            onChooseSuit();
        return suitAnswer;
    }
    void ShowScores() override
    {
        ++scoreShowings;
        if (onShowScores)
            onShowScores();
    }
    bool AskPlayAgain(const std::string& message) override
    {
        ++playAgainQuestions;
        lastMessage = message;
        return playAgainAnswer;
    }
    void PostExit() override { ++exitPosted; }
};

// A clock the test moves by hand.
class CFakeClock : public CClock {
public:
    uint32_t now = 0;
    uint32_t TickCount() override { return now; }
};
