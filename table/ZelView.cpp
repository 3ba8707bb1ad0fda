#include "table/ZelView.h"

#include "cards/Card.h"
#include "engine/ZelDoc.h"
#include "table/Animation.h"
#include "table/PaintResources.h"
#include "table/Painter.h"
#include "table/TableAccessible.h"
#include "table/TableMarks.h"
#include "resources/ResourceIds.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QScopedValueRollback>
#include <QTimer>
#include <QTransform>

#include <chrono>
#include <functional>

CZelView::CZelView(CViewHost& host) : m_host(host)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(1, 1);
    // The keys play as the mouse does: the table takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    TableAccessible::Install();
}

// --- Painting -------------------------------------------------------------

void CZelView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A glide draws on the surface with the layout it started with; the
    // new size is taken once it has landed.
    if (m_gliding) {
        m_sizePending = true;
        return;
    }
    ApplySize();
}

void CZelView::ApplySize()
{
    m_sizePending = false;
    FitSurface();
    if (m_doc)
        m_doc->LayoutTable(width(), height());
    update();
}

// A surface of the view's device pixels at the screen's scale, with the
// pictures taken again when the scale is new; the whole table is painted
// anew on it.
void CZelView::FitSurface()
{
    const qreal ratio = devicePixelRatioF();
    CPaintResources& images = m_host.Images();
    if (!qFuzzyCompare(images.DevicePixelRatio(), ratio))
        images.SetDevicePixelRatio(ratio);
    m_surface = QImage(DeviceRect(QTransform::fromScale(ratio, ratio), rect()).size(), QImage::Format_RGB32);
    m_surface.setDevicePixelRatio(ratio);
    m_dirty = QRegion(rect());
}

void CZelView::paintEvent(QPaintEvent* event)
{
    // A glide draws on the surface with the pictures and scale it started
    // with: under a gliding card the surface holds the glide's own picture,
    // and a new scale is taken, like a new size, once the card has landed.
    const bool newScale = !qFuzzyCompare(m_surface.devicePixelRatio(), devicePixelRatioF());
    if (m_gliding) {
        m_sizePending |= newScale;
    } else {
        if (newScale)
            FitSurface();
        PaintDirty();
    }
    const qreal ratio = m_surface.devicePixelRatio();
    QPainter painter(this);
    painter.drawImage(event->rect(), m_surface, DeviceRect(QTransform::fromScale(ratio, ratio), event->rect()));
    // Grown during a glide: the table colour until the new layout is painted.
    const QRegion beyond = event->region() - QRegion(QRect(QPoint(0, 0), m_surface.deviceIndependentSize().toSize()));
    for (const QRect& r : beyond)
        painter.fillRect(r, m_host.Images().TableColor());
    const Marks marks = CurrentMarks();
    PaintMarks(painter, marks);
    painter.end();
    if (marks != m_marksShown)
        RefreshMarks();
}

// Erases what was invalidated to the table colour and paints the table
// over it, clipped to that area.
void CZelView::PaintDirty()
{
    if (m_dirty.isEmpty() || m_surface.isNull())
        return;
    QPainter painter(&m_surface);
    painter.setClipRegion(m_dirty);
    m_dirty = QRegion();
    painter.fillRect(m_surface.rect(), m_host.Images().TableColor());
    if (m_doc)
        PaintTable(painter, *m_doc, m_host.Images());
}

void CZelView::ShowNow(const QRect& rect)
{
    if (isVisible())
        repaint(rect);
}

void CZelView::DrawPile(const CCardPile& pile, bool includeNext)
{
    PaintDirty();
    QPainter painter(&m_surface);
    ::DrawPile(painter, pile, includeNext, m_host.Images());
    painter.end();
    ShowNow(ToQRect(pile.GetPileRect(includeNext)));
}

void CZelView::DrawSeat(int seat)
{
    PaintDirty();
    QPainter painter(&m_surface);
    ::DrawSeat(painter, m_doc->Seat(seat), m_host.Images());
    painter.end();
    ShowNow(rect());
}

void CZelView::DrawSuitIndicator()
{
    PaintDirty();
    QPainter painter(&m_surface);
    ::DrawSuitIndicator(painter, *m_doc, m_host.Images());
    painter.end();
    ShowNow(rect());
}

namespace {

// The window goes on answering while a card glides: it repaints what is
// uncovered, follows size changes and takes in timers and signals. Input,
// the close box included, waits until the step has ended, so nothing can
// start a second move meanwhile.
void ServeWindowUntil(std::chrono::steady_clock::time_point until)
{
    constexpr QEventLoop::ProcessEventsFlags kNoInput = QEventLoop::ExcludeUserInputEvents;
    QCoreApplication::processEvents(kNoInput);
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0)
        return;
    QEventLoop loop;
    QTimer::singleShot(left, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(kNoInput);
}

// The glide draws on the view's surface and shows each picture at once,
// paced so that a glide takes the same time on every machine.
class CGlideSurface : public CPresentationSurface {
public:
    CGlideSurface(QImage& image, std::function<void(const QRect&)> show) : m_image(image), m_show(std::move(show)) {}
    QImage& image() override { return m_image; }
    void present(const QRect& rect) override { m_show(rect); }
    void waitForNextFrame() override
    {
        m_next += std::chrono::microseconds(1'000'000 / CZelView::kGlideFramesPerSecond);
        ServeWindowUntil(m_next);
    }

private:
    QImage& m_image;
    std::function<void(const QRect&)> m_show;
    std::chrono::steady_clock::time_point m_next = std::chrono::steady_clock::now();
};

} // namespace

void CZelView::AnimateTo(CCard& card, CPoint dest, int frames)
{
    PaintDirty();
    {
        const QScopedValueRollback gliding(m_gliding, true);
        CGlideSurface surface(m_surface, [this](const QRect& rect) { ShowNow(rect); });
        ::AnimateTo(surface, card, dest, frames, m_host.Images());
    }
    // The landed card is in no pile until the step places it, so the new
    // layout is painted by the step's next drawing or the next paint,
    // which find it there.
    if (m_sizePending)
        ApplySize();
}

void CZelView::InvalidateRect(const CRect& r)
{
    m_dirty += ToQRect(r);
    update(ToQRect(r));
}

void CZelView::RepaintNow()
{
    m_dirty = QRegion(rect());
    if (isVisible())
        repaint();
    else
        PaintDirty();
}

void CZelView::UpdateAllViews()
{
    m_dirty = QRegion(rect());
    update();
}

// --- Mouse ----------------------------------------------------------------

void CZelView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        MoveAttempt(event->position().toPoint(), 1);
    else if (event->button() == Qt::RightButton)
        MoveAttempt(event->position().toPoint(), 0);
    QWidget::mousePressEvent(event);
}

// The second press of a double click is reported apart and plays nothing.
void CZelView::mouseDoubleClickEvent(QMouseEvent* event) { event->accept(); }

// Only on the human's turn during a deal, and only the human's hand is hit.
void CZelView::MoveAttempt(QPoint at, int toCentre)
{
    if (!m_doc || !m_host.State().bPlaying)
        return;
    CPlayer& seat = m_doc->Seat(m_doc->CurSeat);
    if (seat.bComputer)
        return;
    CCard* card = seat.Hand.HitTest({at.x(), at.y()});
    m_doc->PlayCard(card, toCentre);
    m_host.AfterEvent();
    RefreshMarks();
}

// --- Keyboard -------------------------------------------------------------

void CZelView::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    TakeFocus();
}

// As for clicks: only on the human's turn during a deal, and never while a
// step runs or a card glides.
CPlayer* CZelView::HumanToMove() const
{
    if (!m_doc || !m_host.State().bPlaying || m_doc->InStep() || m_gliding)
        return nullptr;
    CPlayer& seat = m_doc->Seat(m_doc->CurSeat);
    return seat.bComputer ? nullptr : &seat;
}

void CZelView::TakeFocus()
{
    // Without a window manager nothing gives the window its keyboard, on
    // opening or when a dialog over it closes.
    if (window()->isVisible() && !window()->isMinimized())
        window()->activateWindow();
    setFocus(Qt::OtherFocusReason);
}

int CZelView::SelectedIndex() const
{
    const CPlayer* human = HumanToMove();
    return human ? m_selection.Index(human->Hand) : -1;
}

void CZelView::keyPressEvent(QKeyEvent* event)
{
    CPlayer* human = HumanToMove();
    if (!human) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Left: m_selection.Step(human->Hand, -1); break;
    case Qt::Key_Right: m_selection.Step(human->Hand, 1); break;
    case Qt::Key_Home: m_selection.SelectFirst(human->Hand); break;
    case Qt::Key_End: m_selection.SelectLast(human->Hand); break;
    case Qt::Key_Up:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: KeyMove(1); return;
    case Qt::Key_Down: KeyMove(0); return;
    default: QWidget::keyPressEvent(event); return;
    }
    RefreshMarks();
}

// The selected card, as a left (face up) or right (face down) click on it.
void CZelView::KeyMove(int toCentre)
{
    CCard* card = m_selection.Selected(HumanToMove()->Hand);
    if (!card)
        return;
    m_doc->PlayCard(card, toCentre);
    m_host.AfterEvent();
    RefreshMarks();
}

CZelView::Marks CZelView::CurrentMarks() const
{
    Marks marks;
    if (!m_doc || !m_host.State().bPlaying)
        return marks;
    const CPlayer& mover = m_doc->Seat(m_doc->CurSeat);
    if (mover.bActive)
        marks.turn = TableMarks::TurnMarkerRect(mover);
    marks.selected = SelectedIndex();
    if (marks.selected >= 0)
        marks.selection = TableMarks::VisibleCardRect(mover.Hand, marks.selected);
    return marks;
}

void CZelView::PaintMarks(QPainter& painter, const Marks& marks) const
{
    const QColor table = m_host.Images().TableColor();
    if (!marks.turn.isNull())
        TableMarks::DrawTurnMarker(painter, m_doc->Seat(m_doc->CurSeat), table);
    if (marks.selected >= 0)
        TableMarks::DrawSelectionFrame(painter, marks.selection, table);
}

void CZelView::RefreshMarks()
{
    const Marks now = CurrentMarks();
    if (now == m_marksShown)
        return;
    const auto covers = [](const Marks& m) {
        QRegion r(m.turn);
        if (m.selected >= 0)
            r += TableMarks::SelectionFrameRect(m.selection);
        return r;
    };
    update(covers(m_marksShown) + covers(now));
    const bool moved = now.selected != m_marksShown.selected || now.selection != m_marksShown.selection;
    m_marksShown = now;
    if (moved)
        TableAccessible::SelectionMoved(*this, now.selected);
}

void CZelView::RefreshMarksAfterStep()
{
    RefreshMarks();
    QMetaObject::invokeMethod(this, &CZelView::RefreshMarks, Qt::QueuedConnection);
}

void CZelView::FollowHand(const CCardPile& pile)
{
    if (!m_doc || &pile != &m_doc->Human().Hand)
        return;
    m_selection.Follow(pile);
    RefreshMarksAfterStep();
}

// --- Paste ----------------------------------------------------------------

// The back is asked first: the clipboard is not asked at all while another
// back is chosen.
bool CZelView::CanPaste() { return m_host.State().Opt.CurBackID == kCustomBackId && m_clipboard.HoldsPicture(); }

void CZelView::Paste()
{
    const QImage corner = m_clipboard.TopLeft({kCardWidth, kCardHeight});
    if (corner.isNull())
        return;
    m_host.Images().PasteCustomBack(corner);
    UpdateAllViews();
}

// --- Modal windows --------------------------------------------------------

// The window system may leave a closed window's picture on the table
// until the table is painted there again, and the step goes on without
// waiting for that: what the window covered is painted from the table's
// state and shown before anything else is drawn.
int CZelView::RunModal(QDialog& dialog)
{
    const int result = dialog.exec();
    TakeFocus();
    const QRect frame = dialog.frameGeometry();
    const QRect covered = QRect(mapFromGlobal(frame.topLeft()), frame.size()) & rect();
    if (!covered.isEmpty()) {
        m_dirty += covered;
        PaintDirty();
        ShowNow(covered);
    }
    return result;
}

// --- The game's events -----------------------------------------------------

int CZelView::GlideFrames() const { return 8 * m_host.State().Opt.AnimationSpeed; }

bool CZelView::GlidesDeal(unsigned dealNo) const { return dealNo != 1 && GlideFrames() > 0; }

// A deal dealt card by card starts from the gathered table, shown whole.
void CZelView::DealStarting(unsigned dealNo)
{
    m_dealing = true;
    m_dealGlides = GlidesDeal(dealNo);
    if (m_dealGlides)
        RepaintNow();
}

// A deal laid out at once is shown in one picture.
void CZelView::DealDealt()
{
    const bool laidOut = m_dealing && !m_dealGlides;
    m_dealing = false;
    m_dealGlides = false;
    if (laidOut)
        RepaintNow();
    // A new hand: the keys start on its leftmost card.
    m_selection.Reset();
}

// The pile the card left is painted without it, then the card glides. While
// a deal is dealt the deck is painted only every eighth card: its picture
// changes little from one card to the next.
void CZelView::CardMoving(const CCard& card, const CCardPile& from, const CCardPile& to)
{
    m_glided = false;
    if (m_dealing && !m_dealGlides)
        return;
    if (!m_dealing || from.GetCount() % 8 == 7)
        DrawPile(from, true);
    const int frames = GlideFrames();
    if (frames < 1)
        return;
    // The card itself does not move: the rules place it once it has landed.
    CCard glider(card.Number, card.FaceID);
    glider.bFaceUp = card.bFaceUp;
    glider.Pos = card.Pos;
    AnimateTo(glider, to.NextCardPos(), frames);
    m_glided = true;
}

// A card that glided is shown where it landed; one that did not is painted
// there now. A deal laid out at once is painted when it is dealt. The
// keyboard's selection follows a card leaving or joining the human's hand.
void CZelView::CardMoved(const CCard&, const CCardPile& from, const CCardPile& to)
{
    if (m_dealing)
        return;
    if (!m_glided)
        DrawPile(to, false);
    FollowHand(from);
    FollowHand(to);
}

// The keyboard's selection stays on its card through sorting and goes to a
// new hint mark.
void CZelView::HandChanged(int seat, HandChange change)
{
    if (!m_dealing || m_dealGlides)
        DrawPile(m_doc->Seat(seat).Hand, false);
    if (m_dealing || seat != kHumanSeat)
        return;
    const CCardPile& hand = m_doc->Human().Hand;
    switch (change) {
    case HandChange::HintShown: m_selection.HintShown(hand); break;
    case HandChange::HintCleared: m_selection.HintGone(); break;
    case HandChange::Sorted: m_selection.Follow(hand); break;
    }
    RefreshMarksAfterStep();
}

void CZelView::OwnPileLaidOut(int seat, const CRect& before)
{
    InvalidateRect(before.United(m_doc->Seat(seat).OwnPile.GetPileRect(false)));
}

// The turn bar moves on; on the human's turn the selection shows once the
// step that passed the turn has returned, and the advisor's next mark is
// new advice.
void CZelView::TurnBegins(int seat, unsigned)
{
    DrawSuitIndicator();
    if (seat == kHumanSeat)
        m_selection.HintGone();
    RefreshMarksAfterStep();
}

// The suit the player has just named shows at once, before the drawn card
// glides over the indicator; a computer's shows when the next turn begins.
void CZelView::SuitNamed(int seat, int)
{
    if (!m_doc->Seat(seat).bComputer)
        DrawSuitIndicator();
}

// The penalty cards are shown face up, the human's row narrowed.
void CZelView::DealEnded(unsigned)
{
    UpdateAllViews();
    RefreshMarks();
}
