// The real program started twice with one home: the second start ends at
// once and the first plays on; a game killed with SIGKILL does not keep
// the next one from starting; under a window manager the second start
// brings the first one's minimised window back to the front; and a start
// that finds the game locked by one that does not answer says so and fails.
#include "ProcessSignals.h"
#include "VirtualDisplay.h"
#include "app/SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <memory>
#include <vector>

namespace {

// A first start under a sanitizer on a loaded machine can be slow.
constexpr int kPatienceMs = 60000;

bool WaitFor(const std::function<bool()>& cond, int ms = kPatienceMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!cond()) {
        if (waited.elapsed() > ms)
            return false;
        QThread::msleep(20);
    }
    return true;
}

struct OneGame : ::testing::Test {
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    std::vector<std::unique_ptr<QProcess>> games;

    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.remove("XDG_DATA_HOME");
        const QString runtime = home.path() + "/runtime";
        ASSERT_TRUE(QDir().mkpath(runtime));
        QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert("XDG_RUNTIME_DIR", runtime);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("LSAN_OPTIONS", "suppressions=" LSAN_SUPPRESSIONS);
    }

    // Whatever still runs is ended, so that no game outlives its test.
    void TearDown() override
    {
        for (auto& game : games) {
            if (game->state() == QProcess::NotRunning)
                continue;
            game->terminate();
            if (!game->waitForFinished(20000)) {
                game->kill();
                game->waitForFinished();
            }
        }
    }

    QString DataFolder() const { return home.path() + "/.local/share/Tobrenn/Zelvine"; }

    QProcess& Start()
    {
        games.push_back(std::make_unique<QProcess>());
        QProcess& game = *games.back();
        game.setProcessEnvironment(env);
        game.start(ZELVINE_BINARY, {});
        EXPECT_TRUE(game.waitForStarted()) << qPrintable(game.errorString());
        return game;
    }

    qint64 LockOwner() const
    {
        qint64 pid = 0;
        QString host;
        QString app;
        return QLockFile(CSingleInstance::LockPath(DataFolder())).getLockInfo(&pid, &host, &app) ? pid : 0;
    }

    // The game holds the lock and has set up its end by signal: its event
    // loop, which answers later starts, follows at once.
    bool Playing(const QProcess& game) const
    {
        return game.state() == QProcess::Running && LockOwner() == game.processId() &&
               Catches(game.processId(), SIGTERM);
    }

    static std::string Errors(QProcess& game)
    {
        return QString::fromLocal8Bit(game.readAllStandardError()).right(4000).toStdString();
    }

    // A start that does not play: its exit code, or -1 when it did not end
    // by itself.
    static int EndsAlone(QProcess& game)
    {
        if (!game.waitForFinished(kPatienceMs) || game.exitStatus() != QProcess::NormalExit)
            return -1;
        return game.exitCode();
    }
};

} // namespace

TEST_F(OneGame, ASecondStartEndsAndTheFirstPlaysOn)
{
    QProcess& first = Start();
    ASSERT_TRUE(WaitFor([&] { return Playing(first); })) << Errors(first);

    QProcess& second = Start();
    EXPECT_EQ(EndsAlone(second), 0) << Errors(second);
    EXPECT_TRUE(Playing(first)) << Errors(first);

    first.terminate();
    EXPECT_EQ(EndsAlone(first), 0) << Errors(first);
    EXPECT_FALSE(QFile::exists(CSingleInstance::LockPath(DataFolder()))) << "the lock outlived its game";
}

TEST_F(OneGame, AGameKilledDoesNotKeepTheNextFromStarting)
{
    QProcess& killed = Start();
    ASSERT_TRUE(WaitFor([&] { return Playing(killed); })) << Errors(killed);
    const qint64 pid = killed.processId();
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(kPatienceMs));
    ASSERT_EQ(LockOwner(), pid) << "the killed game left no lock to take over";

    QProcess& next = Start();
    ASSERT_TRUE(WaitFor([&] { return Playing(next); })) << Errors(next);
    // The killed game's socket is gone too: the next game answers.
    QProcess& third = Start();
    EXPECT_EQ(EndsAlone(third), 0) << Errors(third);
    EXPECT_TRUE(Playing(next));
}

// --- On a real X server -------------------------------------------------------

namespace {

struct OneGameOnX : OneGame {
    CVirtualDisplay display;

    void SetUp() override
    {
        OneGame::SetUp();
        if (QStandardPaths::findExecutable("xdotool").isEmpty() || !CVirtualDisplay::ServerInstalled())
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        ASSERT_TRUE(display.Start(QSize(1024, 768))) << "the virtual X server did not start";
        ASSERT_TRUE(display.StartWindowManager()) << "openbox did not start";
        env.insert("DISPLAY", display.Name());
        env.insert("QT_QPA_PLATFORM", "xcb");
    }

    // The visible window whose title contains name, as xdotool gives its
    // id; empty when there is none.
    QString FindWindow(const QString& name) const
    {
        for (const QString& window : display.Run("xdotool", {"search", "--onlyvisible", "--name", "."}).split('\n')) {
            if (!window.isEmpty() && display.Run("xdotool", {"getwindowname", window}).contains(name))
                return window;
        }
        return {};
    }

    QString WaitForWindow(const QString& name, QProcess& game) const
    {
        QString window;
        WaitFor([&] { return !(window = FindWindow(name)).isEmpty() || game.state() != QProcess::Running; });
        return window;
    }

    QString WindowState(const QString& window) const
    {
        return display.Run("xprop", {"-id", window, "WM_STATE"}).section("window state:", 1).section('\n', 0, 0).trimmed();
    }

    QString ActiveWindow() const { return display.Run("xdotool", {"getactivewindow"}).trimmed(); }
};

} // namespace

TEST_F(OneGameOnX, ASecondStartBringsTheMinimisedWindowBack)
{
    QProcess& first = Start();
    const QString window = WaitForWindow("Zelvine", first);
    ASSERT_FALSE(window.isEmpty()) << Errors(first) << display.WindowTree().toStdString();
    ASSERT_TRUE(WaitFor([&] { return Playing(first); })) << Errors(first);
    display.Run("xdotool", {"windowminimize", "--sync", window});
    ASSERT_TRUE(WaitFor([&] { return WindowState(window) == "Iconic"; }, 10000)) << WindowState(window).toStdString();

    QProcess& second = Start();
    EXPECT_EQ(EndsAlone(second), 0) << Errors(second);
    EXPECT_TRUE(WaitFor([&] { return WindowState(window) == "Normal"; }, 20000))
        << "still " << WindowState(window).toStdString();
    EXPECT_TRUE(WaitFor([&] { return ActiveWindow() == window; }, 20000))
        << "active: " << ActiveWindow().toStdString() << ", the game: " << window.toStdString();
    EXPECT_TRUE(Playing(first));
}

// The message box is the only window such a start opens; the user's OK
// ends it with 1.
TEST_F(OneGameOnX, AStartThatFindsTheGameLockedButUnansweredSaysSoAndFails)
{
    ASSERT_TRUE(QDir().mkpath(DataFolder()));
    QLockFile held(CSingleInstance::LockPath(DataFolder()));
    ASSERT_TRUE(held.tryLock());

    QProcess& game = Start();
    const QString box = WaitForWindow("Zelvine", game);
    ASSERT_FALSE(box.isEmpty()) << "no message; the game " << (game.state() == QProcess::Running ? "runs" : "ended")
                                << "\n" << Errors(game);
    display.Run("xdotool", {"windowactivate", "--sync", box});
    display.Run("xdotool", {"key", "Return"});
    EXPECT_EQ(EndsAlone(game), 1) << Errors(game);
    EXPECT_EQ(LockOwner(), QCoreApplication::applicationPid()) << "the lock stays with its holder";
}
