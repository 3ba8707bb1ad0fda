/*
 * Checks the dialog templates from their text to working widgets. ParseTemplates turns lines of
 * text into templates and gathers errors in a list; FindTemplate looks up one of the program's own
 * templates by number; BuildTemplate fills a host dialog with the controls, scaled from dialog
 * units by the template's font. The later tests build into a host first and then find controls by
 * id, since radio groups, label buddies, tab order and accessible names belong to the built
 * widgets and not to the template.
 */
#include "dialogs/DialogTemplate.h"
#include "dialogs/TemplateBuilder.h"
#include "resources/dialogs/ControlIds.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSlider>
#include <QAccessible>

#include <gtest/gtest.h>

TEST(DialogTemplates, TheProgramsFileParsesWithEveryTemplate)
{
    const CTemplateParse& parse = ProgramTemplates();
    // The streamed message is evaluated when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(parse.Errors.empty()) << parse.Errors.front();
    for (int id : {201, 203, 204, 205, 206, 207, 208, 230})
        EXPECT_NE(FindTemplate(id), nullptr) << id;
    EXPECT_EQ(FindTemplate(202), nullptr);
}

TEST(DialogTemplates, FieldsAndEscapesAreRead)
{
    // The parser sees a backslash before each inner quote and drops it, but leaves a doubled
    // ampersand as it stands.
    const CTemplateParse parse = ParseTemplates("dialog 9 \"A \\\"b\\\"\"\n"
                                                "font 10 \"Face Name\"\n"
                                                "size 30 20\n"
                                                "style popup caption\n"
                                                "control -1 label 1 2 3 4 \"x && y\" right\n"
                                                "control 5 edit 6 7 8 9 \"\" border tabstop\n"
                                                "end\n");
    ASSERT_TRUE(parse.Errors.empty());
    ASSERT_EQ(parse.Templates.size(), 1u);
    const CDialogTemplate& t = parse.Templates[0];
    EXPECT_EQ(t.Caption, "A \"b\"");
    EXPECT_EQ(t.Face, "Face Name");
    EXPECT_EQ(t.PointSize, 10);
    EXPECT_TRUE(t.Has("caption"));
    ASSERT_EQ(t.Controls.size(), 2u);
    EXPECT_EQ(t.Controls[0].Id, kNoControlId);
    EXPECT_EQ(t.Controls[0].Text, "x && y");
    EXPECT_TRUE(t.Controls[0].Has("right"));
    const CDialogControl* edit = t.Control(5);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Kind, ControlKind::Edit);
    // The extra parentheses keep the commas inside the braces from being read as macro arguments.
    EXPECT_EQ((std::array{edit->X, edit->Y, edit->Cx, edit->Cy}), (std::array{6, 7, 8, 9}));
    EXPECT_TRUE(edit->Has("tabstop"));
}

TEST(DialogTemplates, MalformedLinesAreReportedWithTheirNumber)
{
    struct Case {
        const char* text;
        const char* error;
    } cases[] = {
        {"dialog 1 \"a\"\nfont 9 \"f\"\nsize 1 1\ncontrol 2 knob 0 0 1 1 \"\"\nend\n", "line 4:"},
        {"dialog 1 \"a\"\nfont 9 \"f\"\nsize 1 x\nend\n", "line 3:"},
        {"dialog 1 \"a\nend\n", "line 1: unclosed quote"},
        {"control 2 edit 0 0 1 1 \"\"\n", "line 1: 'control' outside a dialog"},
        {"dialog 1 \"a\"\nfont 9 \"f\"\nsize 1 1\n", "has no end"},
        {"dialog 1 \"a\"\nend\n", "lacks its font or size"},
        {"dialog 1 \"a\"\nfont 9 \"f\"\nsize 1 1\ncontrol 2 edit 0 0 1 1 unquoted\nend\n", "line 4:"},
    };
    for (const Case& c : cases) {
        const CTemplateParse parse = ParseTemplates(c.text);
        ASSERT_FALSE(parse.Errors.empty()) << c.text;
        EXPECT_NE(parse.Errors.front().find(c.error), std::string::npos) << parse.Errors.front();
    }
}

TEST(DialogUnits, AQuarterOfTheAverageWidthAndAnEighthOfTheHeight)
{
    QFont font = TemplateFont(*FindTemplate(204));
    EXPECT_EQ(QFontInfo(font).family(), "IPAGothic"); // the template's face is not installed
    EXPECT_EQ(font.pointSize(), 11);
    const QFontMetrics fm(font);
    const CDialogUnits du(font);
    EXPECT_EQ(du.X(4), fm.averageCharWidth());
    EXPECT_EQ(du.Y(8), fm.height());
    // IPAGothic 11 pt at 96 dpi: 8 x 16 pixels, so a unit is two pixels each way.
    EXPECT_EQ(du.Map(40, 9, 73, 12), QRect(80, 18, 146, 24));
}

TEST(TemplateBuilder, ControlsHaveTheirIdsPlacesAndKinds)
{
    QDialog host;
    const auto widgets = BuildTemplate(204, &host);
    const CDialogTemplate& tmpl = *FindTemplate(204);
    // The loop below reads both lists by the same index, so a difference in length has to stop the
    // test here.
    ASSERT_EQ(widgets.size(), tmpl.Controls.size());
    // The units come from the host after building, so the places agree when the host carries the
    // font the controls were laid out with.
    const CDialogUnits du(host.font());
    EXPECT_EQ(host.size(), QSize(du.X(200), du.Y(63)));
    for (size_t i = 0; i < widgets.size(); ++i) {
        const CDialogControl& c = tmpl.Controls[i];
        // Holds as long as no two controls of this template share an id.
        EXPECT_EQ(FindControlWidget(&host, c.Id), widgets[i]);
        EXPECT_EQ(widgets[i]->geometry(), du.Map(c.X, c.Y, c.Cx, c.Cy)) << c.Id;
    }
    EXPECT_NE(FindControl<QLineEdit>(&host, IDC_NAME), nullptr);
    EXPECT_EQ(FindControl<QCheckBox>(&host, IDC_NAME), nullptr); // wrong kind
    EXPECT_EQ(FindControl<QLineEdit>(&host, 4242), nullptr);
    EXPECT_EQ(FindControl<QGroupBox>(&host, IDC_SKILL_BOX)->title(), "ｺﾝﾋﾟｭｰﾀの腕前(&S)");
}

TEST(TemplateBuilder, RadioGroupIndexIsThePlaceInTheGroup)
{
    QDialog host;
    BuildTemplate(205, &host);
    QButtonGroup* group = RadioGroup(&host, IDC_LEAD_LOSER);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(RadioGroup(&host, IDC_LEAD_WINNER), nullptr); // not the first of a group
    const int ids[] = {IDC_LEAD_LOSER, IDC_LEAD_WINNER, IDC_LEAD_TURNS, IDC_LEAD_RANDOM};
    // The group's button ids are the places 0 to 3, not the control ids, so checkedId can be used
    // directly as the index of the choice.
    for (int index = 0; index < 4; ++index) {
        FindControl<QRadioButton>(&host, ids[index])->click();
        EXPECT_EQ(group->checkedId(), index);
        EXPECT_EQ(group->checkedButton(), FindControl<QRadioButton>(&host, ids[index]));
    }
    // An exclusive QButtonGroup does not let its checked button be unchecked by setChecked, so
    // clearing the choice goes through SetRadioIndex with -1.
    SetRadioIndex(group, -1);
    EXPECT_EQ(group->checkedId(), -1);
}

TEST(TemplateBuilder, MnemonicsGoToTheNextControlOrVanish)
{
    EXPECT_EQ(StripMnemonics("(For Windows95 && Windows NT 3.51)"), "(For Windows95 & Windows NT 3.51)");
    EXPECT_EQ(StripMnemonics("名前(&N)"), "名前(N)");

    QDialog host;
    BuildTemplate(204, &host);
    auto* label = FindControl<QLabel>(&host, IDC_NAME_LABEL);
    EXPECT_EQ(label->buddy(), FindControl<QLineEdit>(&host, IDC_NAME));

    QDialog about;
    BuildTemplate(201, &about);
    bool found = false;
    for (QLabel* l : about.findChildren<QLabel*>())
        found |= l->text() == "(For Windows95 & Windows NT 3.51)";
    EXPECT_TRUE(found);
}

TEST(TemplateBuilder, TabOrderFollowsTheTemplateAndSkipsStatics)
{
    QDialog host;
    BuildTemplate(230, &host);
    std::vector<QWidget*> order;
    QWidget* w = FindControlWidget(&host, IDC_ANIMATION);
    // The focus chain is a ring that also holds widgets Tab does not stop at, so those are passed
    // over. The walk starts and ends at the animation slider; the limit of ten collected stops
    // ends it if the ring does not lead back there.
    do {
        if (w->focusPolicy() & Qt::TabFocus)
            order.push_back(w);
        w = w->nextInFocusChain();
    } while (w != FindControlWidget(&host, IDC_ANIMATION) && order.size() < 10);
    const std::vector<QWidget*> expected = {FindControlWidget(&host, IDC_ANIMATION), FindControlWidget(&host, IDC_THINKING),
                                            FindControlWidget(&host, 1), FindControlWidget(&host, 2)};
    EXPECT_EQ(order, expected);
}

// Screen readers read a radio button as one only while it is
// auto-exclusive; the group still decides which buttons exclude each other,
// and the dialogs may still show none chosen.
TEST(DialogTemplates, RadioButtonsAreReadAsRadioButtonsAndExcludeByGroup)
{
    for (int id : {204, 205}) {
        SCOPED_TRACE(id);
        QDialog host;
        BuildTemplate(id, &host);
        const QList<QRadioButton*> radios = host.findChildren<QRadioButton*>();
        ASSERT_FALSE(radios.isEmpty());
        for (QRadioButton* radio : radios) {
            QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(radio);
            ASSERT_NE(iface, nullptr);
            EXPECT_EQ(iface->role(), QAccessible::RadioButton) << radio->text().toStdString();
        }
        // RadioGroup takes the id of a group's first button, which differs between the two
        // templates.
        QButtonGroup* group = RadioGroup(&host, id == 204 ? IDC_SKILL_BEGINNER : IDC_LEAD_LOSER);
        ASSERT_NE(group, nullptr);
        SetRadioIndex(group, -1);
        EXPECT_EQ(group->checkedButton(), nullptr);
        // Clicking the second and then the first must move the check, which shows that the group
        // still excludes after being left with none chosen.
        radios[1]->click();
        radios[0]->click();
        EXPECT_TRUE(radios[0]->isChecked());
        EXPECT_FALSE(radios[1]->isChecked());
    }
}

// A control with no text of its own is read by the title of its box.
TEST(DialogTemplates, SlidersAreNamedByTheirBoxes)
{
    QDialog host;
    BuildTemplate(230, &host);
    EXPECT_EQ(FindControl<QSlider>(&host, IDC_ANIMATION)->accessibleName(), "動画ｽﾋﾟｰﾄﾞ");
    EXPECT_EQ(FindControl<QSlider>(&host, IDC_THINKING)->accessibleName(), "ｺﾝﾋﾟｭｰﾀの思考時間");
}
