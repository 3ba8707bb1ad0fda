// The paste and the paste command's state against another program's
// clipboard on a virtual X server: a large picture served by xclip, and an
// owner that has stopped answering. Skipped when no X server or xclip.
#include "ProgramFixture.h"

#include "resources/ResourceIds.h"
#include "table/PaintResources.h"
#include "VirtualDisplay.h"

#include <QAction>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <csignal>

namespace {

bool g_haveX = false;

const QColor kGreen(10, 200, 30);
const QColor kRed(200, 0, 0);
const QColor kBlue(0, 0, 200);

// One picture on the clipboard, served by xclip from a file.
class CXclipOwner {
public:
    ~CXclipOwner()
    {
        if (m_owner.state() == QProcess::NotRunning)
            return;
        Resume();
        m_owner.kill();
        m_owner.waitForFinished();
    }
    // False when the owner did not come up within ten seconds.
    bool Serve(const QString& png)
    {
        m_owner.start(QStandardPaths::findExecutable("xclip"),
                      {"-quiet", "-selection", "clipboard", "-t", "image/png", "-i", png});
        if (!m_owner.waitForStarted())
            return false;
        // Asked from a process of its own, so this program's clipboard has
        // not seen the owner answer.
        QElapsedTimer waited;
        waited.start();
        while (waited.elapsed() < 10000) {
            QProcess targets;
            targets.start(QStandardPaths::findExecutable("xclip"), {"-o", "-selection", "clipboard", "-t", "TARGETS"});
            if (targets.waitForFinished(3000) && targets.readAllStandardOutput().contains("image/png"))
                return true;
        }
        return false;
    }
    void Stop() { ::kill(static_cast<pid_t>(m_owner.processId()), SIGSTOP); }
    void Resume() { ::kill(static_cast<pid_t>(m_owner.processId()), SIGCONT); }

private:
    QProcess m_owner;
};

struct ClipboardTest : ProgramFixture {
    QTemporaryDir dir;
    CXclipOwner owner;

    void SetUp() override
    {
        if (!g_haveX)
            GTEST_SKIP() << "no X server or xclip";
        ASSERT_TRUE(dir.isValid());
    }
    // A green picture with a red pixel at the last one the back keeps and
    // blue ones just outside it.
    QString WritePicture(QSize size)
    {
        QImage picture(size, QImage::Format_RGB32);
        picture.fill(kGreen);
        picture.setPixelColor(70, 95, kRed);
        picture.setPixelColor(71, 20, kBlue);
        picture.setPixelColor(20, 96, kBlue);
        const QString path = dir.filePath("picture.png");
        EXPECT_TRUE(picture.save(path, "PNG"));
        return path;
    }
    void StartWithBackEleven()
    {
        Start(7, [](CMemorySettings& s) { s.WriteInt("View", "CurBackID", kCustomBackId); });
    }
};

} // namespace

TEST_F(ClipboardTest, PastesTheCornerOfAPictureLargerThanQtDecodesByDefault)
{
    ASSERT_TRUE(owner.Serve(WritePicture({8000, 8000})));
    StartWithBackEleven();
    ASSERT_TRUE(Frame()->Action(ID_EDIT_PASTE)->isEnabled());

    program->OnCommand(ID_EDIT_PASTE);
    const QImage& back = program->Images().CustomBack();
    ASSERT_EQ(back.size(), QSize(71, 96));
    EXPECT_EQ(back.pixelColor(0, 0), kGreen);
    EXPECT_EQ(back.pixelColor(70, 95), kRed);
    EXPECT_EQ(back.pixelColor(70, 20), kGreen);
    EXPECT_EQ(back.pixelColor(20, 95), kGreen);
}

// Each question to a stopped owner goes unanswered for seconds; play asks
// none, however many events there are.
TEST_F(ClipboardTest, AnOwnerThatNeverAnswersDoesNotHoldUpPlay)
{
    ASSERT_TRUE(owner.Serve(WritePicture({100, 100})));
    owner.Stop();
    StartWithBackEleven();

    QElapsedTimer took;
    took.start();
    program->OnCommand(ID_GAME_START);
    for (int event = 0; event < 3; ++event)
        program->AfterEvent();
    QTest::mouseMove(View(), QPoint(100, 100));
    QTest::qWait(50);
    EXPECT_LT(took.elapsed(), 4000) << "the command states waited for the clipboard";
    EXPECT_EQ(App().bPlaying, 1);
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no X server.
    CVirtualDisplay display;
    g_haveX = !GTEST_FLAG_GET(list_tests) && !QStandardPaths::findExecutable("xclip").isEmpty() &&
              display.Start({1280, 900});
    if (g_haveX) {
        qputenv("DISPLAY", display.Name().toLatin1());
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
