// The real program ended by a signal (a kill, Ctrl+C, the terminal closed)
// ends as its exit command ends it: the settings file is written. A signal
// does not wait for the player, whatever window is open.
#include "engine/Statistics.h"
#include "tests/support/LastMoveMatch.h"
#include "ProcessSignals.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <sys/types.h>

namespace {

struct SignalCase {
    int signo;
    const char* name;
};

inline void PrintTo(const SignalCase& c, std::ostream* os) { *os << c.name; }

class EndSignal : public ::testing::TestWithParam<SignalCase> {};

} // namespace

TEST_P(EndSignal, EndsTheGameWritingTheSettings)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString folder = home.path() + "/config/Tobrenn";
    const QString settings = folder + "/Zelvine.conf";
    QDir().mkpath(folder);
    {
        // Out of range: read as 10, and written back so only by a real end.
        QFile conf(settings);
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("[View]\nThinkingTime=99\n");
    }

    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.remove("XDG_DATA_HOME"); // the game's data folder, and so its lock, in the home of this test
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LSAN_OPTIONS", "suppressions=" LSAN_SUPPRESSIONS);
    game.setProcessEnvironment(env);
    game.start(ZELVINE_BINARY, {});
    ASSERT_TRUE(game.waitForStarted()) << qPrintable(game.errorString());

    QElapsedTimer waited;
    waited.start();
    while (!Catches(game.processId(), GetParam().signo) && waited.elapsed() < 60000 &&
           game.state() == QProcess::Running)
        QThread::msleep(20);
    ASSERT_TRUE(Catches(game.processId(), GetParam().signo)) << "the program never took the signal";

    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), GetParam().signo), 0);
    ASSERT_TRUE(game.waitForFinished(20000)) << "the program did not end";
    const std::string errors = QString::fromLocal8Bit(game.readAllStandardError()).right(4000).toStdString();
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << errors;
    EXPECT_EQ(game.exitCode(), 0) << errors;

    QSettings stored(settings, QSettings::IniFormat);
    EXPECT_EQ(stored.value("View/ThinkingTime").toInt(), 10);
    EXPECT_EQ(stored.value("Players/Player4").toString(), "わたし");
    EXPECT_FALSE(stored.value("Bars/State").toString().isEmpty());
}

// The last deal's score table waits for the player after a computer's last
// move; the match is in the record as soon as it opens, and the signal ends
// the program within seconds with the table before the move kept.
TEST_P(EndSignal, EndsAtTheLastScoreTableWithTheMatchRecorded)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString config = home.path() + "/config/Tobrenn";
    const QString data = home.path() + "/data/Tobrenn/Zelvine";
    ASSERT_TRUE(QDir().mkpath(config));
    ASSERT_TRUE(QDir().mkpath(data));
    const CMatchSnapshot last = BeforeTheLastMove(4242);
    ASSERT_NE(last.curSeat, kHumanSeat) << "the last move must be a computer's";
    {
        QFile conf(config + "/Zelvine.conf");
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("[View]\nThinkingTime=1\nAnimationSpeed=0\n");
        QFile match(data + "/match.txt");
        ASSERT_TRUE(match.open(QIODevice::WriteOnly));
        match.write(QByteArray::fromStdString(SnapshotText(last)));
    }

    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path() + "/config");
    env.insert("XDG_DATA_HOME", home.path() + "/data");
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("LSAN_OPTIONS", "suppressions=" LSAN_SUPPRESSIONS);
    game.setProcessEnvironment(env);
    game.start(ZELVINE_BINARY, {});
    ASSERT_TRUE(game.waitForStarted()) << qPrintable(game.errorString());

    // The record is written when the deal is scored, just before the table opens.
    const QString record = data + "/statistics.txt";
    QElapsedTimer waited;
    waited.start();
    while (!QFile::exists(record) && waited.elapsed() < 60000 && game.state() == QProcess::Running)
        QThread::msleep(10);
    ASSERT_TRUE(QFile::exists(record)) << "the match was never recorded";
    QThread::msleep(300); // the score table is up
    ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), GetParam().signo), 0);
    EXPECT_TRUE(game.waitForFinished(5000)) << "the program waited for the player";
    game.waitForFinished(20000);
    EXPECT_EQ(game.exitCode(), 0) << QString::fromLocal8Bit(game.readAllStandardError()).right(4000).toStdString();

    QFile recordFile(record);
    ASSERT_TRUE(recordFile.open(QIODevice::ReadOnly));
    std::string error;
    const std::optional<CStatistics> stats = CStatistics::Parse(recordFile.readAll().toStdString(), error);
    ASSERT_TRUE(stats) << error;
    EXPECT_EQ(stats->Overall().matches, 1u);
    QFile kept(data + "/match.txt");
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    const std::optional<CMatchSnapshot> snapshot = ParseSnapshot(kept.readAll().toStdString(), error);
    ASSERT_TRUE(snapshot) << error;
    EXPECT_EQ(snapshot->dealNo, kDealsPerMatch);
    EXPECT_TRUE(snapshot->stepMove.has_value());
}

INSTANTIATE_TEST_SUITE_P(Signals, EndSignal,
                         ::testing::Values(SignalCase{SIGTERM, "SIGTERM"}, SignalCase{SIGINT, "SIGINT"},
                                           SignalCase{SIGHUP, "SIGHUP"}),
                         [](const auto& info) { return std::string(info.param.name); });
