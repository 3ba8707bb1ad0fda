/*
 * Checks the two-page rules sheet, with the jack rule on the first tab and the lead rule on the
 * second, and EditRules, which runs it modally on a settings record. Direct tests show the sheet,
 * click and read Lead and TrumpJ after OK. The EditRules tests queue their clicks with WhileModal
 * before the blocking call and then look at the record. A value the user has not set on a page
 * must survive OK.
 */
#include "DialogTestSupport.h"

#include "dialogs/RulesSheet.h"
#include "dialogs/TemplateBuilder.h"
#include "engine/AppState.h"
#include "resources/dialogs/ControlIds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

void ClickOk(QWidget* sheet) { QTest::mouseClick(FindControlWidget(sheet, CPropertySheet::kIdOk), Qt::LeftButton); }

} // namespace

TEST(RulesSheet, OpensOnTheJackTabWithTheDefaults)
{
    // A default record has lead 0 and TrumpJ 1, so the box starts ticked and the first lead button
    // starts chosen.
    const CSettingsRecord defaults;
    CRulesSheet sheet(defaults.Lead, defaults.TrumpJ);
    ASSERT_TRUE(ShowActive(sheet));
    EXPECT_EQ(sheet.windowTitle(), "ルールの設定");
    EXPECT_EQ(sheet.Tabs()->tabText(0), "切り札");
    EXPECT_EQ(sheet.Tabs()->tabText(1), "ﾘｰﾄﾞ");
    EXPECT_EQ(sheet.Tabs()->currentIndex(), 0);
    EXPECT_TRUE(FindControl<QCheckBox>(sheet.JackPage(), IDC_TRUMP_J)->isChecked());
    EXPECT_EQ(FindControl<QCheckBox>(sheet.JackPage(), IDC_TRUMP_J)->text(), "「J」を切り札とする(&J)");
    sheet.Tabs()->setCurrentIndex(1);
    EXPECT_TRUE(FindControl<QRadioButton>(sheet.LeadPage(), IDC_LEAD_LOSER)->isChecked());
    EXPECT_EQ(FindControl<QRadioButton>(sheet.LeadPage(), IDC_LEAD_LOSER)->text(), "前回の敗者が次回にリードする(&L)");
}

TEST(RulesSheet, TheLeadIsTheButtonsPlaceNotItsId)
{
    // The expected lead is the button's position in the group, from 0: the fourth button,
    // IDC_LEAD_RANDOM, gives 3.
    const std::pair<int, int> cases[] = {{IDC_LEAD_LOSER, 0}, {IDC_LEAD_WINNER, 1}, {IDC_LEAD_TURNS, 2}, {IDC_LEAD_RANDOM, 3}};
    for (const auto& [id, lead] : cases) {
        CRulesSheet sheet(0, 1);
        ASSERT_TRUE(ShowActive(sheet));
        // The lead page is brought to the front first, so that the mouse click meets a visible
        // button.
        sheet.Tabs()->setCurrentIndex(1);
        QTest::mouseClick(FindControl<QRadioButton>(sheet.LeadPage(), id), Qt::LeftButton);
        ClickOk(&sheet);
        EXPECT_EQ(sheet.Lead(), lead) << id;
        EXPECT_EQ(sheet.TrumpJ(), 1);
    }
}

TEST(RulesSheet, APageNeverOpenedKeepsItsValue)
{
    // Lead starts at 2 rather than the default 0, so a sheet that fell back to the default for its
    // unopened second page would fail here.
    CRulesSheet sheet(2, 1);
    ASSERT_TRUE(ShowActive(sheet));
    QTest::mouseClick(FindControl<QCheckBox>(sheet.JackPage(), IDC_TRUMP_J), Qt::LeftButton);
    ClickOk(&sheet);
    EXPECT_EQ(sheet.TrumpJ(), 0);
    EXPECT_EQ(sheet.Lead(), 2);
}

TEST(EditRules, OkStoresBothValuesAndCancelNeither)
{
    for (bool accept : {false, true}) {
        // A fresh record for each pass, so the result of one cannot hide a failure in the other.
        CSettingsRecord options;
        WhileModal([accept](QWidget* modal) {
            auto* sheet = qobject_cast<CRulesSheet*>(modal);
            ASSERT_NE(sheet, nullptr);
            // click() toggles the box, which starts ticked, so OK is expected to store 0.
            FindControl<QCheckBox>(sheet->JackPage(), IDC_TRUMP_J)->click();
            sheet->Tabs()->setCurrentIndex(1);
            FindControl<QRadioButton>(sheet->LeadPage(), IDC_LEAD_RANDOM)->click();
            QTest::mouseClick(FindControlWidget(sheet, accept ? CPropertySheet::kIdOk : CPropertySheet::kIdCancel),
                              Qt::LeftButton);
        });
        EXPECT_EQ(EditRules(options), accept);
        EXPECT_EQ(options.Lead, accept ? 3 : 0);
        EXPECT_EQ(options.TrumpJ, accept ? 0 : 1);
    }
}

// A lead rule the sheet cannot show (only hand-edited settings hold one)
// leaves no button chosen; OK must not store "none" as the rule.
TEST(EditRules, ALeadPageWithNoButtonChosenKeepsTheRule)
{
    CSettingsRecord options;
    // The buttons stand for 0 to 3, so 7 matches none of them and checkedId gives -1. Unlike a
    // page that was never opened, this one is visited before OK, and the 7 must still come
    // through.
    options.Lead = 7;
    WhileModal([](QWidget* modal) {
        auto* sheet = qobject_cast<CRulesSheet*>(modal);
        ASSERT_NE(sheet, nullptr);
        // A change on the other page shows that OK did store something, so the unchanged lead is
        // no accident.
        FindControl<QCheckBox>(sheet->JackPage(), IDC_TRUMP_J)->click();
        sheet->Tabs()->setCurrentIndex(1);
        EXPECT_EQ(RadioGroup(sheet->LeadPage(), IDC_LEAD_LOSER)->checkedId(), -1);
        ClickOk(sheet);
    });
    EXPECT_TRUE(EditRules(options));
    EXPECT_EQ(options.Lead, 7);
    EXPECT_EQ(options.TrumpJ, 0);
}

TEST(EditRules, TheHelpButtonAsksTheCaller)
{
    CSettingsRecord options;
    int asked = 0;
    WhileModal([](QWidget* modal) {
        QTest::mouseClick(FindControlWidget(modal, CPropertySheet::kIdHelp), Qt::LeftButton);
        // Help does not close the sheet; without this Cancel the modal call would not end.
        QTest::mouseClick(FindControlWidget(modal, CPropertySheet::kIdCancel), Qt::LeftButton);
    });
    EXPECT_FALSE(EditRules(options, nullptr, [&asked] { ++asked; }));
    EXPECT_EQ(asked, 1);
}
