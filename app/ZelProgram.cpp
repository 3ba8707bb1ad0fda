#include "app/ZelProgram.h"

#include "app/CustomBackFile.h"
#include "app/DealReviewer.h"
#include "app/MoveLogDock.h"
#include "app/EndSignals.h"
#include "resources/ResourceIds.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "app/StatusTexts.h"
#include "dialogs/AboutDlg.h"
#include "dialogs/AnimationDlg.h"
#include "dialogs/PlayersSheet.h"
#include "dialogs/ReviewDlg.h"
#include "dialogs/RulesSheet.h"
#include "dialogs/ScoreDlg.h"
#include "dialogs/StatsDlg.h"
#include "dialogs/SuitDlg.h"
#include "dialogs/CardBackDlg.h"
#include "table/PaintResources.h"
#include "resources/art/CardImages.h"
#include "engine/SettingsStore.h"
#include "engine/TurnDriver.h"
#include "engine/ZelDoc.h"
#include "app/SystemColors.h"

#include <QAction>
#include <QApplication>
#include <QColorDialog>
#include <QDir>
#include <QFontMetrics>
#include <QLayout>
#include <QMessageBox>
#include <QPalette>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

namespace {

QString Text(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

QColor FromColorRef(uint32_t c) { return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF); }
uint32_t ToColorRef(const QColor& c)
{
    return static_cast<uint32_t>(c.red()) | static_cast<uint32_t>(c.green()) << 8 |
           static_cast<uint32_t>(c.blue()) << 16;
}

} // namespace

CZelProgram::CZelProgram(std::unique_ptr<CSettingsStore> store, uint32_t seed, QString dataFolder, CClock* clock,
                         CMasterThinker::Decide masterSearch)
    : m_store(std::move(store)), m_seed(seed), m_dataFolder(dataFolder), m_clock(clock ? *clock : m_systemClock),
      m_master(std::make_unique<CMasterThinker>(
          [this] {
              QMetaObject::invokeMethod(
                  this,
                  [this] {
                      if (m_turns && !m_ended)
                          m_turns->ThoughtReady();
                  },
                  Qt::QueuedConnection);
          },
          std::move(masterSearch))),
      m_keeper(std::move(dataFolder))
{
}

CZelProgram::~CZelProgram()
{
    ExitInstance();
}

bool CZelProgram::InitInstance()
{
    m_avgCharWidth = QFontMetrics(QApplication::font()).averageCharWidth();
    ReadOptions(*m_store, m_app.Opt, SystemWindowColor());
    const QScreen* screen = QGuiApplication::primaryScreen();
    m_images = std::make_unique<CPaintResources>(m_app.Opt.CurBackID, m_app.Opt.BkGndColor,
                                                 screen ? screen->devicePixelRatio() : 1.0);
    m_images->KeepPastesIn(std::make_unique<CCustomBackFile>(m_dataFolder));

    // The document reads the seats, then the main window its size; the
    // view goes into the window before the first deal is laid out.
    m_view = new CZelView(*this);
    m_doc = std::make_unique<CZelDoc>(m_app, *m_store, m_events, *this, m_clock, m_seed);
    m_doc->SetSearchLevel(m_master.get());
    m_view->SetDocument(m_doc.get());
    m_panes = std::make_unique<CStatusPanes>(
        *m_doc, [this](int pane, const std::string& text) { m_frame->SetPaneText(pane, text); },
        [this] { m_frame->UpdateStatusBarNow(); });
    m_events.Add(*this);
    m_events.Add(*m_panes);
    m_events.Add(*m_view);
    m_announcer = std::make_unique<CAnnouncer>(*m_view);
    m_events.Add(*m_announcer);
    m_events.Add(m_keeper);
    m_frame = std::make_unique<CMainFrame>(
        *m_store, m_avgCharWidth, [](qreal scale) { return LoadImage(IDR_MAINFRAME, scale); }, m_view);
    // The window manager hears of the icon once the table is up.
    connect(m_frame.get(), &CMainFrame::Painted, this,
            [this] { m_frame->setWindowIcon(LoadAppIcon(m_frame->devicePixelRatioF())); });
    m_moveLog = new CMoveLogDock(*m_doc, m_frame.get());
    m_frame->AddDock(m_moveLog);
    m_events.Add(*m_moveLog);
    m_reviewer = std::make_unique<CDealReviewer>(*m_doc);
    m_events.Add(*m_reviewer);
    connect(m_moveLog, &QDockWidget::visibilityChanged, this, &CZelProgram::UpdateCommandStates);
    m_frame->layout()->activate();
    m_driver = std::make_unique<CTurnDriver>(*m_doc, m_clock);
    m_turns = std::make_unique<CTurnTimer>(CTurnTimer::Hooks{
        [this] { return m_driver->MsUntilDue(); },
        [this] { return TurnsBlocked(); },
        [this] {
            const bool more = m_driver->OnIdle();
            UpdateCommandStates();
            EndWhenFree();
            return more;
        },
        [this] { return MoveThought(); },
    });

    connect(m_frame.get(), &CMainFrame::CommandRequested, this, &CZelProgram::OnCommand);
    connect(m_frame.get(), &CMainFrame::Unblocked, this, &CZelProgram::AfterEvent);
    connect(m_frame.get(), &CMainFrame::Unblocked, m_view, &CZelView::TakeFocus);
    connect(m_frame.get(), &CMainFrame::Closing, this, &CZelProgram::OnFrameClosed);
    connect(m_frame.get(), &CMainFrame::StateChanged, this, &CZelProgram::UpdateCommandStates);
    QApplication::instance()->installEventFilter(this);
    m_signals = std::make_unique<CEndSignals>();
    // Queued: the end takes the notifier down, which must not happen while it reports.
    connect(m_signals.get(), &CEndSignals::Received, this, &CZelProgram::OnEndSignal, Qt::QueuedConnection);
    connect(&m_view->Clipboard(), &CClipboardPicture::Changed, this, &CZelProgram::UpdateCommandStates);
    connect(&m_keeper.Saves(), &CSaveQueue::Saved, this, &CZelProgram::OnSaved);

    if (!m_keeper.Start(*m_doc)) {
        m_app.DealNo = 1;
        m_doc->NewGame();
    }
    m_moveUnderWay = m_keeper.TakeMoveUnderWay();
    m_frame->show();
    // The move cut short by the last end is made again in front of the
    // player, before any other.
    if (m_moveUnderWay)
        QTimer::singleShot(0, this, &CZelProgram::ReplayMoveUnderWay);
    AfterEvent();
    return true;
}

void CZelProgram::ReplayMoveUnderWay()
{
    const std::optional<CStepMove> move = std::exchange(m_moveUnderWay, std::nullopt);
    if (!move || m_ended || m_endPending || StepRunning())
        return;
    m_doc->ReplayMove(*move);
    AfterEvent();
}

// Nothing may run after this that reads the document: the timers stop
// first, and the frame does not close while a step runs.
void CZelProgram::ExitInstance()
{
    if (m_ended || !m_doc)
        return;
    m_ended = true;
    m_signals.reset();
    QApplication::instance()->removeEventFilter(this);
    m_turns->Stop();
    m_master->Stop();
    m_keeper.KeepForTheEnd();
    m_keeper.Stop();
    m_view->SetDocument(nullptr);
    m_doc.reset(); // stores the seats
    WriteOptions(*m_store, m_app.Opt);
    m_store->Flush();
}

void CZelProgram::CommitData()
{
    if (m_ended || !m_doc)
        return;
    m_frame->StoreLayout();
    m_keeper.Keep();
    m_keeper.Flush();
    m_doc->SaveSeats();
    WriteOptions(*m_store, m_app.Opt);
    m_store->Flush();
}

void CZelProgram::OnFrameClosed()
{
    if (m_help)
        m_help->close();
    ExitInstance();
    emit Finished();
}

bool CZelProgram::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
        // Once the end is under way no input may start a move.
        if (m_ending && watched->isWidgetType())
            return true;
        [[fallthrough]];
    case QEvent::MouseMove:
        if (m_turns && !m_ended)
            m_turns->OnUserInput();
        break;
    case QEvent::Close:
        // The window must outlive the step that paints on it.
        if (watched == m_frame.get() && StepRunning()) {
            event->ignore();
            m_endPending = true;
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

bool CZelProgram::StepRunning() const { return m_doc && m_doc->InStep(); }

// A session that ends does not wait for the player: what the end would
// write is written at once, with a step under way kept as it stood before
// it with its move, to be made again at the next start. Every window in
// front is then dismissed, and the step goes on to its end answering its
// questions at once and gliding nothing; nothing it does is kept.
void CZelProgram::OnEndSignal()
{
    if (m_ended || m_ending)
        return;
    m_endPending = true;
    m_ending = true;
    CommitData();
    m_keeper.KeepForTheEnd();
    DismissModals();
    EndWhenFree();
}

// Dialogs that refuse their close box (the suit chooser) are dismissed all
// the same.
void CZelProgram::DismissModals()
{
    while (QWidget* modal = QApplication::activeModalWidget()) {
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else if (!modal->close())
            break;
        if (QApplication::activeModalWidget() == modal)
            break;
    }
}

// Once the step or the window in front has finished, and from the event
// loop: the caller may be a step's own caller (the turn timer), which must
// return before the document goes. No other step begins meanwhile. An end
// that waits for nobody looks again shortly, whoever made the step.
void CZelProgram::EndWhenFree()
{
    if (!m_endPending || m_ended || m_endPosted)
        return;
    m_endPosted = true;
    QTimer::singleShot(m_ending && (StepRunning() || QApplication::activeModalWidget()) ? kEndRetryMs : 0, this, [this] {
        m_endPosted = false;
        if (!m_endPending || m_ended)
            return;
        if (StepRunning() || QApplication::activeModalWidget()) {
            if (m_ending)
                EndWhenFree();
            return;
        }
        m_endPending = false;
        m_frame->close();
    });
}

bool CZelProgram::TurnsBlocked() const
{
    return (m_doc && m_doc->InStep()) || m_endPending || m_moveUnderWay || QApplication::activeModalWidget() ||
           QApplication::activePopupWidget();
}

// A seat at 達人 thinks while its pause runs, and the window goes on
// answering; so does the advisor at 達人 on the human's turn.
bool CZelProgram::MoveThought()
{
    if (!m_doc || !m_app.bPlaying || m_doc->InStep())
        return true;
    const CPlayer& seat = m_doc->Seat(m_doc->CurSeat);
    if (seat.Skill != kMasterSkill || !(seat.bComputer || m_app.Opt.Advise))
        return true;
    return m_master->Think(*m_doc);
}

void CZelProgram::AfterEvent()
{
    if (m_ended)
        return;
    UpdateCommandStates();
    // Between deals the status bar names the seat that will lead.
    if (!m_app.bPlaying)
        m_panes->ShowLeader();
    m_keeper.Keep();
    m_turns->Reschedule();
    EndWhenFree();
}

// --- The game's questions -------------------------------------------------

// While the program ends, the step that asks is going nowhere: any answer
// will do, and no window opens.
int CZelProgram::ChooseSuit(int advised)
{
    if (m_ending)
        return SUIT_CLUBS;
    Beep();
    CSuitDlg dialog(m_frame.get());
    dialog.SetAdvised(advised);
    m_view->RunModal(dialog);
    return dialog.ChosenSuit() < 0 ? SUIT_CLUBS : dialog.ChosenSuit();
}

bool CZelProgram::AskPlayAgain(int winner)
{
    if (m_ending)
        return false;
    const std::string message = StatusTexts::WinsPlayAgain(m_doc->Seat(winner).Name);
    QMessageBox box(QMessageBox::Information, m_frame->windowTitle(), Text(message), QMessageBox::Yes | QMessageBox::No,
                    m_frame.get());
    box.setTextFormat(Qt::PlainText); // the message carries a player's name
    return m_view->RunModal(box) == QMessageBox::Yes;
}

// The step that asks for the end must return first.
void CZelProgram::PostExit() { QMetaObject::invokeMethod(m_frame.get(), &QWidget::close, Qt::QueuedConnection); }

// --- The game's events, for the frame --------------------------------------

// The caption names the deal; dealing card by card takes a while.
void CZelProgram::DealStarting(unsigned dealNo)
{
    m_frame->SetDocTitle(StatusTexts::DealTitle(dealNo));
    if (m_view->GlidesDeal(dealNo) && !m_waitCursor) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        m_waitCursor = true;
    }
}

void CZelProgram::DealDealt()
{
    if (!m_waitCursor)
        return;
    QApplication::restoreOverrideCursor();
    m_waitCursor = false;
}

// A computer's naming is heard; the player's own was asked for.
void CZelProgram::SuitNamed(int seat, int)
{
    if (m_doc->Seat(seat).bComputer)
        Beep();
}

void CZelProgram::IllegalPlay(int, const CCard&) { Beep(); }

void CZelProgram::Beep()
{
    QApplication::beep();
    emit Beeped();
}

void CZelProgram::UpdateCommandStates()
{
    if (!m_frame || m_ended)
        return;
    const auto set = [this](int id, bool enabled, int checked) {
        QAction* action = m_frame->Action(id);
        action->setEnabled(enabled);
        action->setCheckable(checked >= 0);
        if (checked >= 0)
            action->setChecked(checked != 0);
    };
    set(ID_GAME_START, !m_app.bPlaying, -1);
    set(ID_GAME_AUTOSTART, true, m_app.Opt.bAutoStart != 0);
    set(ID_EDIT_PASTE, m_view->CanPaste(), -1);
    set(ID_VIEW_SORT, true, m_app.Opt.bSort != 0);
    set(ID_VIEW_HINT, true, m_app.Opt.Advise != 0);
    set(ID_VIEW_TOOLBAR, true, m_frame->ToolBar()->isVisibleTo(m_frame.get()));
    set(ID_VIEW_STATUS_BAR, true, m_frame->statusBar()->isVisibleTo(m_frame.get()));
    set(ID_VIEW_FULL_SCREEN, true, m_frame->isFullScreen());
    set(ID_VIEW_SCALE_CARDS, true, m_app.Opt.bScaleCards != 0);
    set(ID_GAME_NEW_MATCH, true, -1);
    set(ID_VIEW_MOVES, true, m_moveLog->isVisibleTo(m_frame.get()));
    set(ID_GAME_REVIEW, !m_app.bPlaying && m_reviewer->Available(), -1);
}

// Each command has exactly one handler; they are grouped by the object
// that owns the command.
void CZelProgram::OnCommand(int id)
{
    // Menus and keys are blocked while a step runs; a queued command that
    // arrives then is dropped rather than run inside the step, except the
    // exit, which follows when the step is over.
    if (m_ended)
        return;
    if (StepRunning()) {
        if (id == ID_APP_EXIT)
            m_endPending = true;
        return;
    }
    switch (id) {
    // the view
    case ID_EDIT_PASTE:
        if (m_view->CanPaste())
            m_view->Paste();
        break;
    // the document
    case ID_GAME_START:
        m_doc->StartDeal();
        break;
    case ID_GAME_PLAYERS:
        ChoosePlayers();
        break;
    case ID_GAME_SCORE:
        ShowScoreTable();
        break;
    case ID_GAME_STATS:
        ShowStatistics();
        break;
    case ID_GAME_REVIEW:
        ShowReview();
        break;
    case ID_VIEW_SORT:
        m_doc->ToggleSort();
        break;
    case ID_VIEW_HINT:
        m_doc->ToggleHint();
        break;
    // the main window
    case ID_VIEW_TOOLBAR:
        m_frame->ToggleToolBar();
        break;
    case ID_VIEW_STATUS_BAR:
        m_frame->ToggleStatusBar();
        break;
    case ID_VIEW_FULL_SCREEN:
        m_frame->ToggleFullScreen();
        break;
    case ID_VIEW_SCALE_CARDS:
        m_app.Opt.bScaleCards = !m_app.Opt.bScaleCards;
        m_view->FitTable();
        break;
    case ID_VIEW_MOVES:
        m_moveLog->setVisible(!m_moveLog->isVisibleTo(m_frame.get()));
        break;
    case ID_HELP_INDEX:
    case ID_HELP:
    case ID_DEFAULT_HELP:
        ShowHelp(QStringLiteral("index.html"));
        break;
    case ID_HELP_USING:
        ShowHelp(QStringLiteral("usinghelp.html"));
        break;
    // the application
    case ID_GAME_AUTOSTART:
        m_driver->ToggleAutoStart();
        break;
    case ID_GAME_RULES:
        ChooseRules();
        break;
    case ID_GAME_NEW_MATCH:
        StartNewMatch();
        break;
    case ID_BACK_SELECT:
        ChooseBack();
        break;
    case ID_VIEW_BKCOLOR:
        ChooseBackgroundColor();
        break;
    case ID_VIEW_ANIMATION:
        ChooseAnimation();
        break;
    case ID_APP_ABOUT:
        ShowAbout();
        break;
    case ID_APP_EXIT:
        m_frame->close();
        return;
    default:
        return;
    }
    AfterEvent();
}

void CZelProgram::NewMatch()
{
    m_keeper.NewMatch();
    m_app.DealNo = 1;
    m_doc->NewGame();
}

// --- The match and the record ------------------------------------------------

void CZelProgram::ShowStatistics()
{
    CStatsDlg dialog(m_keeper.Statistics(), *m_doc, m_app.DealNo, m_frame.get());
    dialog.exec();
    if (dialog.Cleared())
        m_keeper.ReplaceRecord(dialog.Statistics());
}

void CZelProgram::Repaint() { m_view->UpdateAllViews(); }

// The standard colour dialog in its basic form, with the sixteen custom
// colours of the settings.
void CZelProgram::ChooseBackgroundColor()
{
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        QColorDialog::setCustomColor(i, FromColorRef(m_app.Opt.CustomColor[static_cast<size_t>(i)]));
    QColorDialog dialog(FromColorRef(m_app.Opt.BkGndColor), m_frame.get());
    dialog.setOption(QColorDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted)
        return;
    m_app.Opt.BkGndColor = ToColorRef(dialog.selectedColor());
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        m_app.Opt.CustomColor[static_cast<size_t>(i)] = ToColorRef(QColorDialog::customColor(i));
    m_images->SetTableColor(m_app.Opt.BkGndColor);
    Repaint();
}

void CZelProgram::ShowHelp(const QString& page)
{
    if (!m_help)
        m_help = std::make_unique<CHelpWindow>(nullptr);
    QWidget* modal = QApplication::activeModalWidget();
    m_help->ShowPage(page, modal ? modal : m_frame.get());
}

// On OK the seats take the new values and a new match begins; a match under
// way ends only once the player has agreed.
void CZelProgram::ChoosePlayers()
{
    const std::string table = CStatistics::TableKey(*m_doc);
    if (!EditSeats(m_doc->Seats, m_frame.get(), [this] { ShowHelp(QStringLiteral("commands.html")); },
                   [this] { return MayEndMatch(); }))
        return;
    m_keeper.GiveUp(table);
    NewMatch();
}

// A match under way ends only once the player has agreed.
void CZelProgram::StartNewMatch()
{
    if (!MayEndMatch(IDS_ASK_END_MATCH))
        return;
    m_keeper.GiveUp(CStatistics::TableKey(*m_doc));
    NewMatch();
}

// A match is under way once its first deal has begun.
bool CZelProgram::MayEndMatch(int question)
{
    if (m_app.DealNo <= 1 && !m_app.bPlaying)
        return true;
    QMessageBox box(QMessageBox::Question, m_frame->windowTitle(), Text(LoadString(question)),
                    QMessageBox::Ok | QMessageBox::Cancel, m_frame.get());
    box.setDefaultButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

// Told once while the saves fail, and again should they fail after one
// has worked; play goes on either way.
void CZelProgram::OnSaved(bool ok)
{
    if (ok || m_ended) {
        m_toldSavesFail = m_toldSavesFail && !ok;
        return;
    }
    if (m_toldSavesFail)
        return;
    m_toldSavesFail = true;
    const QString folder = QDir::toNativeSeparators(m_keeper.Files().Folder());
    auto* box = new QMessageBox(QMessageBox::Warning, m_frame->windowTitle(),
                                Text(StringTable::FormatMessage(LoadString(IDS_CANNOT_SAVE), folder.toStdString())),
                                QMessageBox::Ok, m_frame.get());
    box->setTextFormat(Qt::PlainText); // the folder's name is not markup
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void CZelProgram::ShowScoreTable()
{
    if (m_ending)
        return;
    CScoreDlg dialog(*m_doc, m_app.DealNo, m_frame.get());
    m_view->RunModal(dialog);
}

void CZelProgram::ShowScores()
{
    ShowScoreTable();
    if (m_app.Opt.bAutoReview)
        ShowReview();
}

// The review goes on while the dialog is open and stops when it closes
// before the end; opened again, it starts afresh and comes to the same.
void CZelProgram::ShowReview()
{
    if (m_ending || m_app.bPlaying || !m_reviewer->Available())
        return;
    m_reviewer->Start();
    CReviewDlg dialog(m_app.Opt.bAutoReview != 0, m_frame.get());
    const auto show = [this, &dialog] {
        dialog.Show(m_reviewer->MoveCount(), m_reviewer->Reviewed(), m_reviewer->Result());
    };
    show();
    connect(m_reviewer.get(), &CDealReviewer::Progress, &dialog, show);
    m_view->RunModal(dialog);
    m_app.Opt.bAutoReview = dialog.AutoOpen() ? 1 : 0;
    if (!m_reviewer->Result())
        m_reviewer->Cancel();
}

// OK restarts the match with the rules, even when none was changed; a match
// under way ends only once the player has agreed.
void CZelProgram::ChooseRules()
{
    if (!EditRules(m_app.Opt, m_frame.get(), [this] { ShowHelp(QStringLiteral("rules.html")); },
                   [this] { return MayEndMatch(); }))
        return;
    m_keeper.GiveUp(CStatistics::TableKey(*m_doc));
    NewMatch();
}

// The running deal goes on with the new values.
void CZelProgram::ChooseAnimation() { EditPacing(m_app.Opt, m_frame.get()); }

// Only a different, valid choice reloads the back and repaints.
void CZelProgram::ChooseBack()
{
    CCardBackDlg dialog(*m_images, m_app.Opt.CurBackID, m_frame.get());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const int chosen = dialog.ChosenIndex();
    if (chosen < 0 || chosen == m_app.Opt.CurBackID)
        return;
    m_app.Opt.CurBackID = chosen;
    m_images->SetCurBackID(chosen);
    Repaint();
}

void CZelProgram::ShowAbout()
{
    CAboutDlg dialog(m_frame.get());
    dialog.exec();
}
