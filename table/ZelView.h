#pragma once

#include "engine/AppState.h"
#include "engine/GameUi.h"
#include "table/ClipboardPicture.h"
#include "table/HandSelection.h"
#include "table/TableAccessible.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <string>

class CPaintResources;
class CPlayer;
class CZelDoc;
class QDialog;

// What the table view needs of the application around it: the painting
// resources, the options, the frame's status bar and caption, and a word
// after each move so that command states and the turn driver follow.
class CViewHost {
public:
    virtual ~CViewHost() = default;
    virtual CPaintResources& Images() = 0;
    virtual CAppState& State() = 0;
    virtual void SetPaneText(int pane, const std::string& text) = 0;
    virtual void UpdateStatusBarNow() = 0;
    virtual void SetDocTitle(const std::string& title) = 0;
    virtual QString Caption() const = 0;
    // Closes the main window once the current step has returned.
    virtual void RequestClose() = 0;
    // The score table, as the score command shows it.
    virtual void ShowScoreTable() = 0;
    virtual void AfterEvent() = 0;
};

// The table: paints it, keeps its layout in step with the size, turns the
// human's presses into moves and carries out the engine's requests to the
// screen. Everything is painted into a surface of the client size first,
// so the engine's incremental painting is shown at once and an uncovered
// window needs only a copy.
class CZelView : public QWidget, public CGameUi {
    Q_OBJECT
public:
    explicit CZelView(CViewHost& host);

    void SetDocument(CZelDoc* doc) { m_doc = doc; }
    const CZelDoc* Document() const { return m_doc; }
    // Paste: enabled while back 11 is chosen and the clipboard holds a
    // picture.
    bool CanPaste();
    void Paste();
    // Says when the clipboard's contents change.
    const CClipboardPicture& Clipboard() const { return m_clipboard; }
    const QImage& Surface() const { return m_surface; }
    // Runs a modal window over the table and paints over, from the table's
    // state, what it covered, before anything else is drawn.
    int RunModal(QDialog& dialog);
    // A card is gliding: the window answers paints but takes no input.
    bool Gliding() const { return m_gliding; }
    // The keyboard's card in the human's hand while the human is to move,
    // else -1.
    int SelectedIndex() const;
    // The keyboard comes to the table: on opening and after every dialog.
    void TakeFocus();

    // CGameUi
    CSize ClientSize() const override;
    void DrawPile(const CCardPile& pile, bool includeNext) override;
    void DrawSeat(int seat) override;
    void DrawSuitIndicator() override;
    void AnimateTo(CCard& card, CPoint dest, int frames) override;
    void InvalidateRect(const CRect& rect) override;
    void RepaintNow() override;
    void UpdateAllViews() override;
    void SetPaneText(int pane, const std::string& text) override;
    void UpdateStatusBar() override;
    void SetTitle(const std::string& title) override;
    void BeginWaitCursor() override;
    void EndWaitCursor() override;
    void Beep(BeepKind kind) override;
    int ChooseSuit() override;
    void ShowScores() override;
    bool AskPlayAgain(const std::string& message) override;
    void PostExit() override;

signals:
    // Every beep the game asks for, as it sounds.
    void Beeped(BeepKind kind);

public:
    // Pictures per second of a glide.
    static constexpr int kGlideFramesPerSecond = 60;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void MoveAttempt(QPoint at, int toCentre);
    void PaintDirty();
    void ShowNow(const QRect& rect);
    void ApplySize();
    // The human's seat while the keys and clicks may move, else none.
    CPlayer* HumanToMove() const;
    void KeyMove(int toCentre);
    // Where the selection frame and the turn bar belong now.
    struct Marks {
        QRect selection; // the visible part of the selected card
        QRect turn;
        int selected = -1;
        bool operator==(const Marks&) const = default;
    };
    Marks CurrentMarks() const;
    void PaintMarks(QPainter& painter, const Marks& marks) const;
    // Has the marks repainted where they were and where they now belong.
    void RefreshMarks();

    CViewHost& m_host;
    CZelDoc* m_doc = nullptr;
    QImage m_surface;
    QRegion m_dirty; // to be erased and painted at the next paint
    bool m_gliding = false;
    bool m_sizePending = false; // resized during a glide, laid out after it
    CClipboardPicture m_clipboard;
    mutable CHandSelection m_selection; // follows the hand as it is read
    Marks m_marksShown;
    TableAccessible::CMoveWatch m_moves;
};
