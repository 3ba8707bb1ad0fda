// Starts the real program under a virtual X server, in Japanese and in
// English, plays a whole deal with real mouse events, closes it from its
// menu and reads the settings file it wrote; takes the match up again at
// the next start; and opens it under a window manager on a small screen.
// Skipped when Xvfb or xdotool is not installed.
#include "VirtualDisplay.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QMargins>
#include <QPoint>
#include <QProcess>
#include <QRect>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <optional>

namespace {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 900;
constexpr int kStatusBarHeight = 22; // the status bar under the table
// A fresh machine's first start of a program can be slow.
constexpr int kFirstWindowTimeoutMs = 60000;

// What the program shows and stores in one language.
struct CLanguageCase {
    const char* name;
    std::map<QString, QString> env; // added to the program's environment
    const char* caption;
    const char* scoreTitle;
    const char* humanName; // the human's default name, stored at the end
    // One whole deal for each language: the others open the score table
    // with its key. The Japanese deals are played below, by the mouse
    // across starts and by the keys.
    bool wholeDeal;
};

const CLanguageCase kLanguages[] = {
    {"JapaneseUnderC", {{"LANG", "C"}}, "#1 - Zelvine(ゼルヴィン)", "得点", "わたし", false},
    {"JapaneseUnderJapanese", {{"LANG", "ja_JP.UTF-8"}}, "#1 - Zelvine(ゼルヴィン)", "得点", "わたし", false},
    {"EnglishFromLanguage", {{"LANG", "C"}, {"LANGUAGE", "en"}}, "#1 - Zelvine", "Score", "Me", true},
    {"EnglishFromLang", {{"LANG", "en_US.UTF-8"}}, "#1 - Zelvine", "Score", "Me", false},
};

void PrintTo(const CLanguageCase& language, std::ostream* out) { *out << language.name; }

struct EndToEndBase : ::testing::Test {
    CVirtualDisplay display;
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    QString xdotool = QStandardPaths::findExecutable("xdotool");

    void SetUp() override { StartDisplay(QSize(kScreenWidth, kScreenHeight)); }

    void StartDisplay(QSize screen)
    {
        if (xdotool.isEmpty() || !CVirtualDisplay::ServerInstalled())
            GTEST_SKIP() << "Xvfb or xdotool is not installed";
        ASSERT_TRUE(display.Start(screen)) << "the virtual X server did not start";
        ASSERT_TRUE(home.isValid());
        env.insert("DISPLAY", display.Name());
        env.insert("HOME", home.path());
        env.insert("XDG_CONFIG_HOME", home.path() + "/config");
        env.remove("XDG_DATA_HOME"); // the game's data folder, and so its lock, in the home of this test
        env.insert("QT_QPA_PLATFORM", "xcb");
        env.insert("ZELVINE_SEED", "5");
        // A sanitizer build of the program reports the desktop bus
        // library's own allocations at exit.
        env.insert("LSAN_OPTIONS", "suppressions=" LSAN_SUPPRESSIONS);
    }

    // The game's environment in one language; the tools keep the test's.
    QProcessEnvironment GameEnvironment(const std::map<QString, QString>& language) const
    {
        QProcessEnvironment gameEnv = env;
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
            gameEnv.remove(name);
        for (const auto& [name, value] : language)
            gameEnv.insert(name, value);
        return gameEnv;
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

    // Waits for the game's window; when it does not come, the failure
    // tells what the game wrote and which windows there were.
    std::optional<QString> WaitForGameWindow(QProcess& game)
    {
        std::optional<QString> window;
        QElapsedTimer waited;
        waited.start();
        // Waiting on the game, not sleeping, so that its end is seen as it
        // comes.
        while (!(window = FindWindow("Zelvine")) && waited.elapsed() < kFirstWindowTimeoutMs
               && !game.waitForFinished(50))
            ;
        if (!window) {
            ADD_FAILURE() << "the game window never appeared (" << waited.elapsed() << " ms, game "
                          << (game.state() == QProcess::Running
                                  ? std::string("running")
                                  : "ended with " + std::to_string(game.exitCode()) +
                                        (game.exitStatus() == QProcess::CrashExit ? ", crashed" : ""))
                          << ")\n"
                          << "standard error of the game:\n"
                          << QString::fromLocal8Bit(game.readAllStandardError()).right(4000).toStdString()
                          << "\nwindows on " << display.Name().toStdString() << ":\n"
                          << display.WindowTree().toStdString();
        }
        return window;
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

    // Where the window's client area lies on the screen. Under a window
    // manager xdotool counts the frame twice; xwininfo does not.
    QRect Geometry(const QString& window)
    {
        std::map<QString, int> v;
        for (const QString& line : display.Run("xwininfo", {"-id", window}).split('\n')) {
            const QString key = line.section(':', 0, 0).trimmed();
            v[key] = line.section(':', 1).trimmed().toInt();
        }
        return QRect(v["Absolute upper-left X"], v["Absolute upper-left Y"], v["Width"], v["Height"]);
    }

    void ClickAt(QPoint at, int button)
    {
        Tool({"mousemove", QString::number(at.x()), QString::number(at.y()), "click", QString::number(button)});
    }

    // Starts the game in one language and waits for its window.
    std::optional<QString> StartGame(QProcess& game, const std::map<QString, QString>& language)
    {
        game.setProcessEnvironment(GameEnvironment(language));
        game.start(ZELVINE_BINARY, {});
        if (!game.waitForStarted()) {
            ADD_FAILURE() << "the game did not start: " << qPrintable(game.errorString());
            return std::nullopt;
        }
        return WaitForGameWindow(game);
    }

    // Starts the deal with F2 and right-clicks the human's leftmost card
    // until the deal is scored, then closes the score table.
    void PlayTheDeal(const QRect& frame, const QString& scoreTitle)
    {
        FocusTheTable(frame);
        Tool({"key", "F2"});

        // A face-down card is always allowed, and presses on the computers'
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
        CloseTheScoreTable(*scores, scoreTitle);
    }

    // Before a deal: F9 opens the score table, which then closes.
    void ShowTheScores(const QRect& frame, const QString& scoreTitle)
    {
        FocusTheTable(frame);
        Tool({"key", "F9"});
        std::optional<QString> scores;
        QElapsedTimer waited;
        waited.start();
        while (!(scores = FindWindow(scoreTitle)) && waited.elapsed() < 5000)
            QThread::msleep(50);
        ASSERT_TRUE(scores) << "the score table did not open";
        CloseTheScoreTable(*scores, scoreTitle);
    }

    // A press on the bare table gives the window the keyboard.
    void FocusTheTable(const QRect& frame) { ClickAt(frame.topLeft() + QPoint(400, 300), 1); }

    void CloseTheScoreTable(const QString& window, const QString& scoreTitle)
    {
        const QRect table = Geometry(window);
        ClickAt(table.topLeft() + QPoint(5, 5), 1);
        Tool({"key", "Return"});
        QElapsedTimer waited;
        waited.start();
        while (FindWindow(scoreTitle) && waited.elapsed() < 5000)
            QThread::msleep(50);
        EXPECT_FALSE(FindWindow(scoreTitle)) << "the score table did not close";
    }

    void WriteSettings(const QByteArray& text)
    {
        QDir().mkpath(home.path() + "/config/Tobrenn");
        QFile conf(SettingsPath());
        ASSERT_TRUE(conf.open(QIODevice::WriteOnly));
        conf.write(text);
    }

    // The window manager's frame around a window: left, right, top, bottom.
    QMargins FrameExtents(const QString& window)
    {
        const QString line = display.Run("xprop", {"-id", window, "_NET_FRAME_EXTENTS"});
        const QStringList values = line.section('=', 1).split(',');
        if (values.size() != 4)
            return {};
        return QMargins(values[0].toInt(), values[2].toInt(), values[1].toInt(), values[3].toInt());
    }

    // The first menu, ゲーム(&G) or &Game, then its item ゲームの終了(&X)
    // or E&xit: the same letter in both languages.
    void ExitFromTheMenu(QProcess& game, const QRect& client)
    {
        ClickAt(client.topLeft() + QPoint(30, 8), 1);
        QThread::msleep(300);
        Tool({"key", "x"});
        ASSERT_TRUE(game.waitForFinished(10000)) << "the game did not end";
        const QString errors = QString::fromLocal8Bit(game.readAllStandardError()).right(4000);
        EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << errors.toStdString();
        EXPECT_EQ(game.exitCode(), 0) << errors.toStdString();
    }
};

struct EndToEnd : EndToEndBase, ::testing::WithParamInterface<CLanguageCase> {};

// Several runs of the program on one home folder.
struct EndToEndAcrossStarts : EndToEndBase {};

// The program played from the keyboard.
struct EndToEndWithKeys : EndToEndBase {};

// The small screen of a netbook, managed by openbox.
struct EndToEndUnderAWindowManager : EndToEndBase {
    void SetUp() override
    {
        StartDisplay(QSize(1024, 600));
        if (!IsSkipped() && !HasFatalFailure()) {
            ASSERT_TRUE(display.StartWindowManager()) << "openbox did not start";
        }
    }
};

} // namespace

TEST_P(EndToEnd, PlaysInItsLanguageAndStoresTheSettingsOnClosing)
{
    const CLanguageCase& language = GetParam();
    const QString scoreTitle = QString::fromUtf8(language.scoreTitle);
    // Fast computer seats and no glides, so that the deal takes seconds.
    ASSERT_NO_FATAL_FAILURE(WriteSettings("[View]\nThinkingTime=1\nAnimationSpeed=0\n"));

    QProcess game;
    const std::optional<QString> window = StartGame(game, language.env);
    ASSERT_TRUE(window);
    EXPECT_EQ(Tool({"getwindowname", *window}).value_or(""), QString::fromUtf8(language.caption));
    const QRect frame = Geometry(*window);
    ASSERT_EQ(frame.size(), QSize(954, 720));
    // The window is centred; the view fills its width above the status bar.
    EXPECT_EQ(frame.topLeft(), QPoint((kScreenWidth - 954) / 2, (kScreenHeight - 720) / 2));

    if (language.wholeDeal) {
        ASSERT_NO_FATAL_FAILURE(PlayTheDeal(frame, scoreTitle));
    } else {
        ASSERT_NO_FATAL_FAILURE(ShowTheScores(frame, scoreTitle));
    }
    ASSERT_NO_FATAL_FAILURE(ExitFromTheMenu(game, frame));

    QSettings stored(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("View/WndWidth").toInt(), 954);
    EXPECT_EQ(stored.value("View/WndHeight").toInt(), 720);
    EXPECT_EQ(stored.value("View/ThinkingTime").toInt(), 1);
    EXPECT_EQ(stored.value("Players/Player4").toString(), QString::fromUtf8(language.humanName));
    EXPECT_FALSE(stored.value("Bars/State").toString().isEmpty());
}

// The keyboard alone, from the start: F2, then Down puts the selected card
// face down on every turn of the human's until the deal is scored.
TEST_F(EndToEndWithKeys, PlaysAWholeDealWithTheDownKeyAlone)
{
    ASSERT_NO_FATAL_FAILURE(WriteSettings("[View]\nThinkingTime=1\nAnimationSpeed=0\n"));
    QProcess game;
    const std::optional<QString> window = StartGame(game, {{"LANG", "C"}});
    ASSERT_TRUE(window);
    const QRect frame = Geometry(*window);

    Tool({"key", "--window", *window, "F2"});
    std::optional<QString> scores;
    for (int press = 0; press < 400 && !scores; ++press) {
        Tool({"key", "Down"});
        QThread::msleep(100);
        scores = FindWindow("得点");
    }
    ASSERT_TRUE(scores) << "the deal never ended";
    Tool({"key", "Return"});
    QElapsedTimer waited;
    waited.start();
    while (FindWindow("得点") && waited.elapsed() < 5000)
        QThread::msleep(50);
    EXPECT_FALSE(FindWindow("得点")) << "the score table did not close with Return";
    ASSERT_NO_FATAL_FAILURE(ExitFromTheMenu(game, frame));
}

// The match survives the end of the program: the second deal comes back.
// With the kept files damaged the game starts a fresh match, and keeps
// them aside.
TEST_F(EndToEndAcrossStarts, TheMatchComesBackAfterLeavingAndAFreshOneWhenItsFileIsDamaged)
{
    ASSERT_NO_FATAL_FAILURE(WriteSettings("[View]\nThinkingTime=1\nAnimationSpeed=0\n"));
    const std::map<QString, QString> japanese{{"LANG", "C"}};
    // Starts the game, checks its caption, plays a deal when asked and
    // leaves through the menu.
    const auto session = [&](const char* caption, bool playADeal) {
        QProcess game;
        const std::optional<QString> window = StartGame(game, japanese);
        ASSERT_TRUE(window);
        EXPECT_EQ(Tool({"getwindowname", *window}).value_or(""), QString::fromUtf8(caption));
        const QRect frame = Geometry(*window);
        if (playADeal) {
            ASSERT_NO_FATAL_FAILURE(PlayTheDeal(frame, QStringLiteral("得点")));
        }
        ASSERT_NO_FATAL_FAILURE(ExitFromTheMenu(game, frame));
    };

    ASSERT_NO_FATAL_FAILURE(session("#1 - Zelvine(ゼルヴィン)", true));
    const QString data = home.path() + "/.local/share/Tobrenn/Zelvine";
    ASSERT_TRUE(QFile::exists(data + "/match.txt"));
    ASSERT_NO_FATAL_FAILURE(session("#2 - Zelvine(ゼルヴィン)", false));

    for (const QString name : {"match.txt", "statistics.txt"}) {
        QFile file(data + "/" + name);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        file.resize(file.size() / 2);
    }
    ASSERT_NO_FATAL_FAILURE(session("#1 - Zelvine(ゼルヴィン)", false));
    EXPECT_EQ(QDir(data).entryList({"match.txt.bad-*"}).size(), 1);
    EXPECT_EQ(QDir(data).entryList({"statistics.txt.bad-*"}).size(), 1);
}

// A hand-edited height far beyond the screen: the whole window, frame
// included, opens on the screen, centred, and closing stores that size.
TEST_F(EndToEndUnderAWindowManager, TheWholeWindowFitsASmallScreen)
{
    ASSERT_NO_FATAL_FAILURE(WriteSettings("[View]\nWndHeight=5000\n"));
    QProcess game;
    game.setProcessEnvironment(GameEnvironment({{"LANG", "C"}}));
    game.start(ZELVINE_BINARY, {});
    ASSERT_TRUE(game.waitForStarted()) << qPrintable(game.errorString());
    const std::optional<QString> window = WaitForGameWindow(game);
    ASSERT_TRUE(window);

    const QRect expected((1024 - 954) / 2, 0, 954, 600);
    QRect client, outer;
    QElapsedTimer waited;
    waited.start();
    do {
        QThread::msleep(50);
        client = Geometry(*window);
        outer = client.marginsAdded(FrameExtents(*window));
    } while (outer != expected && waited.elapsed() < 5000);
    EXPECT_FALSE(FrameExtents(*window).isNull()) << "openbox put no frame around the window";
    EXPECT_EQ(outer, expected) << outer.width() << " x " << outer.height() << " at " << outer.left() << ", "
                               << outer.top();

    ASSERT_NO_FATAL_FAILURE(ExitFromTheMenu(game, client));
    QSettings stored(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("View/WndWidth").toInt(), 954);
    EXPECT_EQ(stored.value("View/WndHeight").toInt(), 600);
}

INSTANTIATE_TEST_SUITE_P(Languages, EndToEnd, ::testing::ValuesIn(kLanguages),
                         [](const auto& info) { return std::string(info.param.name); });

// A window closed maximised opens maximised; F11 fills the screen and
// brings the window back, and Ctrl+Q ends the game, which keeps the normal
// size beside the maximised state.
TEST_F(EndToEndUnderAWindowManager, OpensMaximisedTogglesFullScreenWithF11AndEndsWithCtrlQ)
{
    ASSERT_NO_FATAL_FAILURE(WriteSettings("[View]\nWndWidth=800\nWndHeight=500\nbMaximized=1\n"));
    QProcess game;
    game.setProcessEnvironment(GameEnvironment({{"LANG", "C"}}));
    game.start(ZELVINE_BINARY, {});
    ASSERT_TRUE(game.waitForStarted()) << qPrintable(game.errorString());
    const std::optional<QString> window = WaitForGameWindow(game);
    ASSERT_TRUE(window);
    const auto states = [&] { return display.Run("xprop", {"-id", *window, "_NET_WM_STATE"}); };
    const auto waitFor = [&](const std::function<bool()>& done) {
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 5000)
            QThread::msleep(50);
        return done();
    };
    const auto maximised = [&] {
        return states().contains("_NET_WM_STATE_MAXIMIZED_VERT") && states().contains("_NET_WM_STATE_MAXIMIZED_HORZ")
               && Geometry(*window).marginsAdded(FrameExtents(*window)) == QRect(0, 0, 1024, 600);
    };
    EXPECT_TRUE(waitFor(maximised)) << states().toStdString();

    ClickAt(Geometry(*window).topLeft() + QPoint(300, 200), 1);
    Tool({"key", "F11"});
    EXPECT_TRUE(waitFor([&] {
        return states().contains("_NET_WM_STATE_FULLSCREEN") && Geometry(*window) == QRect(0, 0, 1024, 600);
    })) << states().toStdString();
    Tool({"key", "F11"});
    EXPECT_TRUE(waitFor([&] { return !states().contains("_NET_WM_STATE_FULLSCREEN") && maximised(); }))
        << states().toStdString();

    Tool({"key", "ctrl+q"});
    ASSERT_TRUE(game.waitForFinished(10000)) << "Ctrl+Q did not end the game";
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0);
    QSettings stored(SettingsPath(), QSettings::IniFormat);
    EXPECT_EQ(stored.value("View/WndWidth").toInt(), 800);
    EXPECT_EQ(stored.value("View/WndHeight").toInt(), 500);
    EXPECT_EQ(stored.value("View/bMaximized").toInt(), 1);
}
