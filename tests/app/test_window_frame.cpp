// The main window under a real X server, with and without a window manager
// putting its frame around it: the stored size, the minimum and the centring
// are those of the whole window, and it always fits the screen.
#include "XcbTestSupport.h"

#include "resources/ResourceIds.h"
#include "app/HelpWindow.h"
#include "app/MainFrame.h"
#include "dialogs/ImageButton.h"
#include "dialogs/SuitDlg.h"
#include "engine/SettingsStore.h"
#include "resources/art/CardImages.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include <memory>
#include <optional>

namespace {

struct WindowFrameTest : ::testing::Test {
    CMemorySettings store;
    std::unique_ptr<CMainFrame> frame;

    void SetUp() override { SKIP_WITHOUT_X_SERVER(); }

    void Open()
    {
        frame = std::make_unique<CMainFrame>(store, QFontMetrics(QApplication::font()).averageCharWidth(),
                                             [](qreal scale) { return LoadImage(IDR_MAINFRAME, scale); }, new QWidget);
        frame->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get(), 30000))
            << "visible " << frame->isVisible() << " state " << int(frame->windowState()) << " at "
            << frame->geometry().x() << "," << frame->geometry().y() << " " << frame->width() << "x"
            << frame->height() << "\n"
            << (TestDisplay() ? TestDisplay()->WindowTree().toStdString() : std::string());
    }

    static QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }
    static QRect Centred(QSize outer)
    {
        const QRect area = Area();
        return QRect(area.left() + (area.width() - outer.width()) / 2,
                     area.top() + (area.height() - outer.height()) / 2, outer.width(), outer.height());
    }
    // Waits for the frame to come to rest where expected; it moves once
    // the window manager has told how wide its frame is.
    void ExpectFrame(const QRect& expected)
    {
        WaitUntil([&] { return frame->OuterGeometry() == expected; });
        EXPECT_EQ(frame->OuterGeometry(), expected);
        // With a manager the frame is real, without one there is none.
        EXPECT_EQ(frame->windowHandle()->frameMargins().isNull(), !TestHasWindowManager());
    }
    QSize Stored() { return QSize(store.ReadInt("View", "WndWidth", 0), store.ReadInt("View", "WndHeight", 0)); }
};

struct StoredSize {
    std::optional<int> width, height;
    QSize outer; // on the test's 1024 x 600 screen
};

} // namespace

TEST_F(WindowFrameTest, StoredSizeIsTheWholeWindowLimitedToTheScreenAndCentred)
{
    const StoredSize cases[] = {
        {{}, {}, {954, 600}},          // the default, no taller than the screen
        {5000, 5000, {1024, 600}},     // hand-edited: the whole screen, not more
        {{}, 5000, {954, 600}},
        {500, 300, {636, 480}},        // raised to the smallest
        {800, 560, {800, 560}},
    };
    ASSERT_EQ(Area().size(), kTestScreen);
    for (const StoredSize& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width.value_or(-1) << " x " << c.height.value_or(-1));
        store = CMemorySettings();
        if (c.width)
            store.WriteInt("View", "WndWidth", *c.width);
        if (c.height)
            store.WriteInt("View", "WndHeight", *c.height);
        ASSERT_NO_FATAL_FAILURE(Open());
        ExpectFrame(Centred(c.outer));
        frame.reset();
    }
}

TEST_F(WindowFrameTest, TheWholeWindowCannotBeMadeSmallerThanTheMinimum)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ExpectFrame(Centred({954, 600}));
    frame->resize(100, 100);
    WaitUntil([&] { return frame->OuterGeometry().size() == QSize(636, 480); });
    EXPECT_EQ(frame->OuterGeometry().size(), QSize(636, 480));
}

TEST_F(WindowFrameTest, ClosingStoresTheOuterSizeThatOpensTheSameAgain)
{
    store.WriteInt("View", "WndWidth", 800);
    store.WriteInt("View", "WndHeight", 560);
    ASSERT_NO_FATAL_FAILURE(Open());
    ExpectFrame(Centred({800, 560}));
    frame->close();
    EXPECT_EQ(Stored(), QSize(800, 560));

    ASSERT_NO_FATAL_FAILURE(Open());
    ExpectFrame(Centred({800, 560}));
}

// The stored size stays the normal one, however often the window opens
// and closes maximised, so that it comes back to it unmaximised.
TEST_F(WindowFrameTest, ClosedWhileMaximisedItOpensMaximisedAgainKeepingItsNormalSize)
{
    store.WriteInt("View", "WndWidth", 800);
    store.WriteInt("View", "WndHeight", 560);
    ASSERT_NO_FATAL_FAILURE(Open());
    ExpectFrame(Centred({800, 560}));
    frame->showMaximized();
    if (TestHasWindowManager()) {
        ASSERT_TRUE(WaitUntil([&] { return frame->OuterGeometry() == Area(); })) << "never maximised";
    }
    for (int start = 0; start < 2; ++start) {
        SCOPED_TRACE(start);
        frame->close();
        EXPECT_EQ(Stored(), QSize(800, 560));
        EXPECT_EQ(store.ReadInt("View", "bMaximized", -1), 1);
        ASSERT_NO_FATAL_FAILURE(Open());
        EXPECT_TRUE(frame->isMaximized());
        if (TestHasWindowManager()) {
            EXPECT_TRUE(WaitUntil([&] { return frame->OuterGeometry() == Area(); })) << "not maximised";
        }
    }

    frame->showNormal();
    ExpectFrame(Centred({800, 560}));
    frame->close();
    EXPECT_EQ(Stored(), QSize(800, 560));
    EXPECT_EQ(store.ReadInt("View", "bMaximized", -1), 0);
}

// Full screen covers the whole screen, frame and panels' room included,
// and goes back to the state it came from; it is not kept at the close.
TEST_F(WindowFrameTest, FullScreenFillsTheScreenAndGoesBackToTheStateBefore)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ExpectFrame(Centred({954, 600}));
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const bool maximised : {false, true}) {
        SCOPED_TRACE(maximised);
        if (maximised) {
            frame->showMaximized();
            if (TestHasWindowManager()) {
                ASSERT_TRUE(WaitUntil([&] { return frame->OuterGeometry() == Area(); })) << "never maximised";
            }
        }
        frame->ToggleFullScreen();
        EXPECT_TRUE(frame->isFullScreen());
        if (TestHasWindowManager()) {
            EXPECT_TRUE(WaitUntil([&] { return frame->geometry() == screen; }))
                << frame->geometry().width() << " x " << frame->geometry().height();
        }
        frame->ToggleFullScreen();
        EXPECT_FALSE(frame->isFullScreen());
        if (maximised && TestHasWindowManager()) {
            EXPECT_TRUE(WaitUntil([&] { return frame->OuterGeometry() == Area(); })) << "not maximised again";
        }
        EXPECT_EQ(frame->isMaximized(), maximised);
        if (!maximised)
            ExpectFrame(Centred({954, 600}));
    }
    frame->ToggleFullScreen();
    frame->close();
    EXPECT_EQ(Stored(), QSize(954, 600));
    EXPECT_EQ(store.ReadInt("View", "bMaximized", -1), 1);
}

// Minimising a modal dialog takes its owner along under openbox; the
// dialog comes back at once, and the owner with it.
TEST_F(WindowFrameTest, ASuitChooserTheWindowManagerMinimisesComesBackWithTheTable)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ExpectFrame(Centred({954, 600}));
    CSuitDlg chooser(frame.get());
    bool minimised = false;
    struct Watch : QObject {
        bool* seen;
        explicit Watch(bool* s) : seen(s) {}
        bool eventFilter(QObject* o, QEvent* e) override
        {
            if (e->type() == QEvent::WindowStateChange && static_cast<QWidget*>(o)->isMinimized())
                *seen = true;
            return false;
        }
    } watch(&minimised);
    chooser.installEventFilter(&watch);

    bool bothShown = false;
    QTimer::singleShot(0, [&] {
        const auto shown = [&] {
            return chooser.windowHandle() && chooser.windowHandle()->isExposed() && !frame->isMinimized()
                   && frame->windowHandle()->isExposed();
        };
        if (WaitUntil(shown)) {
            TestDisplay()->Run("xdotool", {"windowminimize", QString::number(chooser.winId())});
            QTest::qWait(500);
            bothShown = WaitUntil(shown);
        }
        chooser.Button(0)->click();
    });
    chooser.exec();
    EXPECT_EQ(minimised, TestHasWindowManager()) << "the window manager was to minimise it";
    EXPECT_TRUE(bothShown) << TestDisplay()->WindowTree().toStdString();
    EXPECT_EQ(chooser.ChosenSuit(), 3);
}

// The help asked for from a modal dialog opens over the game, in front of
// the dialog and usable while the dialog stays open.
TEST_F(WindowFrameTest, TheHelpOpensCentredOverTheGameInFrontOfTheDialogThatAskedForIt)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ExpectFrame(Centred({954, 600}));
    CHelpWindow help;
    QDialog dialog(frame.get());
    dialog.resize(300, 200);
    bool active = false, stackedAbove = false;
    QTimer::singleShot(0, [&] {
        if (WaitUntil([&] { return dialog.windowHandle() && dialog.windowHandle()->isExposed(); })) {
            help.ShowPage(QStringLiteral("index.html"), &dialog);
            active = WaitUntil([&] { return QApplication::activeWindow() == &help; }, 5000);
            const QString stacking = TestDisplay()->Run("xprop", {"-root", "_NET_CLIENT_LIST_STACKING"});
            const auto at = [&](QWidget& w) { return stacking.indexOf(QString::number(w.winId(), 16)); };
            stackedAbove = at(help) > at(dialog) && at(dialog) >= 0;
            EXPECT_LE((help.frameGeometry().center() - frame->OuterGeometry().center()).manhattanLength(), 40)
                << testing::PrintToString(help.frameGeometry()) << " over "
                << testing::PrintToString(frame->OuterGeometry());
        }
        dialog.reject();
    });
    dialog.exec();
    EXPECT_TRUE(active) << "the help did not take the focus from the dialog";
    if (TestHasWindowManager()) {
        EXPECT_TRUE(stackedAbove) << TestDisplay()->WindowTree().toStdString();
    }
}
