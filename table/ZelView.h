#pragma once

#include "cards/Geometry.h"
#include "engine/AppState.h"
#include "engine/Clock.h"
#include "engine/GameEvents.h"
#include "table/ClipboardPicture.h"
#include "table/HandSelection.h"

#include <QImage>
#include <QRegion>
#include <QWidget>

#include <functional>
#include <string>

class CPaintResources;
class CPlayer;
class CZelDoc;
class QDialog;

// What the table view needs of the application around it: the painting
// resources, the options, and a word after each move so that command
// states and the turn driver follow.
class CViewHost {
public:
    virtual ~CViewHost() = default;
    virtual CPaintResources& Images() = 0;
    virtual CAppState& State() = 0;
    virtual void AfterEvent() = 0;
    // The program ends without waiting for the player: nothing glides.
    virtual bool Ending() const { return false; }
};

// The table: paints it, keeps its layout in step with the size, turns the
// human's presses into moves and the game's events into pictures, gliding
// the cards that move as the animation options say. The table's picture is
// the window's own: a pile drawn is painted at once into the window's
// picture, which Qt keeps outside what it asks to be painted. Inside, the
// picture may have been cleared (a Wayland compositor's buffers are), so
// every paint covers its whole area: with the drawing asked for, the
// glide's picture, or the table's state. The keyboard's marks are drawn
// over the table in every paint and are never part of what a glide reads.
// The table is laid out and painted at the table scale: a window larger
// than the room the layout needs shows it larger (TableLayout::TableScale),
// unless the option keeps the cards at their own size. Table coordinates
// are the window's divided by the scale. The pictures have the screen's
// device pixels times the table scale; at another scale of either they are
// taken again.
class CZelView : public QWidget, public CGameEvents {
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
    // The table as the window shows it now, in device pixels; null before
    // the window has a picture.
    QImage Picture() const;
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

    // The table scale in use, 1 or more.
    qreal TableScale() const { return m_scale; }
    // The window's pixels a table rectangle covers, every one it touches.
    QRect WindowRect(const QRect& table) const;
    // The table's point under a point of the window.
    QPoint TablePoint(QPointF window) const;
    // The whole table, every table pixel the window shows part of.
    QRect TableRect() const;
    // The option or the window's size may have changed the scale.
    void FitTable();

    // Painting, shown at once.
    void DrawPile(const CCardPile& pile, bool includeNext);
    void DrawSeat(int seat);
    void DrawSuitIndicator();
    // Glides the card from its Pos to dest in the given number of pictures;
    // on return card.Pos is dest.
    void AnimateTo(CCard& card, CPoint dest, int frames);
    // Erased and repainted at the next paint.
    void InvalidateRect(const CRect& rect);
    // The whole table erased and repainted before returning.
    void RepaintNow();
    // The whole table erased and repainted at the next paint.
    void UpdateAllViews();

    // Pictures of one glide: 8 for each step of the animation speed, none at
    // 0, and none for the rest of a step the player has hurried on.
    int GlideFrames() const;
    // What paces the glides: by default the system's tick.
    void SetClock(CClock& clock) { m_clock = &clock; }
    // A click or key during a glide, or while a deal is dealt: the step goes
    // on without pictures; the input waits until it is over.
    bool Hurried() const { return m_hurry; }
    // The card of the human's hand the rules have just refused, framed in
    // red for kRefusedMs; else -1.
    int RefusedIndex() const;
    static constexpr int kRefusedMs = 300;
    // Whether deal dealNo is dealt card by card; the first of a match is
    // laid out at once.
    bool GlidesDeal(unsigned dealNo) const;

    // The game's events
    void DealStarting(unsigned dealNo) override;
    void DealDealt() override;
    void CardMoving(const CCard& card, const CCardPile& from, const CCardPile& to) override;
    void CardMoved(const CCard& card, const CCardPile& from, const CCardPile& to) override;
    void HandChanged(int seat, HandChange change) override;
    void OwnPileLaidOut(int seat, const CRect& before) override;
    void TurnBegins(int seat, unsigned moveNo) override;
    void IllegalPlay(int seat, const CCard& card) override;
    void SuitNamed(int seat, int suit) override;
    void DealEnded(unsigned dealNo) override;

    // Display frames per second while a card glides.
    static constexpr int kGlideFramesPerSecond = 60;
    // A glide's pictures follow each other this many milliseconds apart;
    // each display frame shows the one time has reached.
    static constexpr int kMsPerPicture = 4;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void MoveAttempt(QPoint at, int toCentre);
    class GlideSurface;
    class InputHold;
    void Hurry();
    void DrawNow(const QRect& rect, std::function<void(QPainter&)> draw);
    void Compose(QPainter& painter, const QRegion& region, bool keepsPicture, bool onWindow);
    void PaintFromState(QPainter& painter, const QRegion& region) const;
    QImage Snapshot(const QRect& rect) const;
    void ApplySize();
    // The human's seat while the keys and clicks may move, else none.
    CPlayer* HumanToMove() const;
    void KeyMove(int toCentre);
    // Where the selection frame and the turn bar belong now.
    struct Marks {
        QRect selection; // the visible part of the selected card
        QRect turn;
        QRect howToBegin; // before the first Start of a match
        QRect refused;    // the visible part of a refused card
        int selected = -1;
        bool operator==(const Marks&) const = default;
    };
    Marks CurrentMarks() const;
    void PaintMarks(QPainter& painter, const Marks& marks) const;
    // Everything the marks cover.
    static QRegion MarksArea(const Marks& marks);
    // Has the marks repainted where they were and where they now belong.
    void RefreshMarks();
    // The same now and once the running step has returned: the selection
    // shows only when the keys may move.
    void RefreshMarksAfterStep();
    // The keyboard's selection hears of a change to the human's hand.
    void FollowHand(const CCardPile& pile);
    void FitScale();
    QRegion TableRegion(const QRegion& window) const;
    QRegion WindowRegion(const QRegion& table) const;
    // Table coordinates to the device pixels of the window's picture.
    QTransform TableToWindowPixels() const;
    QPaintDevice* WindowStore() const;
    QImage WindowPicture() const;
    QPoint WindowOffset() const;

    CViewHost& m_host;
    CZelDoc* m_doc = nullptr;
    qreal m_scale = 1; // the table scale
    QRegion m_dirty; // to be erased and painted at the next paint
    // A drawing asked for, done at the paint of its rectangle.
    std::function<void(QPainter&)> m_draw;
    QRect m_drawRect;
    // While a card glides: the picture shown over the glide's rectangle.
    QImage m_glidePicture;
    QRect m_glideRect;
    bool m_gliding = false;
    bool m_sizePending = false; // resized or given a new scale during a glide, fitted after it
    bool m_dealing = false;     // between DealStarting and DealDealt
    bool m_dealGlides = false;  // the deal being dealt is dealt card by card
    bool m_glided = false;      // the card moving now was shown gliding
    bool m_hurry = false;       // the step goes on without pictures
    int m_refused = -1;         // the card number refused a moment ago
    QTimer* m_refusedTimer;
    CClock* m_clock;
    CClipboardPicture m_clipboard;
    CHandSelection m_selection; // told of every change to the human's hand
    Marks m_marksShown;
    // Where the window's picture may show a mark: never kept for the
    // table's own picture, as the marks are drawn over it in every paint.
    QRegion m_marksOnWindow;
};
