// The main window under a real X server, with and without a window manager
// putting its frame around it: the stored size, the minimum and the centring
// are those of the whole window, and it always fits the screen.
#include "XcbTestSupport.h"

#include "resources/ResourceIds.h"
#include "app/MainFrame.h"
#include "dialogs/ImageButton.h"
#include "dialogs/SuitDlg.h"
#include "engine/SettingsStore.h"
#include "resources/art/CardImages.h"

#include <QApplication>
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
        WaitUntil([&] { return frame->frameGeometry() == expected; });
        EXPECT_EQ(frame->frameGeometry(), expected);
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
    WaitUntil([&] { return frame->frameGeometry().size() == QSize(636, 480); });
    EXPECT_EQ(frame->frameGeometry().size(), QSize(636, 480));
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

TEST_F(WindowFrameTest, ClosedWhileMaximisedItOpensAgainOnTheScreen)
{
    ASSERT_NO_FATAL_FAILURE(Open());
    ExpectFrame(Centred({954, 600}));
    frame->showMaximized();
    if (TestHasWindowManager()) {
        ASSERT_TRUE(WaitUntil([&] { return frame->frameGeometry() == Area(); })) << "never maximised";
    }
    frame->close();
    EXPECT_TRUE(Area().contains(QRect(QPoint(0, 0), Stored()))) << Stored().width() << " x " << Stored().height();

    ASSERT_NO_FATAL_FAILURE(Open());
    ExpectFrame(Centred(Stored()));
    EXPECT_TRUE(Area().contains(frame->frameGeometry()));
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
