#pragma once

#include "app/HelpWindow.h"
#include "app/MatchKeeper.h"
#include "app/StatusPanes.h"
#include "app/TurnTimer.h"
#include "engine/AppState.h"
#include "engine/GameEvents.h"
#include "engine/GameQuestions.h"
#include "players/master/MasterThinker.h"
#include "table/TableAnnouncer.h"
#include "table/ZelView.h"

#include <QObject>

#include <cstdint>
#include <memory>
#include <optional>

class CDealReviewer;
class CEndSignals;
class CHelpWindow;
class CMoveLogDock;
class CMainFrame;
class CSettingsStore;
class CTurnDriver;
class CZelDoc;
class CZelView;
class CPaintResources;

// Everything the application object owns while the program runs: the
// options and match fields, the settings store, the painting resources,
// the document, the main window with its view, the turn driver, and the
// keeper of the match and the player's record beyond the end of the
// program. It answers the game's questions and keeps the frame (status
// bar, caption, cursor, sound) in step with the game's events; the view
// shows the table.
class CZelProgram : public QObject, public CViewHost, public CGameQuestions, public CGameEvents {
    Q_OBJECT
public:
    // seed: the pack's seed. dataFolder: where the match in play, the
    // record and the pasted card backs are kept; empty keeps nothing.
    // clock: the game's tick, which paces the computer's pause; none takes
    // the system's. It must outlive the program. masterSearch: how 達人
    // chooses; none is its own search (a test stands in a slow one).
    CZelProgram(std::unique_ptr<CSettingsStore> store, uint32_t seed, QString dataFolder = {},
                CClock* clock = nullptr, CMasterThinker::Decide masterSearch = {});
    ~CZelProgram() override;

    // Start-up: options read, images loaded, document, window and view
    // created, the match kept at the last end taken up or else the first
    // deal prepared, and the window shown.
    bool InitInstance();
    // The end: the match in play is kept, the document stores the seats,
    // then the options are written and the store flushed. Runs once; later
    // calls do nothing.
    void ExitInstance();
    // The desktop session is ending: everything the end would write is
    // written now, in case the program is not given the chance to end.
    void CommitData();

    void OnCommand(int id);
    // After a command, a move or a closed dialog: command states, the
    // status text between deals, and the turn driver's next wake-up.
    void AfterEvent() override;
    void UpdateCommandStates();
    // No move may start: a step runs or a modal window or menu is open.
    bool TurnsBlocked() const;
    bool MoveThought();

    // The one place the score table opens: the score command and the end of a deal.
    void ShowScoreTable();
    // The review of the deal just over: its command, and after each deal
    // when the player asked for it.
    void ShowReview();

    // The game's questions
    int ChooseSuit(int advised) override;
    void ShowScores() override;
    bool AskPlayAgain(int winner) override;
    void PostExit() override;

    // The game's events, for the frame
    void DealStarting(unsigned dealNo) override;
    void DealDealt() override;
    void SuitNamed(int seat, int suit) override;
    void IllegalPlay(int seat, const CCard& card) override;

    CAppState& State() override { return m_app; }
    CSettingsStore& Store() { return *m_store; }
    CZelDoc* Doc() const { return m_doc.get(); }
    CMainFrame* Frame() const { return m_frame.get(); }
    CZelView* View() const { return m_view; }
    CTurnTimer& Turns() { return *m_turns; }
    CHelpWindow* Help() const { return m_help.get(); }
    CMoveLogDock* MoveLog() const { return m_moveLog; }
    CDealReviewer& Reviewer() { return *m_reviewer; }
    CPaintResources& Images() override { return *m_images; }
    int AvgCharWidth() const { return m_avgCharWidth; }
    bool Ended() const { return m_ended; }
    bool Ending() const override { return m_ending; }
    const CStatistics& Statistics() const { return m_keeper.Statistics(); }
    // Returns once the match and the record are written as they stand.
    void FlushSaves() { m_keeper.Flush(); }
    CMatchFiles& Files() { return m_keeper.Files(); }
    uint64_t MatchId() const { return m_keeper.MatchId(); }

protected:
    // Input of any kind starts the next pause on the human's turn, after
    // which the hint is refreshed.
    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // The main window has closed and the program has ended.
    void Finished();
    // Every beep the program sounds, as it sounds.
    void Beeped();

private:
    void ShowStatistics();
    // Asks the question when a match is under way.
    bool MayEndMatch(int question = IDS_ASK_NEW_MATCH);
    // The New Match command.
    void StartNewMatch();

    void OnFrameClosed();
    bool StepRunning() const;
    void OnEndSignal();
    void DismissModals();
    void EndWhenFree();
    void ReplayMoveUnderWay();
    void OnSaved(bool ok);
    void NewMatch();
    void Repaint();
    // The application's commands
    void ToggleAutoStart();
    void ChooseRules();
    void ChooseAnimation();
    void ChooseBack();
    void ChooseBackgroundColor();
    void ShowAbout();
    // The document's
    void ChoosePlayers();
    // The main window's
    void ShowHelp(const QString& page);
    void Beep();

    CAppState m_app;
    std::unique_ptr<CSettingsStore> m_store;
    uint32_t m_seed;
    QString m_dataFolder;
    CMonotonicClock m_systemClock;
    CClock& m_clock;
    // Answers every seat at 達人, and the advisor at 達人, for as long as
    // the program lives, so it outlasts the document; it thinks on a
    // thread of its own.
    std::unique_ptr<CMasterThinker> m_master;
    int m_avgCharWidth = 8;
    std::unique_ptr<CPaintResources> m_images;
    CZelView* m_view = nullptr; // owned by the main window
    CMatchKeeper m_keeper;
    std::unique_ptr<CZelDoc> m_doc;
    // The frame, the status bar, the view, what assistive technology reads
    // and the keeper hear the game, in that order.
    CGameEventList m_events;
    std::unique_ptr<CStatusPanes> m_panes;
    std::unique_ptr<CAnnouncer> m_announcer;
    bool m_waitCursor = false; // while a deal is dealt card by card
    std::unique_ptr<CMainFrame> m_frame;
    CMoveLogDock* m_moveLog = nullptr; // owned by the main window
    std::unique_ptr<CDealReviewer> m_reviewer;
    std::unique_ptr<CTurnDriver> m_driver;
    std::unique_ptr<CTurnTimer> m_turns;
    std::unique_ptr<CHelpWindow> m_help; // a window of its own, beside the main window
    std::unique_ptr<CEndSignals> m_signals;
    // The end was asked for (close box, exit command, signal) while a step
    // ran or a window was open in front; it follows once they are done.
    bool m_endPending = false;
    // The program ends without waiting for the player (a signal): questions
    // are answered at once, glides are not shown.
    bool m_ending = false;
    bool m_endPosted = false; // EndWhenFree's look is on its way
    static constexpr int kEndRetryMs = 10;
    bool m_ended = false;
    // The move the last end cut short, until it is made again.
    std::optional<CStepMove> m_moveUnderWay;
    bool m_toldSavesFail = false; // since the last save that worked
};
