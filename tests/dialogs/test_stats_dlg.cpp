/*
 * Checks the statistics dialog, which sets the record of the current table of opponents beside the
 * record over all tables. The fixture writes settings, builds the document from them and records
 * three matches, two under this table's key and one under another. Tests read the labels, the
 * screen reader's table and the statistics the dialog holds. Language changes act on the whole
 * application, so a test that makes one puts the native language back.
 */
#include "AccessibleTableReading.h"
#include "dialogs/StatsDlg.h"
#include "dialogs/TemplateBuilder.h"
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "tests/support/FakeGame.h"
#include "translations/UiLanguage.h"
#include "resources/dialogs/ControlIds.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

struct StatsDlgTest : ::testing::Test {
    CAppState app;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    std::unique_ptr<CZelDoc> doc;
    CStatistics stats;

    StatsDlgTest()
    {
        // The settings are written before the document is built, because it takes its seats from
        // them; that is why doc is a pointer filled in here. Seat 1 gets skill 2 and seat 3 sits
        // out.
        store.WriteInt("Players", "Skill1", 2);
        store.WriteInt("Players", "Active3", 0);
        doc = std::make_unique<CZelDoc>(app, store, events, questions, clock, 1);
        const std::string table = CStatistics::TableKey(*doc);
        // The human's score comes last and the winning seat is the final argument. A seat that
        // sits out has -1. The human wins with 80, loses with 95, then wins with 60 at another
        // table.
        stats.RecordMatch(table, 1, {100, 90, -1, 80}, kHumanSeat);
        stats.RecordMatch(table, 2, {100, 90, -1, 95}, 1);
        stats.RecordMatch("0,0,0", 3, {100, 90, 70, 60}, kHumanSeat);
    }
    static QString Text(QWidget& dlg, int id) { return FindControl<QLabel>(&dlg, id)->text(); }
    // The seven rows of one column: IDC_TABLE_VALUE0.. this table, IDC_OVERALL_VALUE0.. overall.
    static std::vector<QString> Column(QWidget& dlg, int first)
    {
        std::vector<QString> rows;
        for (int i = 0; i < 7; ++i)
            rows.push_back(Text(dlg, first + i));
        return rows;
    }
    // Answers the question the reset asks.
    static void Answer(QMessageBox::StandardButton button)
    {
        // The timer fires once events are processed, which happens inside the message box's own
        // loop. Answer must therefore be called before the click that opens the box, as that click
        // does not return until the box is closed.
        QTimer::singleShot(0, [button] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                box->button(button)->click();
        });
    }
};

} // namespace

TEST_F(StatsDlgTest, ShowsThisTableBesideAllTables)
{
    CStatsDlg dlg(stats, *doc, 1);
    EXPECT_EQ(Text(dlg, IDC_TABLE), "左側 名人・向かい側 入門・右側 休み");
    // The best score is the lowest, 80 of 80 and 95; the average is 175 / 2 = 87.5. The later
    // match was lost, so the current streak is 0 and the longest 1.
    EXPECT_EQ(Column(dlg, IDC_TABLE_VALUE0), (std::vector<QString>{"2", "1", "24", "80", "87.5", "0", "1"}));
    // The third match adds a win with 60: the average becomes 235 / 3 = 78.3, and the current
    // streak is 1 again.
    EXPECT_EQ(Column(dlg, IDC_OVERALL_VALUE0), (std::vector<QString>{"3", "2", "36", "60", "78.3", "1", "1"}));
}

// Every level has its name; the texts after the levels' names are not.
TEST_F(StatsDlgTest, TheFourthLevelIsNamedAndALaterOneNumbered)
{
    doc->Seat(1).Skill = kMasterSkill;
    CStatsDlg master(stats, *doc, 1);
    EXPECT_EQ(Text(master, IDC_TABLE), "左側 名人・向かい側 達人・右側 休み");
    // A level beyond the named ones is shown as its number, here 5, rather than borrowing some
    // unrelated text.
    doc->Seat(1).Skill = kMasterSkill + 2;
    CStatsDlg later(stats, *doc, 1);
    EXPECT_EQ(Text(later, IDC_TABLE), "左側 名人・向かい側 5・右側 休み");
}

TEST_F(StatsDlgTest, TheTableIsDescribedInEnglishWithEnglishSeparators)
{
    UiLanguage::Use(*qApp, QStringLiteral("en"));
    CStatsDlg dlg(stats, *doc, 1);
    // Put back before the check; the dialog keeps the English text it was built with.
    UiLanguage::Use(*qApp, QString::fromLatin1(UiLanguage::kNative));
    EXPECT_EQ(Text(dlg, IDC_TABLE), "Left Expert, Across Beginner, Right sits out");
}

TEST_F(StatsDlgTest, ResetAsksFirstAndClearsOnlyOnYes)
{
    CStatsDlg dlg(stats, *doc, 1);
    auto* reset = FindControl<QPushButton>(&dlg, IDC_RESET);
    ASSERT_TRUE(reset);
    // No comes first, so the same dialog can show that nothing was lost before Yes clears it.
    Answer(QMessageBox::No);
    reset->click();
    EXPECT_FALSE(dlg.Cleared());
    EXPECT_EQ(dlg.Statistics(), stats);
    Answer(QMessageBox::Yes);
    reset->click();
    EXPECT_TRUE(dlg.Cleared());
    EXPECT_EQ(dlg.Statistics().Overall().matches, 0u);
    // With no matches there is no best or average score, so those two rows show a dash and not 0.
    EXPECT_EQ(Column(dlg, IDC_OVERALL_VALUE0), (std::vector<QString>{"0", "0", "0", "-", "-", "0", "0"}));
    EXPECT_EQ(ReadAccessibleTable(&dlg).cells[3], (std::vector<QString>{"-", "-"})); // the reader's table too
}

// A reader finds the record as a table, the rows and columns headed by
// the labels that head them on the screen, the values as shown.
TEST_F(StatsDlgTest, ReadAsATableWithTheRecordsHeadings)
{
    CStatsDlg dlg(stats, *doc, 1);
    const ReadTable read = ReadAccessibleTable(&dlg);
    EXPECT_EQ(read.columns, (std::vector<QString>{"この卓", "全体"}));
    EXPECT_EQ(read.rows, (std::vector<QString>{"対戦数", "勝ち", "ディール数", "最高得点", "平均得点", "連勝中", "最長連勝"}));
    // An ASSERT, because the loop below indexes these rows.
    ASSERT_EQ(read.cells.size(), 7u);
    for (int row = 0; row < 7; ++row)
        EXPECT_EQ(read.cells[row], (std::vector<QString>{Column(dlg, IDC_TABLE_VALUE0)[row], Column(dlg, IDC_OVERALL_VALUE0)[row]})) << row;
    std::vector<int> values;
    for (int row = 0; row < 7; ++row)
        values.insert(values.end(), {IDC_TABLE_VALUE0 + row, IDC_OVERALL_VALUE0 + row});
    EXPECT_FALSE(LabelsOutsideTheTable(&dlg, values));
}

// The longest table of opponents, three seats at the middle level, is
// described whole in each language, however many lines it takes.
TEST(StatsDlgLanguages, TheTableIsDescribedWholeInEveryLanguage)
{
    CAppState app;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    // Seats 1 to 3 are the opponents; skill 1 is the middle level.
    for (int seat = 1; seat <= 3; ++seat)
        store.WriteInt("Players", "Skill" + std::to_string(seat), 1);
    const CZelDoc doc(app, store, events, questions, clock, 1);
    for (const char* language : {"ja", "en"}) {
        SCOPED_TRACE(language);
        UiLanguage::Use(*qApp, QString::fromLatin1(language));
        CStatsDlg dlg(CStatistics{}, doc, 1);
        const QLabel* label = FindControl<QLabel>(&dlg, IDC_TABLE);
        // Measures the text in a box of the label's own size, wrapping as the label does. The
        // result grows past that box when the text does not fit, so a width or height above the
        // label's means some of it is cut off.
        const QRect needed = label->fontMetrics().boundingRect(QRect(QPoint(0, 0), label->size()),
                                                               label->wordWrap() ? Qt::TextWordWrap : 0,
                                                               label->text());
        EXPECT_LE(needed.width(), label->width()) << label->text().toStdString();
        EXPECT_LE(needed.height(), label->height()) << label->text().toStdString();
    }
    // Later tests expect the native texts, whatever language the loop ended on.
    UiLanguage::Use(*qApp, QString::fromLatin1(UiLanguage::kNative));
}
