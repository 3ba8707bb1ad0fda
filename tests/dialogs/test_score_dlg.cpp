/*
 * Checks the score dialog in two forms: the labels seen on screen and the table a screen reader
 * finds. Tests put deal scores straight into the document's seats and then build the dialog with
 * the number of the deal in progress, which decides how many deals are listed. The dialog is built
 * after the scores are set, and its texts are read without showing it, except where closing is
 * tested.
 */
#include "AccessibleTableReading.h"
#include "DialogTestSupport.h"

#include "dialogs/ScoreDlg.h"
#include "dialogs/TemplateBuilder.h"
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "tests/support/FakeGame.h"
#include "resources/dialogs/ControlIds.h"

#include <QLabel>

#include <gtest/gtest.h>

namespace {

struct ScoreDlgTest : ::testing::Test {
    CAppState app;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    CZelDoc doc{app, store, events, questions, clock, 1};

    // Control ids run on by seat, so a base id plus the seat number finds that seat's label.
    static QString Text(QWidget& dlg, int id) { return FindControl<QLabel>(&dlg, id)->text(); }
    // Names, scores and totals of seat i.
    static std::array<QString, 3> Column(QWidget& dlg, int seat)
    {
        return {Text(dlg, IDC_NAME0 + seat), Text(dlg, IDC_SCORES0 + seat), Text(dlg, IDC_TOTAL0 + seat)};
    }
};

} // namespace

TEST_F(ScoreDlgTest, DuringTheFirstDealColumnsAreEmptyAndTotalsZero)
{
    CScoreDlg dlg(doc, 1);
    for (int seat = 0; seat < 4; ++seat)
        EXPECT_EQ(Column(dlg, seat), (std::array<QString, 3>{QString::fromStdString(doc.Seat(seat).Name), "", "0"}));
    EXPECT_EQ(dlg.windowTitle(), "得点");
}

TEST_F(ScoreDlgTest, OneLinePerFinishedDealAndTheMatchTotal)
{
    // Only three lines are listed, but the total takes in the fourth score as well: 3 + 0 + 17 + 9
    // = 29.
    doc.Seat(0).DealScore = {3, 0, 17, 9};
    doc.Seat(3).DealScore = {10, 20, 30, 40};
    CScoreDlg dlg(doc, 4); // deal 4 in progress: deals 1 to 3 are shown
    EXPECT_EQ(Text(dlg, IDC_SCORES0), "3\n0\n17\n");
    EXPECT_EQ(Text(dlg, IDC_SCORES0 + 3), "10\n20\n30\n");
    EXPECT_EQ(Text(dlg, IDC_TOTAL0), "29");
    EXPECT_EQ(Text(dlg, IDC_TOTAL0 + 3), "100");
}

TEST_F(ScoreDlgTest, AfterTheTwelfthDealTwelveLinesShowInFull)
{
    doc.Seat(1).DealScore.fill(7);
    // 13 stands for a match whose twelve deals are over, so all twelve lines appear and the total
    // is 12 x 7 = 84.
    CScoreDlg dlg(doc, 13);
    EXPECT_EQ(Text(dlg, IDC_SCORES0 + 1), QString("7\n").repeated(12));
    EXPECT_EQ(Text(dlg, IDC_TOTAL0 + 1), "84");
    auto* column = FindControl<QLabel>(&dlg, IDC_SCORES0 + 1);
    // Guards against clipping: twelve text lines must fit in the label, and the label must end
    // above the totals.
    EXPECT_GE(column->height(), 12 * column->fontMetrics().lineSpacing());
    EXPECT_LE(column->geometry().bottom(), FindControl<QLabel>(&dlg, IDC_TOTAL0 + 1)->y());
}

TEST_F(ScoreDlgTest, ASeatSittingOutLeavesItsColumnBlank)
{
    doc.Seat(2).bActive = 0;
    // The scores are set on purpose, to show that an inactive seat stays blank even when it has
    // some.
    doc.Seat(2).DealScore = {5, 5};
    CScoreDlg dlg(doc, 3);
    EXPECT_EQ(Column(dlg, 2), (std::array<QString, 3>{"", "", ""}));
    EXPECT_EQ(Text(dlg, IDC_NAME0 + 3), QString::fromStdString(doc.Seat(3).Name)); // no gap closed
}

TEST_F(ScoreDlgTest, NamesArePlainTextRightAligned)
{
    doc.Seat(0).Name = "<b>x</b>";
    CScoreDlg dlg(doc, 1);
    auto* name = FindControl<QLabel>(&dlg, IDC_NAME0);
    EXPECT_EQ(name->text(), "<b>x</b>");
    // QLabel's default format guesses, and would draw this name as bold text; the plain format
    // must be set explicitly.
    EXPECT_EQ(name->textFormat(), Qt::PlainText);
    // This relies on the ids from IDC_NAME0 to IDC_TOTAL0 + 3 forming an unbroken run of labels.
    for (int id = IDC_NAME0; id <= IDC_TOTAL0 + 3; ++id)
        EXPECT_TRUE(FindControl<QLabel>(&dlg, id)->alignment().testFlag(Qt::AlignRight)) << id;
}

TEST_F(ScoreDlgTest, OkAndEscapeCloseIt)
{
    for (bool useOk : {true, false}) {
        CScoreDlg dlg(doc, 1);
        ASSERT_TRUE(ShowActive(dlg));
        if (useOk)
            QTest::mouseClick(FindControlWidget(&dlg, 1), Qt::LeftButton);
        else
            QTest::keyClick(&dlg, Qt::Key_Escape);
        EXPECT_FALSE(dlg.isVisible());
    }
}

// A reader finds a table: a column a seat that takes part, under its
// name, a row a finished deal, then the totals; and the texts nowhere else.
TEST_F(ScoreDlgTest, ReadAsATableOfSeatsByDealWithTheTotalsLast)
{
    // The third score belongs to the deal in progress: it gets no row but counts in the total, 3 +
    // 0 + 17 = 20.
    doc.Seat(0).DealScore = {3, 0, 17};
    doc.Seat(3).DealScore = {10, 20, 30};
    doc.Seat(2).bActive = 0;
    CScoreDlg dlg(doc, 3); // deals 1 and 2 finished
    const QString a = QString::fromStdString(doc.Seat(0).Name), b = QString::fromStdString(doc.Seat(1).Name),
                  d = QString::fromStdString(doc.Seat(3).Name);
    const ReadTable read = ReadAccessibleTable(&dlg);
    // Here the inactive seat is dropped and the columns close up, while on the screen its place
    // stays empty.
    EXPECT_EQ(read.columns, (std::vector<QString>{a, b, d}));
    EXPECT_EQ(read.rows, (std::vector<QString>{"1回目", "2回目", "合計"}));
    EXPECT_EQ(read.cells, (std::vector<std::vector<QString>>{{"3", "0", "10"}, {"0", "0", "20"}, {"20", "0", "60"}}));
    std::vector<int> labels;
    for (int id = IDC_NAME0; id <= IDC_TOTAL0 + 3; ++id)
        labels.push_back(id);
    // The same texts must not also be offered as loose labels, or a reader would say them twice.
    EXPECT_FALSE(LabelsOutsideTheTable(&dlg, labels));
    // On opening a reader says the last deal and the totals.
    EXPECT_EQ(dlg.accessibleDescription(),
              QString("2回目: %1 0点、%2 0点、%3 20点。合計: %1 20点、%2 0点、%3 60点").arg(a, b, d));
}

TEST_F(ScoreDlgTest, DuringTheFirstDealTheTableHasOnlyTheTotals)
{
    CScoreDlg dlg(doc, 1);
    const ReadTable read = ReadAccessibleTable(&dlg);
    EXPECT_EQ(read.rows, std::vector<QString>{"合計"});
    // Four columns, since every seat takes part here, and the single row of totals.
    EXPECT_EQ(read.cells, (std::vector<std::vector<QString>>{{"0", "0", "0", "0"}}));
    EXPECT_TRUE(dlg.accessibleDescription().startsWith("合計: ")) << dlg.accessibleDescription().toStdString();
}
