// Starts the real program under a virtual X server, plays a whole deal with
// real mouse events, closes it from its menu and reads the settings file it
// wrote. Skipped when no X server can be started.
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <map>
#include <optional>

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 900;
constexpr int kStatusBarHeight = 22; // the status bar under the table

class CVirtualDisplay {
public:
    // Has the X server choose a free display and say which, so that tests
    // running side by side never share one; false when none comes up.
    bool Start()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            return false;
        m_server.start(xvfb, {"-displayfd", "1", "-screen", "0",
                              QString("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight), "-nolisten", "tcp"});
        QByteArray said;
        QElapsedTimer waited;
        waited.start();
        while (!said.contains('\n') && waited.elapsed() < 10000 && m_server.state() != QProcess::NotRunning) {
            m_server.waitForReadyRead(100);
            said += m_server.readAllStandardOutput();
        }
        bool ok = false;
        const int n = said.trimmed().toInt(&ok);
        if (!ok)
            return false;
        m_display = QString(":%1").arg(n);
        return true;
    }
    ~CVirtualDisplay()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(3000))
                m_server.kill();
            m_server.waitForFinished();
        }
    }
    const QString& Name() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};

struct EndToEnd : ::testing::Test {
    CVirtualDisplay display;
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString xdotool = QStandardPaths::findExecutable("xdotool");

    void SetUp() override
    {
        if (xdotool.isEmpty() || !display.Start())
            GTEST_SKIP() << "no X server or xdotool";
        ASSERT_TRUE(home.isValid());
        env.insert("DISPLAY", display.Name());
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("ZELVINE_SEED", "5");
        // A sanitizer build of the program reports the desktop bus
        // library's own allocations at exit.
        env.insert("LSAN_OPTIONS", "suppressions=" LSAN_SUPPRESSIONS);
    }

    QString SettingsPath() const { return home.path() + "/config/Tobrenn/Zelvine.conf"; }

    // Runs xdotool; its output, or none when it failed or took too long.
    std::optional<QString> Tool(const QStringList& args, int timeoutMs = 5000)
    {
        QProcess tool;
        tool.setProcessEnvironment(env);
        tool.start(xdotool, args);
        if (!tool.waitForFinished(timeoutMs)) {
            tool.kill();
            tool.waitForFinished();
            return std::nullopt;
        }
        if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
            return std::nullopt;
        return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
    }

    std::optional<QString> FindWindow(const QString& name)
    {
        auto found = Tool({"search", "--onlyvisible", "--name", name});
        if (!found || found->isEmpty())
            return std::nullopt;
        return found->split('\n').first();
    }

    QRect Geometry(const QString& window)
    {
        std::map<QString, int> v;
        for (const QString& line : Tool({"getwindowgeometry", "--shell", window}).value_or("").split('\n')) {
            const auto kv = line.split('=');
            if (kv.size() == 2)
                v[kv[0]] = kv[1].toInt();
        }
        return QRect(v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]);
    }

    void ClickAt(QPoint at, int button)
    {
        Tool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", QString::number(button)});
    }

    // Fast computer seats and no glides, so that a deal takes seconds.
    void WriteFastSettings()
    {
        QDir().mkpath(home.path() + "/config/Tobrenn");
        QFile conf(SettingsPath());
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("[View]\nThinkingTime=1\nAnimationSpeed=0\n");
    }

    // Starts the program and waits for its window; its frame.
    QRect StartGame(QProcess& game)
    {
        game.setProcessEnvironment(env);
        game.start(ZELVINE_BINARY, {});
        EXPECT_TRUE(game.waitForStarted());
        QElapsedTimer waited;
        waited.start();
        while (!(window = FindWindow("Zelvine")) && waited.elapsed() < 15000)
            QThread::msleep(50);
        EXPECT_TRUE(window) << "the game window never appeared";
        return window ? Geometry(*window) : QRect();
    }

    QString Caption() { return Tool({"getwindowname", *window}).value_or(""); }

    // Starts the deal with F2 and right-clicks the human's leftmost card
    // until the deal is scored, then closes the score table.
    void PlayTheDeal(const QRect& frame)
    {
        // Focus the window with a press on the bare table, then start with F2.
        ClickAt(frame.topLeft() + QPoint(400, 300), 1);
        Tool({"key", "F2"});
        // A face-down card is always allowed, and presses on the computers'
        // turns are ignored.
        const QPoint firstCard(frame.left() + (frame.width() - 240) / 2 + 10,
                               frame.bottom() + 1 - kStatusBarHeight - 82);
        std::optional<QString> scores;
        for (int press = 0; press < 400 && !scores; ++press) {
            ClickAt(firstCard, 3);
            QThread::msleep(100);
            scores = FindWindow("得点");
        }
        ASSERT_TRUE(scores) << "the deal never ended";

        const QRect table = Geometry(*scores);
        ClickAt(table.topLeft() + QPoint(5, 5), 1);
        Tool({"key", "Return"});
        QElapsedTimer waited;
        waited.start();
        while (FindWindow("得点") && waited.elapsed() < 5000)
            QThread::msleep(50);
        EXPECT_FALSE(FindWindow("得点")) << "the score table did not close";
    }

    // ゲーム(&G), then its item ゲームの終了(&X); the program must end well.
    void LeaveThroughTheMenu(QProcess& game, const QRect& frame)
    {
        ClickAt(frame.topLeft() + QPoint(30, 8), 1);
        QThread::msleep(300);
        Tool({"key", "x"});
        ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end";
        const QString errors = QString::fromLocal8Bit(game.readAllStandardError()).right(4000);
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(game.exitCode(), 0) << errors.toStdString();
    }

    std::optional<QString> window;
};

} // namespace

TEST_F(EndToEnd, PlaysAWholeDealWithTheMouseAndStoresTheSettingsOnClosing)
{
    WriteFastSettings();
    QProcess game;
    const QRect frame = StartGame(game);
    ASSERT_TRUE(window);
    ASSERT_EQ(frame.size(), QSize(954, 720));
    // The window is centred; the view fills its width above the status bar.
    EXPECT_EQ(frame.topLeft(), QPoint((kScreenWidth - 954) / 2, (kScreenHeight - 720) / 2));
    PlayTheDeal(frame);
    LeaveThroughTheMenu(game, frame);

    QSettings stored(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("View/WndWidth").toInt(), 954);
    EXPECT_EQ(stored.value("View/WndHeight").toInt(), 720);
    EXPECT_EQ(stored.value("View/ThinkingTime").toInt(), 1);
    EXPECT_EQ(stored.value("Players/Player4").toString(), "わたし");
    EXPECT_FALSE(stored.value("Bars/State").toString().isEmpty());
}

// The match survives the end of the program: the second deal comes back.
// With the kept files damaged the game starts a fresh match, and keeps
// them aside.
TEST_F(EndToEnd, TheMatchComesBackAfterLeavingAndAFreshOneWhenItsFileIsDamaged)
{
    WriteFastSettings();
    {
        QProcess game;
        const QRect frame = StartGame(game);
        ASSERT_TRUE(window);
        EXPECT_EQ(Caption(), "#1 - Zelvine(ゼルヴィン)");
        PlayTheDeal(frame);
        LeaveThroughTheMenu(game, frame);
    }
    const QString data = home.path() + "/.local/share/Tobrenn/Zelvine";
    ASSERT_TRUE(QFile::exists(data + "/match.txt"));
    {
        QProcess game;
        const QRect frame = StartGame(game);
        ASSERT_TRUE(window);
        EXPECT_EQ(Caption(), "#2 - Zelvine(ゼルヴィン)");
        LeaveThroughTheMenu(game, frame);
    }
    for (const QString name : {"match.txt", "statistics.txt"}) {
        QFile file(data + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.resize(file.size() / 2);
    }
    {
        QProcess game;
        const QRect frame = StartGame(game);
        ASSERT_TRUE(window);
        EXPECT_EQ(Caption(), "#1 - Zelvine(ゼルヴィン)");
        LeaveThroughTheMenu(game, frame);
    }
    EXPECT_EQ(QDir(data).entryList({"match.txt.bad-*"}).size(), 1);
    EXPECT_EQ(QDir(data).entryList({"statistics.txt.bad-*"}).size(), 1);
}
