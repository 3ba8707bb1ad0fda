// Saves a picture of every dialog into the folder given, for the docs, in
// the language the program would choose (LANGUAGE=en for the English ones).
#include "dialogs/AboutDlg.h"
#include "dialogs/AnimationDlg.h"
#include "dialogs/PlayersSheet.h"
#include "dialogs/RulesSheet.h"
#include "dialogs/ScoreDlg.h"
#include "dialogs/StatsDlg.h"
#include "dialogs/SuitDlg.h"
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "dialogs/CardBackDlg.h"
#include "table/PaintResources.h"
#include "tests/support/FakeGame.h"
#include "translations/UiLanguage.h"

#include <QApplication>
#include <QDir>
#include <QTabWidget>
#include <QTest>

#include <cstdio>

namespace {

// Set in main before the first picture is taken, and read by Shoot for each path.
QString g_folder;

// The wait runs the event loop, so that pending layout and paint events are handled before the
// window is grabbed. A picture that cannot be written is reported on stderr, and the run goes on
// to the next one.
void Shoot(QWidget& w, const QString& name)
{
    w.show();
    QTest::qWait(50);
    const QString path = QDir(g_folder).filePath(name + ".png");
    if (!w.grab().save(path))
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
}

// Takes the whole sheet once for each tab. Tab indices start at 0 and file names at 1, so the
// first rules tab becomes rules1.png.
void ShootTabs(CPropertySheet& sheet, const QString& stem)
{
    for (int i = 0; i < sheet.Tabs()->count(); ++i) {
        sheet.Tabs()->setCurrentIndex(i);
        Shoot(sheet, stem + QString::number(i + 1));
    }
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The language has to be installed before the dialogs are built, so that they take their texts
    // from it.
    UiLanguage::Install(app);
    // QApplication has already removed the options Qt itself understands from argc and argv, so
    // only the folder may remain.
    if (argc != 2) {
        std::fprintf(stderr, "usage: shoot_dialogs <folder>\n");
        return 2;
    }
    g_folder = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(g_folder);

    CSuitDlg suit;
    Shoot(suit, "suit");

    // These objects are declared before the document that is given them, and so are destroyed
    // after it.
    CAppState state;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    CZelDoc doc(state, store, events, questions, clock, 1);
    doc.Seat(0).DealScore = {12, 0, 31, 7, 45, 3, 18, 0, 22, 9, 14, 40};
    doc.Seat(1).DealScore = {5, 27, 0, 16, 8, 33, 2, 11, 0, 19, 6, 25};
    doc.Seat(3).DealScore = {0, 9, 14, 21, 0, 4, 37, 8, 13, 0, 28, 3};
    doc.Seat(2).bActive = 0;
    CScoreDlg score(doc, 13);
    Shoot(score, "score");

    CStatistics record;
    const std::string table = CStatistics::TableKey(doc);
    // Remainders vary the totals without a random source, so each run records the same matches.
    // For m = 5 the human total is 150 + 65 - 15 = 200, which passes 0 as the last argument; for m
    // = 0 it is 150, which passes 3. Seat 2, made inactive above, has -1 in place of a total.
    for (int m = 0; m < 24; ++m) {
        const int human = 150 + (m * 37) % 120 - m * 3;
        const std::array<int, 4> totals{180 + (m * 53) % 90, 170 + (m * 29) % 110, -1, human};
        record.RecordMatch(table, static_cast<uint64_t>(m + 1), totals, human < 190 ? 3 : 0);
    }
    record.RecordMatch("2,2,2", 99, {120, 140, 160, 210}, 0);
    CStatsDlg stats(record, doc, 8);
    Shoot(stats, "stats");

    CSeatValueSet seats = CopySeatValues(doc.Seats);
    seats[0].Name = "あいうえおか";
    CPlayersSheet players(seats);
    ShootTabs(players, "players");

    CRulesSheet rules(0, 1);
    ShootTabs(rules, "rules");

    CAnimationDlg animation(8, 10);
    Shoot(animation, "animation");

    const CPaintResources light(3, 0x00FFFFFF);
    CCardBackDlg backsLight(light, 3);
    Shoot(backsLight, "card_backs_light");
    const CPaintResources dark(11, 0x00008000);
    CCardBackDlg backsDark(dark, 11);
    Shoot(backsDark, "card_backs_dark");

    CAboutDlg about;
    Shoot(about, "about");
    return 0;
}
