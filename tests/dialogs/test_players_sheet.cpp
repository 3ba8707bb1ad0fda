/*
 * Checks the four-page player settings sheet, from single controls up to EditSeats, which runs the
 * sheet modally and writes to the players. Fixture tests call Open first, since the other helpers
 * reach through the sheet it creates; they then change tabs, type or click, press OK and read the
 * result from the sheet's Seats. Refusals arrive as texts in messages. The EditSeats tests queue
 * their clicks with WhileModal before the blocking call. Name length is counted in Shift-JIS
 * bytes, with twelve as the limit.
 */
#include "DialogTestSupport.h"

#include "dialogs/NameLimit.h"
#include "dialogs/PlayersSheet.h"
#include "dialogs/TemplateBuilder.h"
#include "resources/dialogs/ControlIds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace {

// Fields are name, skill and active flag, in tab order: left, across, right, self. Seat 2 starts
// inactive, which several tests below depend on.
CSeatValueSet Seats()
{
    return {{{"あや", 0, 1}, {"かずこ", 1, 1}, {"さゆり", 2, 0}, {"わたし", 1, 1}}};
}

struct PlayersSheetTest : ::testing::Test {
    std::unique_ptr<CPlayersSheet> sheet;
    std::vector<QString> messages;

    void Open(const CSeatValueSet& seats = Seats())
    {
        sheet = std::make_unique<CPlayersSheet>(seats);
        // Refusals are collected instead of shown, so a test can count them and compare their
        // wording.
        sheet->SetMessageSink([this](QWidget*, const QString& text) { messages.push_back(text); });
        // A failed ASSERT leaves only Open, not the test that called it.
        ASSERT_TRUE(ShowActive(*sheet));
    }
    QWidget* Page(int seat) { return sheet->SeatPage(seat); }
    // This is a request, not a guarantee: the sheet stays on its page when that page holds a name
    // that is too long.
    void GoTo(int seat) { sheet->Tabs()->setCurrentIndex(seat); }
    QLineEdit* Name(int seat) { return FindControl<QLineEdit>(Page(seat), IDC_NAME); }
    QCheckBox* Active(int seat) { return FindControl<QCheckBox>(Page(seat), IDC_ACTIVE); }
    void ClickOk() { QTest::mouseClick(FindControlWidget(sheet.get(), CPropertySheet::kIdOk), Qt::LeftButton); }
};

} // namespace

TEST_F(PlayersSheetTest, FourPagesOpenOnTheFirstWithTheStandardButtons)
{
    Open();
    EXPECT_EQ(sheet->windowTitle(), "プレイヤーの設定");
    QTabWidget* tabs = sheet->Tabs();
    ASSERT_EQ(tabs->count(), 4);
    const char* captions[] = {"左側", "向かい側", "右側", "自分"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tabs->tabText(i), captions[i]);
    EXPECT_EQ(tabs->currentIndex(), 0);
    const std::pair<int, const char*> buttons[] = {
        {CPropertySheet::kIdOk, "OK"}, {CPropertySheet::kIdCancel, "キャンセル"},
        {CPropertySheet::kIdApply, "適用"}, {CPropertySheet::kIdHelp, "ヘルプ"}};
    for (const auto& [id, text] : buttons)
        EXPECT_EQ(FindControl<QPushButton>(sheet.get(), id)->text(), text);
    // Nothing has been edited yet, so Apply starts out greyed.
    EXPECT_FALSE(FindControl<QPushButton>(sheet.get(), CPropertySheet::kIdApply)->isEnabled());
}

TEST_F(PlayersSheetTest, EachPageShowsItsSeatAndTheRulesOfItsPlace)
{
    Open();
    const CSeatValueSet seats = Seats();
    // Only the left and right seats can be switched on or off; the box is fixed for the seat
    // across and for the player's own.
    const bool activeCanChange[] = {true, false, true, false};
    for (int seat = 0; seat < 4; ++seat) {
        GoTo(seat);
        const CSeatValues& v = seats[static_cast<size_t>(seat)];
        EXPECT_EQ(Name(seat)->text().toStdString(), v.Name);
        EXPECT_EQ(RadioGroup(Page(seat), IDC_SKILL_BEGINNER)->checkedId(), v.Skill);
        EXPECT_EQ(Active(seat)->isChecked(), v.bActive != 0);
        EXPECT_EQ(Active(seat)->isEnabled(), activeCanChange[seat]) << seat;
        // The last page belongs to the human player, so its skill box speaks of the adviser and
        // not of a computer opponent.
        EXPECT_EQ(FindControl<QGroupBox>(Page(seat), IDC_SKILL_BOX)->title(),
                  seat == 3 ? "ｱﾄﾞﾊﾞｲｻﾞｰの腕前(&S)" : "ｺﾝﾋﾟｭｰﾀの腕前(&S)");
    }
}

TEST_F(PlayersSheetTest, ActiveGreysNameAndSkillAndKeepsTheirValues)
{
    Open();
    GoTo(2); // 右側 sits out
    // The box and its radio buttons are listed separately, so that each one's own enabled state is
    // checked.
    const std::vector<int> governed = {IDC_NAME_LABEL, IDC_NAME, IDC_SKILL_BOX, IDC_SKILL_BEGINNER, IDC_SKILL_INTERMEDIATE, IDC_SKILL_EXPERT, IDC_SKILL_MASTER};
    auto enabled = [&](bool expected) {
        for (int id : governed)
            EXPECT_EQ(FindControlWidget(Page(2), id)->isEnabled(), expected) << id;
    };
    enabled(false);
    QTest::mouseClick(Active(2), Qt::LeftButton);
    enabled(true);
    EXPECT_EQ(Name(2)->text(), "さゆり");
    EXPECT_TRUE(FindControl<QRadioButton>(Page(2), IDC_SKILL_EXPERT)->isChecked());
    QTest::mouseClick(Active(2), Qt::LeftButton);
    enabled(false);
    ClickOk();
    // Switched on and off again, the seat returns exactly what it came with: greyed fields are
    // still read and not blanked.
    EXPECT_EQ(sheet->Seats()[2], (CSeatValues{"さゆり", 2, 0}));
}

TEST(ShiftJisLength, AsciiAndHalfWidthKatakanaTakeOneByte)
{
    // ｡ and ﾟ are the two ends of the half-width katakana range, one byte each. Mixed text adds
    // up, 漢a being 2 + 1 = 3. 𠀋 lies outside the basic plane and takes two QChars, yet counts 2
    // and not 4.
    const std::pair<const char*, int> cases[] = {
        {"", 0}, {"abc", 3}, {"ｱｲｳ", 3}, {"｡ﾟ", 2}, {"あいう", 6}, {"ＡＢ", 4}, {"漢a", 3}, {"𠀋", 2}};
    for (const auto& [text, bytes] : cases)
        EXPECT_EQ(ShiftJisLength(QString::fromUtf8(text)), bytes) << text;
}

TEST_F(PlayersSheetTest, TypingStopsAtTwelveShiftJisBytes)
{
    // Six kana fill the 12 bytes, so a seventh is dropped and so is a one-byte letter after them.
    // Five kana and two letters make 10 + 2 = 12 and stay whole.
    const std::pair<const char*, const char*> cases[] = {
        {"あいうえおかき", "あいうえおか"},
        {"あいうえおかa", "あいうえおか"},
        {"abcdefghijklm", "abcdefghijkl"},
        {"ｱｲｳｴｵｶｷｸｹｺｻｼｽ", "ｱｲｳｴｵｶｷｸｹｺｻｼ"},
        {"あいうえおab", "あいうえおab"},
    };
    Open();
    for (const auto& [typed, kept] : cases) {
        Name(0)->clear();
        // The text goes in as keystrokes, because the limit under test is the one met while
        // typing; a stored name can exceed it.
        TypeText(Name(0), QString::fromUtf8(typed));
        EXPECT_EQ(Name(0)->text(), QString::fromUtf8(kept)) << typed;
    }
}

TEST_F(PlayersSheetTest, NamesArePlainText)
{
    CSeatValueSet seats = Seats();
    // Text that looks like markup must pass through the field and OK unchanged, neither
    // interpreted nor escaped.
    seats[0].Name = "<b>x</b>";
    Open(seats);
    EXPECT_EQ(Name(0)->text(), "<b>x</b>");
    ClickOk();
    EXPECT_EQ(sheet->Seats()[0].Name, "<b>x</b>");
}

TEST_F(PlayersSheetTest, ALongerStoredNameIsRefusedUntilShortened)
{
    CSeatValueSet seats = Seats();
    seats[0].Name = "あいうえおかきく"; // 16 bytes, from a hand-edited store
    Open(seats);
    EXPECT_EQ(Name(0)->text(), "あいうえおかきく");
    GoTo(1);
    EXPECT_EQ(sheet->Tabs()->currentIndex(), 0); // the page is not left
    ClickOk();
    EXPECT_TRUE(sheet->isVisible());
    // One message came from the refused change of tab and one from the refused OK.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0], "12 文字以内で入力してください。");
    EXPECT_TRUE(Name(0)->hasFocus());
    // The cursor goes to the end first, so that each Backspace removes one two-byte kana: 16 bytes
    // become 14, then 12, which is accepted.
    QTest::keyClick(Name(0), Qt::Key_End);
    QTest::keyClick(Name(0), Qt::Key_Backspace);
    QTest::keyClick(Name(0), Qt::Key_Backspace);
    EXPECT_EQ(Name(0)->text(), "あいうえおか");
    ClickOk();
    EXPECT_FALSE(sheet->isVisible());
    EXPECT_EQ(sheet->Seats()[0].Name, "あいうえおか");
}

TEST_F(PlayersSheetTest, APageNeverOpenedKeepsItsLongName)
{
    CSeatValueSet seats = Seats();
    // The same 16-byte name sits on the last page, which is never visited. OK checks only opened
    // pages, so the name passes without a message and is returned uncut.
    seats[3].Name = "あいうえおかきく";
    Open(seats);
    ClickOk();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(sheet->Seats(), seats);
}

TEST(EditSeats, OkWritesEveryPageBackAndCancelWritesNothing)
{
    std::array<CPlayer, kSeatCount> seats;
    const CSeatValueSet before = Seats();
    WriteSeatValues(before, seats);
    // Cancel runs first because both passes share seats: it must leave them as they were, which is
    // also the starting point the OK pass needs.
    for (bool accept : {false, true}) {
        // Must be set up before EditSeats, which does not return until the sheet is closed. A
        // failed ASSERT in here leaves only the lambda.
        WhileModal([accept](QWidget* modal) {
            auto* sheet = qobject_cast<CPlayersSheet*>(modal);
            ASSERT_NE(sheet, nullptr);
            FindControl<QLineEdit>(sheet->SeatPage(0), IDC_NAME)->setText("ゆき");
            sheet->Tabs()->setCurrentIndex(2);
            // Seat 2 is inactive and its skill buttons are greyed. click() does nothing on a
            // disabled button, so the seat has to be switched on before a level is chosen.
            FindControl<QCheckBox>(sheet->SeatPage(2), IDC_ACTIVE)->click();
            FindControl<QRadioButton>(sheet->SeatPage(2), IDC_SKILL_BEGINNER)->click();
            QTest::mouseClick(FindControlWidget(sheet, accept ? CPropertySheet::kIdOk : CPropertySheet::kIdCancel),
                              Qt::LeftButton);
        });
        EXPECT_EQ(EditSeats(seats), accept);
        CSeatValueSet expected = before;
        if (accept) {
            expected[0].Name = "ゆき";
            // Skill goes from 2 to 0 and active from 0 to 1; the name was not touched.
            expected[2] = {"さゆり", 0, 1};
        }
        EXPECT_EQ(CopySeatValues(seats), expected) << accept;
    }
}

TEST(EditSeats, TheHelpButtonAsksTheCaller)
{
    std::array<CPlayer, kSeatCount> seats;
    WriteSeatValues(Seats(), seats);
    int asked = 0;
    WhileModal([](QWidget* modal) {
        QTest::mouseClick(FindControlWidget(modal, CPropertySheet::kIdHelp), Qt::LeftButton);
        // Help leaves the sheet open, so Cancel is needed to end the modal call.
        QTest::mouseClick(FindControlWidget(modal, CPropertySheet::kIdCancel), Qt::LeftButton);
    });
    EXPECT_FALSE(EditSeats(seats, nullptr, [&asked] { ++asked; }));
    EXPECT_EQ(asked, 1);
}

TEST_F(PlayersSheetTest, EveryPageOffersTheFourLevelsAndKeeps達人)
{
    CSeatValueSet seats = Seats();
    seats[1].Skill = 3;
    Open(seats);
    const char* levels[] = {"入門(&B)", "中級(&I)", "名人(&E)", "達人(&M)"};
    const int ids[] = {IDC_SKILL_BEGINNER, IDC_SKILL_INTERMEDIATE, IDC_SKILL_EXPERT, IDC_SKILL_MASTER};
    for (int seat = 0; seat < 4; ++seat) {
        GoTo(seat);
        QButtonGroup* group = RadioGroup(Page(seat), IDC_SKILL_BEGINNER);
        ASSERT_EQ(group->buttons().size(), 4) << seat;
        for (int level = 0; level < 4; ++level) {
            auto* radio = FindControl<QRadioButton>(Page(seat), ids[level]);
            ASSERT_NE(radio, nullptr);
            EXPECT_EQ(radio->text(), levels[level]);
            // The group's id is the level itself, 0 to 3, and not the control id; this is what
            // lets checkedId be compared with Skill.
            EXPECT_EQ(group->id(radio), level);
        }
    }
    EXPECT_TRUE(FindControl<QRadioButton>(Page(1), IDC_SKILL_MASTER)->isChecked());
    GoTo(3);
    FindControl<QRadioButton>(Page(3), IDC_SKILL_MASTER)->click();
    ClickOk();
    EXPECT_EQ(sheet->Seats()[1].Skill, 3);
    EXPECT_EQ(sheet->Seats()[3].Skill, 3) << "the advisor may be a master too";
}
