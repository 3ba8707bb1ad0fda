/*
 * Checks the animation settings dialog: the ranges and starting values of its two sliders, the
 * keys that move them, and the mnemonics that lead to them. Those tests build the dialog directly,
 * while the last one goes through EditPacing, which runs its own modal dialog and writes to a
 * settings record only on OK.
 */
#include "DialogTestSupport.h"

#include "dialogs/AnimationDlg.h"
#include "dialogs/TemplateBuilder.h"
#include "engine/AppState.h"
#include "resources/dialogs/ControlIds.h"

#include <QSlider>

#include <gtest/gtest.h>

namespace {

QSlider* Slider(QWidget& dlg, int id) { return FindControl<QSlider>(&dlg, id); }

} // namespace

TEST(AnimationDlg, SlidersOpenAtTheValuesWithTheirRanges)
{
    CAnimationDlg dlg(8, 10);
    struct Expect {
        int id, min, max, value;
    } expected[] = {{IDC_ANIMATION, 0, 10, 8}, {IDC_THINKING, 1, 10, 10}};
    for (const Expect& e : expected) {
        QSlider* s = Slider(dlg, e.id);
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(std::make_tuple(s->minimum(), s->maximum(), s->value()), std::make_tuple(e.min, e.max, e.value));
        EXPECT_EQ(s->pageStep(), 5);
        EXPECT_EQ(s->tickPosition(), QSlider::TicksAbove);
        EXPECT_EQ(s->tickInterval(), 1);
    }
    EXPECT_EQ(dlg.windowTitle(), "動画の設定");
}

TEST(AnimationDlg, PageKeysMoveByFiveArrowsByOneAndThinkingNeverReachesZero)
{
    CAnimationDlg dlg(8, 3);
    ASSERT_TRUE(ShowActive(dlg));
    QSlider* animation = Slider(dlg, IDC_ANIMATION);
    QSlider* thinking = Slider(dlg, IDC_THINKING);
    // One page is five: 8 goes to 3. Below, the thinking slider would go from 3 to -2 but stops at
    // its minimum of 1.
    QTest::keyClick(animation, Qt::Key_PageDown);
    EXPECT_EQ(animation->value(), 3);
    QTest::keyClick(animation, Qt::Key_Right);
    EXPECT_EQ(animation->value(), 4);
    QTest::keyClick(thinking, Qt::Key_PageDown);
    EXPECT_EQ(thinking->value(), 1);
    QTest::keyClick(thinking, Qt::Key_Home);
    EXPECT_EQ(thinking->value(), 1);
}

TEST(AnimationDlg, GroupMnemonicsMoveTheFocusToTheirSlider)
{
    CAnimationDlg dlg(8, 10);
    ASSERT_TRUE(ShowActive(dlg));
    // The key goes to the dialog, not to a slider, so the focus can only arrive through the
    // mnemonic. Visiting the thinking slider first makes the return to the other a real move.
    QTest::keyClick(&dlg, Qt::Key_T, Qt::AltModifier);
    EXPECT_TRUE(Slider(dlg, IDC_THINKING)->hasFocus());
    QTest::keyClick(&dlg, Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(Slider(dlg, IDC_ANIMATION)->hasFocus());
}

TEST(AnimationDlg, OkReadsTheSlidersAndCancelDoesNot)
{
    // Button 2 is Cancel and button 1 is OK. Each round starts from a fresh record.
    for (int button : {2, 1}) {
        CSettingsRecord options;
        // Has to be set up before EditPacing, which does not return until its dialog closes. The
        // queued call runs inside that dialog's event loop and presses the button that ends it.
        WhileModal([button](QWidget* modal) {
            ASSERT_NE(modal, nullptr);
            FindControl<QSlider>(modal, IDC_ANIMATION)->setValue(0);
            FindControl<QSlider>(modal, IDC_THINKING)->setValue(1);
            QTest::mouseClick(FindControlWidget(modal, button), Qt::LeftButton);
        });
        EXPECT_EQ(EditPacing(options), button == 1);
        // After Cancel the record still holds its starting values, 8 and 10, although both sliders
        // were moved.
        EXPECT_EQ(options.AnimationSpeed, button == 1 ? 0 : 8);
        EXPECT_EQ(options.ThinkingTime, button == 1 ? 1 : 10);
    }
}
