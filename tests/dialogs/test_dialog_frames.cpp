// Every dialog's title bar: a close box only where the dialog has a way out
// besides its buttons, never a minimise or maximise button, and a dialog
// minimised or maximised all the same comes back as it was.
#include "DialogTestSupport.h"

#include "dialogs/AboutDlg.h"
#include "dialogs/AnimationDlg.h"
#include "dialogs/PlayersSheet.h"
#include "dialogs/RulesSheet.h"
#include "dialogs/ScoreDlg.h"
#include "dialogs/SuitDlg.h"
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "dialogs/CardBackDlg.h"
#include "table/PaintResources.h"
#include "tests/support/FakeGame.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Members are built in declaration order, so doc must stay below the objects its constructor
// takes.
struct DialogFrameTest : ::testing::Test {
    CAppState app;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    CZelDoc doc{app, store, events, questions, clock, 1};
    CPaintResources res{0, 0x00FFFFFFu};

    struct Case {
        const char* name;
        std::function<std::unique_ptr<QDialog>()> make;
        bool closeBox;
    };
    // A case holds a recipe, not a dialog: each call of make builds a fresh one. The lambdas that
    // use doc or res capture this, so the cases must not outlive the fixture.
    std::vector<Case> Dialogs()
    {
        return {
            {"suit", [] { return std::make_unique<CSuitDlg>(); }, false},
            {"score", [this] { return std::make_unique<CScoreDlg>(doc, 1); }, true},
            {"animation", [] { return std::make_unique<CAnimationDlg>(8, 10); }, true},
            {"about", [] { return std::make_unique<CAboutDlg>(); }, true},
            {"card back", [this] { return std::make_unique<CCardBackDlg>(res, 0); }, true},
            {"players", [this] { return std::make_unique<CPlayersSheet>(CopySeatValues(doc.Seats)); }, true},
            {"rules", [] { return std::make_unique<CRulesSheet>(0, 1); }, true},
        };
    }
};

// Polls up to 200 times with 5 ms of event processing in between, about a second in all, and tests
// once more at the end so that a change during the last wait still counts.
bool Waits(const std::function<bool()>& cond)
{
    for (int i = 0; i < 200 && !cond(); ++i)
        QTest::qWait(5);
    return cond();
}

} // namespace

TEST_F(DialogFrameTest, TitleBarWithACloseBoxOnlyWhereNeededAndNoMinimiseOrMaximise)
{
    for (const Case& c : Dialogs()) {
        SCOPED_TRACE(c.name);
        // The dialog is a temporary that dies at the end of this statement; only the copied flags
        // are used afterwards.
        const Qt::WindowFlags flags = c.make()->windowFlags();
        // The mask strips the hint bits and leaves the window type, which is then compared as a
        // whole.
        EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
        EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint)); // only the buttons asked for
        EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMinimizeButtonHint));
        EXPECT_FALSE(flags.testFlag(Qt::WindowMaximizeButtonHint));
        EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), c.closeBox);
    }
}

TEST_F(DialogFrameTest, MinimisedOrMaximisedAllTheSameItComesBackAsItWas)
{
    for (const Case& c : Dialogs()) {
        SCOPED_TRACE(c.name);
        const std::unique_ptr<QDialog> dlg = c.make();
        ASSERT_TRUE(ShowActive(*dlg));
        // Taken after showing, so this is the settled size the restored window has to match.
        const QSize size = dlg->size();
        for (Qt::WindowState refused : {Qt::WindowMinimized, Qt::WindowMaximized, Qt::WindowFullScreen}) {
            dlg->setWindowState(refused);
            // The state may come back through the event loop rather than inside setWindowState, so
            // it is waited for instead of being read at once.
            EXPECT_TRUE(Waits([&] { return dlg->windowState() == Qt::WindowNoState; })) << refused;
            EXPECT_TRUE(dlg->isVisible());
            EXPECT_EQ(dlg->size(), size);
        }
    }
}
