#pragma once

#include "app/MainFrame.h"
#include "app/ZelProgram.h"
#include "table/ZelView.h"
#include "engine/SettingsStore.h"
#include "engine/TurnDriver.h"
#include "engine/ZelDoc.h"
#include "tests/support/FakeGame.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

class QPainter;
#include <memory>

// The whole program on a memory store: fast computer seats, no glides.
struct ProgramFixture : ::testing::Test {
    CMemorySettings* store = nullptr;
    std::unique_ptr<CZelProgram> program;
    QString dataFolder; // where the program keeps the match and the record; none when empty
    // With stillClock set before Start, the game's clock stands still but
    // for WaitUntil and PassThePause: a computer moves only while the test
    // waits, and then without a pause; the hint comes once the test passes
    // the human's pause.
    bool stillClock = false;
    CFakeClock gameClock;
    // How 達人 chooses, set before Start; none is its own search.
    CMasterThinker::Decide masterSearch;

    void Start(uint32_t seed = 7, const std::function<void(CMemorySettings&)>& tweak = {})
    {
        auto owned = std::make_unique<CMemorySettings>();
        owned->WriteInt("View", "ThinkingTime", 1);
        owned->WriteInt("View", "AnimationSpeed", 0);
        if (tweak)
            tweak(*owned);
        store = owned.get();
        program = std::make_unique<CZelProgram>(std::move(owned), seed, dataFolder, stillClock ? &gameClock : nullptr,
                                                masterSearch);
        ASSERT_TRUE(program->InitInstance());
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Frame()));
    }
    void TearDown() override
    {
        if (program && !program->Ended())
            Frame()->close();
        program.reset();
    }

    CMainFrame* Frame() const { return program->Frame(); }
    CZelView* View() const { return program->View(); }
    CZelDoc& Doc() const { return *program->Doc(); }
    CAppState& App() const { return program->State(); }
    CPlayer& Human() const { return Doc().Human(); }
    std::string Pane(int pane) const { return Frame()->PaneText(pane).toStdString(); }

    // A point on the visible part of the card: fanned cards show their left
    // strip, the top card the whole of it.
    QPoint OnCard(const CCard& card) const { return QPoint(card.Pos.x + 5, card.Pos.y + 48); }

    void Click(Qt::MouseButton button, QPoint at)
    {
        QTest::mouseClick(Frame()->windowHandle(), button, {}, View()->mapTo(Frame(), at));
    }

    // Runs the event loop until cond holds; false after ms without. The
    // still clock passes every computer's pause.
    bool WaitUntil(const std::function<bool()>& cond, int ms = 10000)
    {
        QElapsedTimer waited;
        waited.start();
        while (!cond()) {
            if (waited.elapsed() > ms)
                return false;
            if (stillClock && ComputerWaits())
                PassThePause();
            QTest::qWait(5);
        }
        return true;
    }
    // The still clock: more than the longest pause passes, and the turn
    // timer looks at once.
    void PassThePause()
    {
        gameClock.now += kLongestPauseMs + 1;
        program->Turns().Reschedule();
    }
    bool ComputerWaits() const
    {
        return program && !program->Ended() && App().bPlaying && !Doc().InStep() && Doc().Seat(Doc().CurSeat).bComputer;
    }
    static constexpr uint32_t kLongestPauseMs = Option::ThinkingTime.Max * CTurnDriver::kMsPerThinkingUnit;
    // Waits until the human is to move with no step running.
    void WaitForHumanTurn()
    {
        ASSERT_TRUE(WaitUntil([this] { return App().bPlaying && Doc().CurSeat == kHumanSeat && !Doc().InStep(); }))
            << "the human's turn never came";
    }

    // Answers every modal question that opens while fn runs: the first suit
    // button, OK of any other dialog.
    template <class Fn> void AnsweringModals(Fn fn)
    {
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [] { AnswerModal(); });
        answer.start();
        fn();
    }
    static void AnswerModal();

    // The marks the turn and the keyboard put over the table now, as the
    // window must show them: the turn bar under the mover's name, the
    // selection frame while the keys may move.
    void PaintMarks(QPainter& painter, QColor tableColor) const;
    // The table as the game's state paints it on so many device pixels at
    // this ratio, with those marks over it.
    QImage TableFromState(QSize pixels, qreal ratio) const;
};
