/*
 * Runs the program twice in one process: the first run changes options, a player's name and the
 * window's size, then exits by command, and the second must show the same values. The first
 * program is destroyed before the second is built, and between the two the file itself is read.
 */
#include "resources/ResourceIds.h"
#include "app/MainFrame.h"
#include "app/QtSettingsStore.h"
#include "app/ZelProgram.h"
#include "engine/ZelDoc.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

namespace {

QString SettingsFile()
{
    return QStandardPaths::writableLocation(QStandardPaths::ConfigLocation) + "/Tobrenn/Zelvine.conf";
}

std::unique_ptr<CZelProgram> StartProgram()
{
    auto program = std::make_unique<CZelProgram>(std::make_unique<CQtSettingsStore>(), 3);
    // EXPECT, since gtest's ASSERT macros cannot be used in a function that returns a value.
    EXPECT_TRUE(program->InitInstance());
    EXPECT_TRUE(QTest::qWaitForWindowExposed(program->Frame()));
    return program;
}

} // namespace

// Everything a run changes comes back at the next start, through the file
// in the user's configuration folder.
TEST(SettingsRoundTrip, ARunsChangesComeBackAtTheNextStart)
{
    // A file left by an earlier run would replace the defaults checked below, so the test needs a
    // fresh configuration folder.
    ASSERT_FALSE(QFile::exists(SettingsFile()));
    QSize outer; // the whole window, frame included
    {
        auto program = StartProgram();
        CAppState& app = program->State();
        EXPECT_EQ(app.Opt.ThinkingTime, 10); // first start: defaults
        program->OnCommand(ID_VIEW_SORT);
        program->OnCommand(ID_GAME_AUTOSTART);
        program->OnCommand(ID_VIEW_TOOLBAR);
        // The three colour bytes differ, so a swapped order would show.
        app.Opt.BkGndColor = 0x00336699;
        app.Opt.CustomColor[15] = 0x00ABCDEF;
        program->Doc()->Seat(2).Name = "みどり";
        program->Frame()->resize(720, 530);
        outer = program->Frame()->frameGeometry().size();
        program->OnCommand(ID_APP_EXIT);
        ASSERT_TRUE(program->Ended());
    }
    ASSERT_TRUE(QFile::exists(SettingsFile()));
    QSettings file(SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(file.value("View/WndWidth").toInt(), outer.width());
    // Seats count from 0 and the keys from 1: Seat(2) is Player3.
    EXPECT_EQ(file.value("Players/Player3").toString(), "みどり");

    auto program = StartProgram();
    const CSettingsRecord& opt = program->State().Opt;
    EXPECT_EQ(opt.bSort, 0);
    EXPECT_EQ(opt.bAutoStart, 1);
    EXPECT_EQ(opt.BkGndColor, 0x00336699u);
    EXPECT_EQ(opt.CustomColor[15], 0x00ABCDEFu);
    EXPECT_EQ(program->Doc()->Seat(2).Name, "みどり");
    // Storing the outer size but restoring it as the inner one would grow the window by its frame.
    EXPECT_EQ(program->Frame()->frameGeometry().size(), outer);
    EXPECT_FALSE(program->Frame()->ToolBar()->isVisible());
    program->Frame()->close();
}
