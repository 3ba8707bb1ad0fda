#pragma once

#include "cards/Geometry.h"

#include <cstdint>
#include <string>

class CCard;
class CCardPile;

enum class BeepKind { Hand, Question, Asterisk };

// Everything the engine asks of the screen. The window implements it; the
// tests and the simulator have their own. What these calls do never changes
// the rules or the game state.
class CGameUi {
public:
    virtual ~CGameUi() = default;

    // Client size of the table view.
    virtual CSize ClientSize() const = 0;
    // Paint now, on a surface for the table view.
    virtual void DrawPile(const CCardPile& pile, bool includeNext) = 0;
    virtual void DrawSeat(int seat) = 0;
    virtual void DrawSuitIndicator() = 0;
    // Glide the card from its Pos to dest in the given number of pictures;
    // on return card.Pos is dest.
    virtual void AnimateTo(CCard& card, CPoint dest, int frames) = 0;
    // Have this rectangle erased and repainted at the next paint.
    virtual void InvalidateRect(const CRect& rect) = 0;
    // Erase and repaint the whole table before returning.
    virtual void RepaintNow() = 0;
    // Ask the view to repaint everything (at the next paint).
    virtual void UpdateAllViews() = 0;

    // Status-bar panes 1 (move number) and 2 (whose turn).
    virtual void SetPaneText(int pane, const std::string& text) = 0;
    virtual void UpdateStatusBar() = 0;
    virtual void SetTitle(const std::string& title) = 0;
    virtual void BeginWaitCursor() = 0;
    virtual void EndWaitCursor() = 0;
    virtual void Beep(BeepKind kind) = 0;

    // Modal questions. ChooseSuit returns the suit 0..3 the human named.
    virtual int ChooseSuit() = 0;
    virtual void ShowScores() = 0;
    virtual bool AskPlayAgain(const std::string& message) = 0;
    // The program ends once the current step has returned.
    virtual void PostExit() = 0;
};

// The system's millisecond tick count (wraps after 2^32 ms).
class CClock {
public:
    virtual ~CClock() = default;
    virtual uint32_t TickCount() = 0;
};
