#pragma once

#include "engine/GameUi.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

class CZelDoc;
class CZelProgram;

// The table: paints it, keeps its layout in step with the size, turns the
// human's presses into moves and carries out the engine's requests to the
// screen. Everything is painted into a surface of the client size first,
// so the engine's incremental painting is shown at once and an uncovered
// window needs only a copy.
class CZelView : public QWidget, public CGameUi {
    Q_OBJECT
public:
    explicit CZelView(CZelProgram& program);

    void SetDocument(CZelDoc* doc) { m_doc = doc; }
    // Paste: enabled while back 11 is chosen and the clipboard holds an image.
    bool CanPaste() const;
    void Paste();
    const QImage& Surface() const { return m_surface; }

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

    // Pictures per second of a glide.
    static constexpr int kGlideFramesPerSecond = 60;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    void MoveAttempt(QPoint at, int toCentre);
    void PaintDirty();
    void ShowNow(const QRect& rect);

    CZelProgram& m_program;
    CZelDoc* m_doc = nullptr;
    QImage m_surface;
    QRegion m_dirty; // to be erased and painted at the next paint
};
