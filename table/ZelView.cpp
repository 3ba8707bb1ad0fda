#include "table/ZelView.h"

#include "cards/Card.h"
#include "engine/ZelDoc.h"
#include "table/Animation.h"
#include "table/PaintResources.h"
#include "table/Painter.h"
#include "table/TableAccessible.h"
#include "table/TableLayout.h"
#include "table/TableMarks.h"
#include "resources/ResourceIds.h"

#include <QBackingStore>
#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPaintEvent>
#include <QPointer>
#include <QScopedValueRollback>
#include <QTimer>
#include <QTransform>

#include <chrono>
#include <cmath>
#include <functional>

namespace {

// The system's tick for glides paced by time.
class CSteadyClock : public CClock {
public:
    uint32_t TickCount() override
    {
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        return static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
    }
};

CSteadyClock g_steadyClock;

} // namespace

CZelView::CZelView(CViewHost& host) : m_host(host), m_clock(&g_steadyClock)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(1, 1);
    // The keys play as the mouse does: the table takes the focus.
    setFocusPolicy(Qt::StrongFocus);
    TableAccessible::Install();
    m_refusedTimer = new QTimer(this);
    m_refusedTimer->setSingleShot(true);
    m_refusedTimer->setInterval(kRefusedMs);
    // A coarse timer may end the frame a few milliseconds early.
    m_refusedTimer->setTimerType(Qt::PreciseTimer);
    connect(m_refusedTimer, &QTimer::timeout, this, [this] {
        m_refused = -1;
        RefreshMarks();
    });
}

// --- Painting -------------------------------------------------------------

void CZelView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // A glide draws with the layout it started with; the new size is taken
    // once it has landed.
    if (m_gliding) {
        m_sizePending = true;
        return;
    }
    ApplySize();
}

// The layout takes the whole table pixels the window holds.
void CZelView::ApplySize()
{
    m_sizePending = false;
    m_scale = m_host.State().Opt.bScaleCards ? TableLayout::TableScale({width(), height()}) : 1.0;
    FitScale();
    if (m_doc)
        m_doc->LayoutTable(static_cast<int>(width() / m_scale), static_cast<int>(height() / m_scale));
    update();
}

void CZelView::FitTable()
{
    if (m_gliding)
        m_sizePending = true;
    else
        ApplySize();
}

// The pictures are taken again when the screen's or the table's scale is
// new; the whole table is painted anew.
void CZelView::FitScale()
{
    const qreal ratio = m_scale * devicePixelRatioF();
    CPaintResources& images = m_host.Images();
    if (!qFuzzyCompare(images.DevicePixelRatio(), ratio))
        images.SetDevicePixelRatio(ratio);
    m_dirty = QRegion(TableRect());
}

// --- Table and window coordinates -----------------------------------------

QRect CZelView::TableRect() const
{
    return QRect(0, 0, static_cast<int>(std::ceil(width() / m_scale)), static_cast<int>(std::ceil(height() / m_scale)));
}

QRect CZelView::WindowRect(const QRect& t) const
{
    if (m_scale == 1 || t.isEmpty())
        return t;
    const int left = static_cast<int>(std::floor(t.left() * m_scale));
    const int top = static_cast<int>(std::floor(t.top() * m_scale));
    const int right = static_cast<int>(std::ceil((t.left() + t.width()) * m_scale));
    const int bottom = static_cast<int>(std::ceil((t.top() + t.height()) * m_scale));
    return QRect(left, top, right - left, bottom - top);
}

QPoint CZelView::TablePoint(QPointF w) const
{
    return QPoint(static_cast<int>(std::floor(w.x() / m_scale)), static_cast<int>(std::floor(w.y() / m_scale)));
}

QRegion CZelView::TableRegion(const QRegion& window) const
{
    if (m_scale == 1)
        return window;
    QRegion table;
    for (const QRect& r : window) {
        const QPoint topLeft = TablePoint(r.topLeft());
        const QPoint end(static_cast<int>(std::ceil((r.left() + r.width()) / m_scale)),
                         static_cast<int>(std::ceil((r.top() + r.height()) / m_scale)));
        table += QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y()));
    }
    return table;
}

QRegion CZelView::WindowRegion(const QRegion& table) const
{
    if (m_scale == 1)
        return table;
    QRegion window;
    for (const QRect& r : table)
        window += WindowRect(r);
    return window;
}

// The view's offset in the window is in the window's coordinates.
QTransform CZelView::TableToWindowPixels() const
{
    const qreal ratio = m_host.Images().DevicePixelRatio();
    const QPointF offset = QPointF(WindowOffset()) / m_scale;
    return QTransform::fromScale(ratio, ratio).translate(offset.x(), offset.y());
}

// The window's own picture. Qt keeps it outside what it asks to be
// painted; inside, it may have been cleared first: a picture with an alpha
// channel, as a Wayland compositor's buffers are, is made transparent
// there before every paint.
QPaintDevice* CZelView::WindowStore() const
{
    QBackingStore* store = window()->backingStore();
    return store ? store->paintDevice() : nullptr;
}

// The window's picture when it is an image of 32-bit pixels at the scale
// of the table's pictures, which the table is painted on directly; null
// otherwise. It shares the window's pixels, seen as Format_RGB32, the
// format the table's painting needs: the table is opaque, so on a picture
// with an alpha channel its pixels read the same. Taking them never
// detaches the window's picture from the memory the window shows.
QImage CZelView::WindowPicture() const
{
    QPaintDevice* device = WindowStore();
    if (!device || device->devType() != QInternal::Image)
        return {};
    auto* image = static_cast<QImage*>(device);
    const qreal ratio = m_host.Images().DevicePixelRatio();
    const qreal screen = image->devicePixelRatio();
    const QImage::Format format = image->format();
    const bool pixels32 = format == QImage::Format_RGB32 || format == QImage::Format_ARGB32 ||
                          format == QImage::Format_ARGB32_Premultiplied;
    if (image->isNull() || !pixels32 || !qFuzzyCompare(m_scale * screen, ratio) ||
        !image->rect().contains(DeviceRect(QTransform::fromScale(screen, screen), rect().translated(WindowOffset()))))
        return {};
    auto* pixels = const_cast<uchar*>(image->constBits());
    QImage shared(pixels, image->width(), image->height(), image->bytesPerLine(), QImage::Format_RGB32);
    shared.setDevicePixelRatio(ratio);
    return shared;
}

QPoint CZelView::WindowOffset() const { return mapTo(window(), QPoint(0, 0)); }

QImage CZelView::Picture() const
{
    const QImage window = WindowPicture();
    if (window.isNull())
        return {};
    const qreal screen = devicePixelRatioF();
    QImage picture = window.copy(DeviceRect(QTransform::fromScale(screen, screen), rect().translated(WindowOffset())));
    picture.setDevicePixelRatio(window.devicePixelRatio());
    return picture;
}

void CZelView::paintEvent(QPaintEvent* event)
{
    // A glide draws with the pictures and scale it started with: a new
    // scale is taken, like a new size, once the card has landed.
    if (!qFuzzyCompare(m_host.Images().DevicePixelRatio(), m_scale * devicePixelRatioF())) {
        if (m_gliding)
            m_sizePending = true;
        else
            FitScale();
    }
    const QRegion region = TableRegion(event->region() & rect()) & TableRect();
    // Painted into the window's picture, or rendered elsewhere (a grab).
    QPaintDevice* target = redirected(nullptr);
    const bool onWindow = target && target == WindowStore();
    const Marks marks = CurrentMarks();
    if (QImage window = onWindow ? WindowPicture() : QImage(); !window.isNull()) {
        QPainter painter(&window);
        painter.translate(QPointF(WindowOffset()) / m_scale);
        painter.setClipRegion(region);
        Compose(painter, region, true, true);
        PaintMarks(painter, marks);
        m_marksOnWindow = (m_marksOnWindow - region) + (MarksArea(marks) & region);
    } else {
        // No picture at the scale of the table's pictures to paint on (a
        // new scale met in a glide, a window picture of other pixels, a
        // grab): the area is composed apart, all of it from the table's
        // state but the glide's picture, and drawn through Qt.
        const qreal ratio = m_host.Images().DevicePixelRatio();
        const QRect box = region.boundingRect();
        QImage part(DeviceRect(QTransform::fromScale(ratio, ratio), box).size(), QImage::Format_RGB32);
        part.setDevicePixelRatio(ratio);
        {
            QPainter painter(&part);
            painter.translate(-box.topLeft());
            painter.setClipRegion(region);
            Compose(painter, region, false, onWindow);
            PaintMarks(painter, marks);
        }
        QPainter painter(this);
        painter.setClipRegion(WindowRegion(region));
        painter.drawImage(QRectF(QPointF(box.topLeft()) * m_scale, QSizeF(box.size()) * m_scale), part);
        if (onWindow)
            m_marksOnWindow = (m_marksOnWindow - region) + (MarksArea(marks) & region);
    }
    if (marks != m_marksShown)
        RefreshMarks();
}

// What the paint covers, every pixel of it, as the window's picture there
// may have been cleared: the drawing asked for, or the glide's picture,
// each of which covers its whole rectangle; the rest from the table's
// state. Where the window may still show a mark, the table's state is
// painted under the drawing: the marks are drawn anew after the table. A
// paint of the window consumes what was asked of it.
void CZelView::Compose(QPainter& painter, const QRegion& region, bool keepsPicture, bool onWindow)
{
    const bool glide = m_gliding && !m_glidePicture.isNull();
    QRegion fromState = region;
    if (glide)
        fromState -= m_glideRect;
    else if (m_draw && keepsPicture)
        fromState -= QRegion(m_drawRect) - m_dirty - m_marksOnWindow;
    painter.save();
    PaintFromState(painter, fromState);
    if (glide) {
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        CombineImage(painter, m_glideRect.topLeft(), m_glidePicture);
    } else if (m_draw && keepsPicture) {
        m_draw(painter);
    }
    painter.restore();
    if (onWindow) {
        m_draw = nullptr;
        if (!m_gliding)
            m_dirty -= region;
    }
}

// Erases the area to the table colour and paints the table over it.
void CZelView::PaintFromState(QPainter& painter, const QRegion& region) const
{
    if (region.isEmpty())
        return;
    painter.save();
    painter.setClipRegion(region, Qt::IntersectClip);
    painter.fillRect(region.boundingRect(), m_host.Images().TableColor());
    if (m_doc)
        PaintTable(painter, *m_doc, m_host.Images());
    painter.restore();
}

// The drawing is done at the paint of its rectangle, which Qt does at once
// and composes into the window's picture; it must cover every pixel of the
// rectangle. A window that cannot paint now (hidden, not shown on the
// screen) is painted from the table's state when it can.
void CZelView::DrawNow(const QRect& rect, std::function<void(QPainter&)> draw)
{
    if (!isVisible())
        return;
    m_draw = std::move(draw);
    m_drawRect = rect;
    repaint(WindowRect(rect));
    if (m_draw) {
        m_draw = nullptr;
        m_dirty += rect;
        update(WindowRect(rect));
    }
}

void CZelView::DrawPile(const CCardPile& pile, bool includeNext)
{
    DrawNow(ToQRect(pile.GetPileRect(includeNext)),
            [this, &pile, includeNext](QPainter& painter) { ::DrawPile(painter, pile, includeNext, m_host.Images()); });
}

// A seat and the indicator are shown with the whole table, painted from
// its state (a name covers only its text's extent): the same paint puts
// the marks where they now belong.
void CZelView::DrawSeat(int) { RepaintNow(); }

void CZelView::DrawSuitIndicator() { RepaintNow(); }

namespace {

// The window goes on answering while a card glides: it repaints what is
// uncovered, follows size changes and takes in timers and signals. Input
// is held (InputHold) until the glide is over, and a press hurries the step
// on without pictures, so nothing can start a second move meanwhile; stop
// says when a press has come.
void ServeWindowUntil(std::chrono::steady_clock::time_point until, const bool& stop)
{
    QCoreApplication::processEvents();
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (left.count() <= 0 || stop)
        return;
    QEventLoop loop;
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    timer.start(left);
    // A press ends the wait at once.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&loop, &stop] {
        if (stop)
            loop.quit();
    });
    poll.start(1);
    loop.exec();
}

bool IsInput(QEvent::Type type)
{
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

bool IsPress(QEvent::Type type)
{
    return type == QEvent::MouseButtonPress || type == QEvent::MouseButtonDblClick || type == QEvent::KeyPress ||
           type == QEvent::Shortcut || type == QEvent::TouchBegin;
}

} // namespace

// While a card glides, input of every kind (the menus' keys included) is
// held, to be delivered in its order once the glide is
// over; a press or key hurries the step on. A key's shortcut is held as the
// shortcut it triggers.
class CZelView::InputHold : public QObject {
public:
    explicit InputHold(CZelView& view) : m_view(view) { QCoreApplication::instance()->installEventFilter(this); }
    ~InputHold() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        for (auto& [receiver, event] : m_held)
            if (receiver)
                QCoreApplication::postEvent(receiver, event.release());
    }
    InputHold(const InputHold&) = delete;
    InputHold& operator=(const InputHold&) = delete;

    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (!IsInput(event->type()))
            return false;
        if (IsPress(event->type()))
            m_view.Hurry();
        m_held.emplace_back(receiver, std::unique_ptr<QEvent>(event->clone()));
        return true;
    }

private:
    CZelView& m_view;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
};

void CZelView::Hurry()
{
    m_hurry = true;
    // The rest of a deal is laid out at once and shown whole when dealt.
    if (m_dealing)
        m_dealGlides = false;
}

// The glide reads the window's picture under it and shows at each display
// frame the picture that time has reached, so that a glide takes the same
// time on every machine; a hurried one shows its last picture at once.
class CZelView::GlideSurface : public CPresentationSurface {
public:
    explicit GlideSurface(CZelView& view) : m_view(view), m_start(view.m_clock->TickCount()) {}
    // Until the first picture, paints show the table as read.
    QImage snapshot(const QRect& rect) override
    {
        m_view.m_glidePicture = m_view.Snapshot(rect);
        m_view.m_glideRect = rect;
        return m_view.m_glidePicture;
    }
    void present(const QRect& rect, const QImage& picture) override
    {
        m_view.m_glidePicture = picture;
        m_view.m_glideRect = rect;
        if (m_view.isVisible())
            m_view.repaint(m_view.WindowRect(rect));
    }
    void waitForNextFrame() override
    {
        m_next += std::chrono::microseconds(1'000'000 / CZelView::kGlideFramesPerSecond);
        ServeWindowUntil(m_next, m_view.m_hurry);
    }
    int nextPicture(int last, int frames) override
    {
        while (!m_view.m_hurry) {
            waitForNextFrame();
            const uint32_t elapsed = m_view.m_clock->TickCount() - m_start;
            const int due = static_cast<int>(std::min<uint32_t>(elapsed / CZelView::kMsPerPicture, frames));
            if (due > last)
                return due;
        }
        return frames;
    }

private:
    CZelView& m_view;
    std::chrono::steady_clock::time_point m_next = std::chrono::steady_clock::now();
    uint32_t m_start;
};

// The table under rect as shown, without the marks: where the window may
// show one, and everywhere when the window has no picture of the table,
// it is painted from the table's state.
QImage CZelView::Snapshot(const QRect& r) const
{
    const qreal ratio = m_host.Images().DevicePixelRatio();
    const QTransform toDevice = QTransform::fromScale(ratio, ratio);
    const QImage window = isVisible() ? WindowPicture() : QImage();
    QImage part = !window.isNull() ? window.copy(DeviceRect(TableToWindowPixels(), r))
                                   : QImage(DeviceRect(toDevice, r).size(), QImage::Format_RGB32);
    part.setDevicePixelRatio(ratio);
    const QRegion fromState = !window.isNull() ? m_marksOnWindow & r : QRegion(r);
    if (!fromState.isEmpty()) {
        QPainter painter(&part);
        painter.translate(-r.topLeft());
        PaintFromState(painter, fromState);
    }
    return part;
}

void CZelView::AnimateTo(CCard& card, CPoint dest, int frames)
{
    // What was invalidated is shown before the glide reads the table.
    if (!m_dirty.isEmpty() && isVisible())
        repaint(WindowRegion(m_dirty));
    {
        InputHold held(*this);
        const QScopedValueRollback gliding(m_gliding, true);
        GlideSurface surface(*this);
        ::AnimateTo(surface, card, dest, frames, m_host.Images());
    }
    m_glidePicture = QImage();
    // The landed card is in no pile until the step places it, so the new
    // layout is painted by the step's next drawing or the next paint,
    // which find it there.
    if (m_sizePending)
        ApplySize();
}

void CZelView::InvalidateRect(const CRect& r)
{
    m_dirty += ToQRect(r);
    update(WindowRect(ToQRect(r)));
}

void CZelView::RepaintNow()
{
    m_dirty = QRegion(TableRect());
    if (isVisible())
        repaint();
}

void CZelView::UpdateAllViews()
{
    m_dirty = QRegion(TableRect());
    update();
}

// --- Mouse ----------------------------------------------------------------

void CZelView::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        MoveAttempt(TablePoint(event->position()), 1);
    else if (event->button() == Qt::RightButton)
        MoveAttempt(TablePoint(event->position()), 0);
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

void CZelView::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    TableAccessible::FocusEntered(*this);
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
    if (m_doc && !m_host.State().bPlaying && m_host.State().DealNo <= 1)
        marks.howToBegin = TableMarks::HowToBeginRect(*m_doc);
    if (!m_doc || !m_host.State().bPlaying)
        return marks;
    const CPlayer& mover = m_doc->Seat(m_doc->CurSeat);
    if (mover.bActive)
        marks.turn = TableMarks::TurnMarkerRect(mover);
    marks.selected = SelectedIndex();
    if (const int refused = RefusedIndex(); refused >= 0)
        marks.refused = TableMarks::VisibleCardRect(mover.Hand, refused);
    if (marks.selected >= 0)
        marks.selection = TableMarks::VisibleCardRect(mover.Hand, marks.selected);
    return marks;
}

void CZelView::PaintMarks(QPainter& painter, const Marks& marks) const
{
    const QColor table = m_host.Images().TableColor();
    if (!marks.howToBegin.isNull())
        TableMarks::DrawHowToBegin(painter, *m_doc, table);
    if (!marks.turn.isNull())
        TableMarks::DrawTurnMarker(painter, m_doc->Seat(m_doc->CurSeat), table);
    if (marks.selected >= 0)
        TableMarks::DrawSelectionFrame(painter, marks.selection, table);
    if (!marks.refused.isNull())
        TableMarks::DrawRefusedFrame(painter, marks.refused);
}

QRegion CZelView::MarksArea(const Marks& marks)
{
    QRegion area(marks.turn);
    area += marks.howToBegin;
    if (marks.selected >= 0)
        area += TableMarks::SelectionFrameRect(marks.selection);
    if (!marks.refused.isNull())
        area += TableMarks::SelectionFrameRect(marks.refused);
    return area;
}

void CZelView::RefreshMarks()
{
    // A screen reader's focus goes with the selection.
    TableAccessible::FocusFollows(*this);
    const Marks now = CurrentMarks();
    if (now == m_marksShown)
        return;
    update(WindowRegion(MarksArea(m_marksShown) + MarksArea(now)));
    m_marksShown = now;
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
        m_dirty += TableRegion(covered);
        if (isVisible())
            repaint(covered);
    }
    return result;
}

// --- The game's events -----------------------------------------------------

int CZelView::GlideFrames() const
{
    return m_host.Ending() || m_hurry ? 0 : 8 * m_host.State().Opt.AnimationSpeed;
}

bool CZelView::GlidesDeal(unsigned dealNo) const { return dealNo != 1 && GlideFrames() > 0; }

// A deal dealt card by card starts from the gathered table, shown whole.
void CZelView::DealStarting(unsigned dealNo)
{
    m_hurry = false;
    m_dealing = true;
    m_dealGlides = GlidesDeal(dealNo);
    if (m_dealGlides)
        RepaintNow();
}

// A deal laid out at once is shown in one picture.
void CZelView::DealDealt()
{
    const bool laidOut = m_dealing && !m_dealGlides;
    m_hurry = false;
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
    m_hurry = false;
    DrawSuitIndicator();
    if (seat == kHumanSeat)
        m_selection.HintGone();
    RefreshMarksAfterStep();
}

// Beside the beep, which a muted machine does not sound, the card shows
// that it was refused.
void CZelView::IllegalPlay(int seat, const CCard& card)
{
    if (seat != kHumanSeat)
        return;
    m_refused = card.Number;
    m_refusedTimer->start();
    RefreshMarks();
}

int CZelView::RefusedIndex() const
{
    if (m_refused < 0 || !m_doc || !m_host.State().bPlaying || m_doc->CurSeat != kHumanSeat)
        return -1;
    const CCardPile& hand = m_doc->Human().Hand;
    for (int i = 0; i < hand.GetCount(); ++i)
        if (hand.At(i)->Number == m_refused)
            return i;
    return -1;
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
    m_hurry = false;
    UpdateAllViews();
    RefreshMarks();
}
