// Starts the real program under a virtual X server, in Japanese and in
// English, plays a whole deal with real mouse events, closes it from its
// menu and reads the settings file it wrote. Skipped when no X server can
// be started.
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
#include <ostream>

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 900;
constexpr int kStatusBarHeight = 22; // the status bar under the table

class CVirtualDisplay {
public:
    // Tries display numbers until an X server comes up; false when none.
    bool Start()
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            return false;
        for (int n = 87; n < 100; ++n) {
            if (QFile::exists(QString("/tmp/.X%1-lock").arg(n)))
                continue;
            m_server.start(xvfb, {QString(":%1").arg(n), "-screen", "0",
                                  QString("%1x%2x24").arg(kScreenWidth).arg(kScreenHeight), "-nolisten", "tcp"});
            for (int wait = 0; wait < 60 && m_server.state() != QProcess::NotRunning; ++wait) {
                // Another test may have taken the number a moment earlier:
                // the display is ours only when the lock names our server.
                if (QFile::exists(QString("/tmp/.X11-unix/X%1").arg(n)) && LockedBy(n) == m_server.processId()) {
                    m_display = QString(":%1").arg(n);
                    return true;
                }
                QThread::msleep(50);
            }
            m_server.kill();
            m_server.waitForFinished();
        }
        return false;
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
    static qint64 LockedBy(int n)
    {
        QFile lock(QString("/tmp/.X%1-lock").arg(n));
        return lock.open(QIODevice::ReadOnly) ? lock.readAll().trimmed().toLongLong() : -1;
    }

    QProcess m_server;
    QString m_display;
};

// What the program shows and stores in one language.
struct CLanguageCase {
    const char* name;
    std::map<QString, QString> env; // added to the program's environment
    const char* caption;
    const char* scoreTitle;
    const char* humanName; // the human's default name, stored at the end
};

const CLanguageCase kLanguages[] = {
    {"JapaneseUnderC", {{"LANG", "C"}}, "#1 - Zelvine(ゼルヴィン)", "得点", "わたし"},
    {"JapaneseUnderJapanese", {{"LANG", "ja_JP.UTF-8"}}, "#1 - Zelvine(ゼルヴィン)", "得点", "わたし"},
    {"EnglishFromLanguage", {{"LANG", "C"}, {"LANGUAGE", "en"}}, "#1 - Zelvine", "Score", "Me"},
    {"EnglishFromLang", {{"LANG", "en_US.UTF-8"}}, "#1 - Zelvine", "Score", "Me"},
};

void PrintTo(const CLanguageCase& language, std::ostream* out) { *out << language.name; }

struct EndToEnd : ::testing::TestWithParam<CLanguageCase> {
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

    // The first visible window whose title contains name. The titles are
    // compared here, not by xdotool's search: a program under LANG=C gives
    // its windows their UTF-8 title only, which that search does not read.
    std::optional<QString> FindWindow(const QString& name)
    {
        auto found = Tool({"search", "--onlyvisible", "--name", "."});
        if (!found || found->isEmpty())
            return std::nullopt;
        for (const QString& window : found->split('\n')) {
            if (Tool({"getwindowname", window}).value_or("").contains(name))
                return window;
        }
        return std::nullopt;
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
};

} // namespace

TEST_P(EndToEnd, PlaysAWholeDealWithTheMouseAndStoresTheSettingsOnClosing)
{
    const CLanguageCase& language = GetParam();
    const QString scoreTitle = QString::fromUtf8(language.scoreTitle);
    // Fast computer seats and no glides, so that the deal takes seconds.
    QDir().mkpath(home.path() + "/config/Tobrenn");
    {
        QFile conf(SettingsPath());
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write("[View]\nThinkingTime=1\nAnimationSpeed=0\n");
    }

    // Only the game runs in the language: xdotool matches the Japanese
    // titles in a UTF-8 locale.
    QProcessEnvironment gameEnv = env;
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        gameEnv.remove(name);
    for (const auto& [name, value] : language.env)
        gameEnv.insert(name, value);
    QProcess game;
    game.setProcessEnvironment(gameEnv);
    game.start(ZELVINE_BINARY, {});
    ASSERT_TRUE(game.waitForStarted());

    std::optional<QString> window;
    QElapsedTimer waited;
    waited.start();
    while (!(window = FindWindow("Zelvine")) && waited.elapsed() < 15000)
        QThread::msleep(50);
    ASSERT_TRUE(window) << "the game window never appeared";
    EXPECT_EQ(Tool({"getwindowname", *window}).value_or(""), QString::fromUtf8(language.caption));
    const QRect frame = Geometry(*window);
    ASSERT_EQ(frame.size(), QSize(954, 720));
    // The window is centred; the view fills its width above the status bar.
    EXPECT_EQ(frame.topLeft(), QPoint((kScreenWidth - 954) / 2, (kScreenHeight - 720) / 2));

    // Focus the window with a press on the bare table, then start with F2.
    ClickAt(frame.topLeft() + QPoint(400, 300), 1);
    Tool({"key", "F2"});

    // Right-click the human's leftmost card until the deal is scored: a
    // face-down card is always allowed, and presses on the computers'
    // turns are ignored.
    const QPoint firstCard(frame.left() + (frame.width() - 240) / 2 + 10,
                           frame.bottom() + 1 - kStatusBarHeight - 82);
    std::optional<QString> scores;
    for (int press = 0; press < 400 && !scores; ++press) {
        ClickAt(firstCard, 3);
        QThread::msleep(100);
        scores = FindWindow(scoreTitle);
    }
    ASSERT_TRUE(scores) << "the deal never ended";

    const QRect table = Geometry(*scores);
    ClickAt(table.topLeft() + QPoint(5, 5), 1);
    Tool({"key", "Return"});
    waited.restart();
    while (FindWindow(scoreTitle) && waited.elapsed() < 5000)
        QThread::msleep(50);
    EXPECT_FALSE(FindWindow(scoreTitle)) << "the score table did not close";

    // The first menu, ゲーム(&G) or &Game, then its item ゲームの終了(&X)
    // or E&xit: the same letter in both languages.
    ClickAt(frame.topLeft() + QPoint(30, 8), 1);
    QThread::msleep(300);
    Tool({"key", "x"});
    ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end";
    const QString errors = QString::fromLocal8Bit(game.readAllStandardError()).right(4000);
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << errors.toStdString();
    EXPECT_EQ(game.exitCode(), 0) << errors.toStdString();

    QSettings stored(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("View/WndWidth").toInt(), 954);
    EXPECT_EQ(stored.value("View/WndHeight").toInt(), 720);
    EXPECT_EQ(stored.value("View/ThinkingTime").toInt(), 1);
    EXPECT_EQ(stored.value("Players/Player4").toString(), QString::fromUtf8(language.humanName));
    EXPECT_FALSE(stored.value("Bars/State").toString().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Languages, EndToEnd, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });
