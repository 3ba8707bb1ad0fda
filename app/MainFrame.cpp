#include "app/MainFrame.h"

#include "resources/ResourceIds.h"
#include "engine/AppState.h"
#include "engine/SettingsStore.h"
#include "app/PaneTexts.h"
#include "resources/StringTable.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDockWidget>
#include <QWindow>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QShortcut>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <vector>

namespace {

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

// Toolbar slots: a command and its picture in strip 128 (0-based), or a
// separator (id 0).
struct ToolSlot {
    int id;
    int image;
};
constexpr ToolSlot kToolSlots[] = {
    {ID_GAME_START, 0}, {0, 0}, {ID_GAME_PLAYERS, 1}, {ID_GAME_RULES, 2},
    {ID_GAME_SCORE, 3}, {0, 0}, {ID_APP_ABOUT, 4},
};
constexpr int kToolImageWidth = 16;
constexpr int kToolImageHeight = 15;
constexpr int kPaneWidthChars[3] = {0, 7, 22};

QLabel* MakePane(QWidget* parent, const QString& text)
{
    auto* pane = new QLabel(text, parent);
    pane->setTextFormat(Qt::PlainText);
    return pane;
}

// The pane holds the widest of its texts, frame and indent included, in the
// font it shows them with, and is never narrower than its measure in
// average character widths.
int PaneWidth(QLabel& label, int pane, const QString& widest, int avgCharWidth)
{
    const QString shown = label.text();
    label.setText(widest);
    const int width = std::max(kPaneWidthChars[pane] * avgCharWidth, label.sizeHint().width());
    label.setText(shown);
    return width;
}

} // namespace

CMainFrame::CMainFrame(CSettingsStore& store, int avgCharWidth, ToolIcons::StripSource toolbarStrip, QWidget* view)
    : m_store(store), m_avgCharWidth(avgCharWidth)
{
    setCentralWidget(view);
    PlaceFromSettings();

    m_actions = MakeCommandActions(MenuResource128(), this);
    BuildMenuBar(MenuResource128(), m_actions, *menuBar());
    for (auto& [id, action] : m_actions)
        connect(action, &QAction::triggered, this, [this, cmd = id] { emit CommandRequested(cmd); });
    // F1 is the platform's help key, not an entry of the key table.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { emit CommandRequested(ID_HELP); });

    CreateToolBar(std::move(toolbarStrip));
    CreateStatusBar();
    RestoreBarLayout();
}

// The stored size is the whole window's, frame included, and must fit in the
// part of the screen that panels leave free.
void CMainFrame::PlaceFromSettings()
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const CWindowSize size = ReadWindowSize(m_store, area.width(), area.height());
    m_outer = QSize(size.cx, size.cy);
    m_normalOuter = m_outer;
    PlaceOuter(FrameMargins());
    m_openedMaximized = size.Maximized;
    m_settle.setSingleShot(true);
    m_settle.setInterval(kSettleMs);
    connect(&m_settle, &QTimer::timeout, this, &CMainFrame::OnSettled);
    if (size.Maximized)
        setWindowState(Qt::WindowMaximized);
}

// The client area gets what the frame leaves of the outer size and of the
// minimum; the whole frame is centred.
void CMainFrame::PlaceOuter(const QMargins& frame)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize edges(frame.left() + frame.right(), frame.top() + frame.bottom());
    setMinimumSize((QSize(kMinWindowWidth, kMinWindowHeight) - edges).expandedTo(QSize(0, 0)));
    m_placedClient = m_outer - edges;
    resize(m_placedClient);
    move(area.left() + (area.width() - m_outer.width()) / 2, area.top() + (area.height() - m_outer.height()) / 2);
}

// The window manager tells the frame only once the window is shown; none
// is known before, or ever without a window manager.
QMargins CMainFrame::FrameMargins() const
{
    return windowHandle() ? windowHandle()->frameMargins() : QMargins();
}

QRect CMainFrame::OuterGeometry() const
{
    return windowHandle() ? windowHandle()->frameGeometry() : frameGeometry();
}

void CMainFrame::CreateToolBar(ToolIcons::StripSource strip)
{
    ToolIcons::CStrip pictures(std::move(strip), kToolImageWidth);
    m_toolBar = addToolBar(QString());
    m_toolBar->setObjectName(QStringLiteral("ToolBar"));
    m_toolBar->setIconSize(QSize(kToolImageWidth, kToolImageHeight));
    for (const ToolSlot& slot : kToolSlots) {
        if (slot.id == 0) {
            m_toolBar->addSeparator();
            continue;
        }
        QAction* action = Action(slot.id);
        action->setIcon(pictures.Icon(slot.image));
        m_toolBar->addAction(action);
    }
}

// Panes 1 and 2 start as wide as the likely widest of their texts; every
// text is measured once the table has been painted, when the window is up.
void CMainFrame::CreateStatusBar()
{
    m_panes[0] = MakePane(this, Text(LoadString(IDS_IDLE_TEXT)));
    statusBar()->addWidget(m_panes[0], 1);
    for (int pane = 1; pane < 3; ++pane) {
        m_panes[pane] = MakePane(this, QString());
        m_panes[pane]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        QLabel& label = *m_panes[pane];
        label.setFixedWidth(PaneWidth(label, pane, PaneTexts::LikelyWidest(label.font(), pane), m_avgCharWidth));
        statusBar()->addPermanentWidget(m_panes[pane]);
    }
    centralWidget()->installEventFilter(this);
}

void CMainFrame::SizePanesForEveryText()
{
    for (int pane = 1; pane < 3; ++pane) {
        QLabel& label = *m_panes[pane];
        label.setFixedWidth(PaneWidth(label, pane, PaneTexts::Widest(label.font(), pane), m_avgCharWidth));
    }
}

// Once the table's first picture is on its way to the screen.
void CMainFrame::AfterFirstPaint()
{
    SizePanesForEveryText();
    emit Painted();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == centralWidget() && event->type() == QEvent::Paint) {
        watched->removeEventFilter(this);
        QTimer::singleShot(0, this, &CMainFrame::AfterFirstPaint);
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::RestoreBarLayout()
{
    const std::string saved = m_store.ReadText(kBarSection, kBarStateValue, "");
    if (!saved.empty())
        restoreState(QByteArray::fromBase64(QByteArray::fromStdString(saved)));
    statusBar()->setVisible(m_store.ReadInt(kBarSection, kStatusBarValue, 1) != 0);
}

QAction* CMainFrame::Action(int id) const
{
    const auto it = m_actions.find(id);
    return it == m_actions.end() ? nullptr : it->second;
}

void CMainFrame::SetPaneText(int pane, const std::string& text)
{
    if (pane >= 1 && pane < 3)
        m_panes[pane]->setText(Text(text));
}

QString CMainFrame::PaneText(int pane) const
{
    if (pane == 0 && !statusBar()->currentMessage().isEmpty())
        return statusBar()->currentMessage();
    return pane >= 0 && pane < 3 ? m_panes[pane]->text() : QString();
}

void CMainFrame::UpdateStatusBarNow() { statusBar()->repaint(); }

void CMainFrame::SetDocTitle(const std::string& title)
{
    const std::string& names = LoadString(IDR_MAINFRAME);
    setWindowTitle(Text(title) + QStringLiteral(" - ") + Text(names.substr(0, names.find('\n'))));
}

// Its place comes back with the bar layout; whether it shows is stored on
// its own, under its name, as the status bar's is.
void CMainFrame::AddDock(QDockWidget* dock)
{
    addDockWidget(Qt::RightDockWidgetArea, dock);
    restoreDockWidget(dock);
    dock->setVisible(m_store.ReadInt(kBarSection, dock->objectName().toStdString(), 0) != 0);
    m_docks.push_back(dock);
}

void CMainFrame::ToggleToolBar() { m_toolBar->setVisible(!m_toolBar->isVisibleTo(this)); }
void CMainFrame::ToggleStatusBar() { statusBar()->setVisible(!statusBar()->isVisibleTo(this)); }

// On the way to and from full screen the window manager may report the
// window as no longer maximised: the state to go back to is kept here.
void CMainFrame::ToggleFullScreen()
{
    if (isFullScreen()) {
        setWindowState(m_beforeFullScreen);
        return;
    }
    m_beforeFullScreen = windowState() & Qt::WindowMaximized;
    setWindowState(m_beforeFullScreen | Qt::WindowFullScreen);
}

bool CMainFrame::KeepsMaximized() const
{
    return (isFullScreen() ? m_beforeFullScreen : windowState()).testFlag(Qt::WindowMaximized);
}

// A window manager may refuse the activation (a Wayland compositor does
// without a token from the user's own action); the alert then asks for
// the user's attention instead.
void CMainFrame::BringForward()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != this) {
        modal->raise();
        modal->activateWindow();
    }
    QApplication::alert(this);
}

// A maximised or full-screen window stores the size it has without, and a
// minimised one the minimum: its outer rectangle then is the small
// stand-in on the task bar. Full screen is not kept, maximised is.
void CMainFrame::StoreLayout()
{
    const QSize outer = isMinimized() ? QSize(0, 0) : NormalOuterSize();
    WriteWindowSize(m_store, {outer.width(), outer.height(), KeepsMaximized()});
    m_store.WriteText(kBarSection, kBarStateValue, saveState().toBase64().toStdString());
    m_store.WriteInt(kBarSection, kStatusBarValue, statusBar()->isVisibleTo(this) ? 1 : 0);
    for (const QDockWidget* dock : m_docks)
        m_store.WriteInt(kBarSection, dock->objectName().toStdString(), dock->isVisibleTo(this) ? 1 : 0);
}

QSize CMainFrame::NormalOuterSize() const
{
    return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen) ? m_normalOuter : OuterGeometry().size();
}

// Between two states the window manager may report the window as normal
// at its maximised or full-screen size, so the normal size is taken only
// once the window has stayed normal for a moment. Until the window has
// been shown normal under its frame, it is the size read from the store.
void CMainFrame::OnSettled()
{
    PlaceOnceFramed();
    if (m_framePlaced && windowState() == Qt::WindowNoState)
        m_normalOuter = OuterGeometry().size();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    if (!m_layoutStored) {
        StoreLayout();
        m_layoutStored = true;
    }
    event->accept();
    emit Closing();
}

bool CMainFrame::event(QEvent* event)
{
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
    case QEvent::Show:
    case QEvent::Move:
    case QEvent::Resize:
        if (!m_openedMaximized)
            PlaceOnceFramed();
        m_settle.start();
        break;
    case QEvent::WindowStateChange:
        m_settle.start();
        emit StateChanged();
        break;
    case QEvent::WindowUnblocked:
        emit Unblocked();
        break;
    default:
        break;
    }
    return handled;
}

// The showing, or the first move or resize after the frame was put around
// the window in its normal state: now the outer size can be met. A window
// that opens maximised is placed when it is first brought back for good;
// one that was resized meanwhile keeps what it got.
void CMainFrame::PlaceOnceFramed()
{
    if (m_framePlaced || !isVisible() || windowState() != Qt::WindowNoState)
        return;
    const QMargins frame = FrameMargins();
    if (frame.isNull())
        return;
    m_framePlaced = true;
    if (m_openedMaximized || size() == m_placedClient)
        PlaceOuter(frame);
}
