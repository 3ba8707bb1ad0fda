// The English translation is complete: every string-table text, menu text,
// dialog text and help page has its English, with the same mnemonic
// letters, and the English dialogs give every text the room it needs. The
// settings names never change, and Japanese comes back byte for byte.
#include "app/HelpWindow.h"
#include "app/MenuBuilder.h"
#include "dialogs/DialogTemplate.h"
#include "dialogs/TemplateBuilder.h"
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "tests/support/FakeGame.h"
#include "resources/ResourceIds.h"
#include "app/StatusTexts.h"
#include "resources/StringTable.h"
#include "translations/UiLanguage.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTranslator>
#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

// String ids whose text must stay the same in every language.
// EveryStringTableTextHasItsEnglishButTheSettingsNames demands that these have no English, and the
// language switch test demands that LoadString still gives the source text for them. An id added
// to the string table but not listed here is required to have an English text.
const std::set<int> kSettingsNames = {
    IDS_SEC_PLAYERS,     IDS_SEC_VIEW,          IDS_SEC_RULE,          IDS_COMPANY,
    IDS_APP_TITLE,       IDS_VAL_AUTOSTART,     IDS_VAL_BKGNDCOLOR,    IDS_VAL_CURBACKID,
    IDS_VAL_CUSTOMCOLOR, IDS_VAL_ANIMATIONSPEED, IDS_VAL_THINKINGTIME, IDS_VAL_SORT,
    IDS_VAL_WNDWIDTH,    IDS_VAL_WNDHEIGHT,     IDS_VAL_ADVISE,        IDS_VAL_PLAYER,
    IDS_VAL_SKILL,       IDS_VAL_ACTIVE,        IDS_VAL_LEAD,          IDS_VAL_TRUMPJ,
    IDS_VAL_MAXIMIZED,   IDS_VAL_SCALECARDS,    IDS_VAL_AUTOREVIEW,
};

QString FromUtf8(const std::string& s) { return QString::fromStdString(s); }

// The letter after a single "&", lower case; none when there is no mnemonic.
QChar Mnemonic(const QString& text)
{
    // Stops one short of the end, so text[i + 1] is always in range and a lone "&" at the very end
    // counts as no mnemonic.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != u'&')
            continue;
        if (text[i + 1] != u'&')
            return text[i + 1].toLower();
        // Steps over the second half of a "&&" pair, which stands for a plain ampersand. In
        // "A&&B&C" the pair is skipped and the result is 'c'; without this step the second "&"
        // would give 'b'.
        ++i;
    }
    // A null QChar. Two texts that both lack a mnemonic therefore compare equal in ExpectEnglish.
    return {};
}

bool IsAscii(const QString& text)
{
    // An empty text passes as well, which is why ExpectEnglish checks for emptiness before it asks
    // this.
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
}

// The catalogue is loaded into a translator of the fixture's own that is not installed in the
// application, so the lookups here neither depend on nor change the language in use.
struct Translation : ::testing::Test {
    QTranslator english;

    // A fatal failure here keeps the test body from running, so a catalogue that does not load is
    // reported once and not as one missing text after another.
    void SetUp() override { ASSERT_TRUE(english.load(QStringLiteral(":/i18n/zelvine_en.qm"))); }

    // The English of a text, checked as every English text is checked:
    // present, in English letters, with the source's mnemonic letter.
    void ExpectEnglish(const char* context, const std::string& source, const QByteArray& key)
    {
        // The key goes in as the translator's disambiguation, so the same source text may have a
        // different English under another id. A text that is not found comes back empty.
        const QString text = english.translate(context, source.c_str(), key.constData());
        SCOPED_TRACE(std::string(context) + " " + key.toStdString() + " " + source);
        // The fatal check leaves this function only; the callers' loops go on, so one run lists
        // every text that lacks its English.
        ASSERT_FALSE(text.isEmpty()) << "no English";
        EXPECT_TRUE(IsAscii(text)) << text.toStdString();
        EXPECT_EQ(Mnemonic(text), Mnemonic(FromUtf8(source))) << text.toStdString();
        if (source.find("%1") != std::string::npos) {
            EXPECT_TRUE(text.contains(QStringLiteral("%1"))) << "the argument is lost: " << text.toStdString();
        }
        if (source.find("%n") != std::string::npos) {
            // QTranslator picks the plural form for the number but leaves "%n" in the text, so the
            // marker must still be there. Forms for 1 and 2 that are equal mean the catalogue has
            // no separate singular.
            const QString one = english.translate(context, source.c_str(), key.constData(), 1);
            EXPECT_TRUE(one.contains(QStringLiteral("%n"))) << "the count is lost: " << one.toStdString();
            EXPECT_NE(one, english.translate(context, source.c_str(), key.constData(), 2)) << "no plural form";
        }
    }
};

TEST_F(Translation, EveryStringTableTextHasItsEnglishButTheSettingsNames)
{
    int texts = 0;
    // Tries each 16-bit id, since the table is only asked whether it has an id; gaps are skipped.
    // A text added under a new id is thus covered without any change here.
    for (int id = 0; id <= 0xFFFF; ++id) {
        if (!StringTable::Has(id))
            continue;
        const std::string& source = StringTable::Name(id);
        if (kSettingsNames.count(id)) {
            // Looked up with the same context and key as the other texts, so an English entry made
            // for a settings name by mistake would be found.
            EXPECT_TRUE(english.translate("strings", source.c_str(), QByteArray::number(id)).isEmpty())
                << "settings name " << id << " is translated";
            continue;
        }
        ExpectEnglish("strings", source, QByteArray::number(id));
        ++texts;
    }
    EXPECT_GT(texts, 0); // the walk found the table
}

// Walks the menu tree depth first. It is a free function because it calls itself on the children,
// and it takes the fixture in order to reach the translator.
void ExpectMenuEnglish(Translation& t, const std::vector<CMenuNode>& nodes)
{
    for (const CMenuNode& node : nodes) {
        // Only the part before the tab is looked up, so "&Open\tCtrl+O" would be sought as
        // "&Open". Without a tab, find gives npos and substr keeps the whole text.
        const std::string label = node.text.substr(0, node.text.find('\t'));
        // Popups share the fixed key "popup" and are told apart by their label, while items are
        // keyed by their command id. Nodes of another kind are not looked up.
        if (node.kind == CMenuNode::Kind::Popup)
            t.ExpectEnglish("menu", label, "popup");
        else if (node.kind == CMenuNode::Kind::Item)
            t.ExpectEnglish("menu", label, QByteArray::number(node.id));
        ExpectMenuEnglish(t, node.children);
    }
}

TEST_F(Translation, EveryMenuTextHasItsEnglishWithTheSameMnemonic)
{
    // Without this an empty menu would pass, as the walk would have nothing to check.
    ASSERT_FALSE(MenuResource128().popups.empty());
    ExpectMenuEnglish(*this, MenuResource128().popups);
}

TEST_F(Translation, EveryDialogCaptionAndControlTextHasItsEnglish)
{
    ASSERT_TRUE(ProgramTemplates().Errors.empty());
    for (const CDialogTemplate& tmpl : ProgramTemplates().Templates) {
        // Each dialog has a context of its own, such as "dialog208" for template 208, so equal
        // texts in two dialogs can be translated apart. Within a dialog the caption has the key
        // "caption" and a control its id.
        const std::string context = "dialog" + std::to_string(tmpl.Id);
        if (!tmpl.Caption.empty())
            ExpectEnglish(context.c_str(), tmpl.Caption, "caption");
        for (const CDialogControl& c : tmpl.Controls) {
            if (!c.Text.empty() && c.Kind != ControlKind::ImageButton)
                ExpectEnglish(context.c_str(), c.Text, QByteArray::number(c.Id));
        }
    }
}

// The English has the same letters, checked above. The pages of one sheet
// share the sheet's keys: their letters differ too.
TEST(DialogMnemonics, EveryRadioButtonAndCheckBoxHasALetterOfItsOwn)
{
    // Each inner list is one set of pages whose letters must not clash: IDD_LEAD and
    // IDD_CHANGE_SUIT are checked together, IDD_PLAYER by itself. Dialogs not listed are checked
    // only for radio buttons and check boxes without a letter.
    const std::vector<std::vector<int>> sheets = {{IDD_PLAYER}, {IDD_LEAD, IDD_CHANGE_SUIT}};
    for (const CDialogTemplate& tmpl : ProgramTemplates().Templates) {
        for (const CDialogControl& c : tmpl.Controls) {
            if (c.Kind == ControlKind::Radio || c.Kind == ControlKind::CheckBox) {
                EXPECT_FALSE(Mnemonic(FromUtf8(c.Text)).isNull()) << tmpl.Id << "/" << c.Id << " " << c.Text;
            }
        }
    }
    for (const std::vector<int>& sheet : sheets) {
        std::map<QChar, int> owners;
        for (const int id : sheet) {
            // Takes in controls of every kind, so a label or push button with a mnemonic may not
            // share a letter with a radio button either.
            for (const CDialogControl& c : FindTemplate(id)->Controls) {
                const QChar letter = Mnemonic(FromUtf8(c.Text));
                if (!letter.isNull()) {
                    // emplace leaves an existing entry alone, so on a clash the map still holds
                    // the first owner and the message can name both controls.
                    EXPECT_TRUE(owners.emplace(letter, c.Id).second)
                        << "dialog " << id << ": " << c.Id << " and " << owners[letter] << " share " << c.Text;
                }
            }
        }
    }
}

TEST_F(Translation, EveryHelpPageHasItsEnglishPage)
{
    const CHelpWindow window; // brings the program's own pages in
    // Lists the files directly in the help folder; the English pages lie one folder deeper and
    // must have the same file names.
    const QStringList pages = QDir(QStringLiteral(":/help")).entryList({QStringLiteral("*.html")}, QDir::Files);
    ASSERT_FALSE(pages.isEmpty());
    for (const QString& page : pages) {
        QFile file(QStringLiteral(":/help/en/") + page);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << page.toStdString();
        EXPECT_TRUE(IsAscii(QString::fromUtf8(file.readAll()))) << page.toStdString();
    }
}

TEST_F(Translation, TheEnglishLayoutReadsCleanAndMovesOnlyControlsThatExist)
{
    QFile file(QStringLiteral(":/i18n/layout_en.txt"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const CLayoutParse parse = ParseLayouts(file.readAll().toStdString());
    EXPECT_TRUE(parse.Errors.empty()) << (parse.Errors.empty() ? "" : parse.Errors.front());
    ASSERT_FALSE(parse.Layouts.empty());
    for (const CDialogLayout& layout : parse.Layouts) {
        const CDialogTemplate* tmpl = FindTemplate(layout.Id);
        // Fatal, because the loop below reads through the pointer.
        ASSERT_NE(tmpl, nullptr) << layout.Id;
        for (const CControlPlace& place : layout.Places)
            EXPECT_NE(tmpl->Control(place.Id), nullptr) << layout.Id << "/" << place.Id;
    }
}

TEST(LayoutFile, ReportsMalformedLinesAndChangesOnlyWhatItNames)
{
    const CLayoutParse parse = ParseLayouts("dialog 7\nsize 100 50\nplace 3 1 2 30 4\nplace 4 x\nend\nsize 1 1\n");
    ASSERT_EQ(parse.Layouts.size(), 1u);
    EXPECT_EQ(parse.Errors, (std::vector<std::string>{"line 4: expected: place <id> <x> <y> <cx> <cy>",
                                                      "line 6: 'size' outside a dialog"}));
    CDialogTemplate tmpl;
    tmpl.Id = 7;
    tmpl.Cx = 80;
    tmpl.Cy = 40;
    // The layout names control 3 only, which goes from 5, 5 to 1, 2 and from 10 to 30 wide. The
    // control without an id must stay at 6.
    tmpl.Controls = {{3, ControlKind::Label, 5, 5, 10, 8, "a", {}},
                     {kNoControlId, ControlKind::Label, 6, 6, 10, 8, "b", {}}};
    const CDialogTemplate changed = WithLayout(tmpl, parse.Layouts.front());
    EXPECT_EQ(std::make_pair(changed.Cx, changed.Cy), std::make_pair(100, 50));
    EXPECT_EQ(changed.Controls[0].X, 1);
    EXPECT_EQ(changed.Controls[0].Cx, 30);
    EXPECT_EQ(changed.Controls[1].X, 6);
}

// The language in use for one test, Japanese again afterwards.
struct InLanguage : ::testing::TestWithParam<const char*> {
    void SetUp() override { UiLanguage::Use(*qApp, QString::fromLatin1(GetParam())); }
    // The language belongs to the whole process, and later tests such as
    // CountsTakeTheFormOfTheirNumber expect Japanese without setting it. TearDown runs even when
    // the body has failed.
    void TearDown() override { UiLanguage::Use(*qApp, QString::fromLatin1(UiLanguage::kNative)); }
};

// How wide a control must be for its text: the text itself, plus the check
// box or radio indicator, or a button's or group box's frame.
int NeededWidth(QWidget* w)
{
    if (auto* box = qobject_cast<QGroupBox*>(w))
        return QFontMetrics(box->font()).horizontalAdvance(StripMnemonics(box->title())) + 8;
    // Must come before the QAbstractButton case: a QPushButton is one too and would otherwise be
    // measured by its size hint.
    if (auto* button = qobject_cast<QPushButton*>(w))
        return QFontMetrics(button->font()).horizontalAdvance(StripMnemonics(button->text())) + 8;
    // Check boxes and radio buttons get here; their size hint includes the indicator.
    if (qobject_cast<QAbstractButton*>(w))
        return w->sizeHint().width();
    // A label with line breaks or without text needs 0 and so passes at any width.
    if (auto* label = qobject_cast<QLabel*>(w))
        return label->text().contains(u'\n') || label->text().isEmpty() ? 0 : label->sizeHint().width();
    return 0;
}

TEST_P(InLanguage, EveryDialogControlHasRoomForItsText)
{
    for (const CDialogTemplate& tmpl : ProgramTemplates().Templates) {
        QDialog host;
        // The widgets are taken to be in the order of tmpl.Controls, as the messages below use one
        // index for both. The host is made anew for each dialog.
        const std::vector<QWidget*> widgets = BuildTemplate(tmpl, &host);
        for (size_t i = 0; i < widgets.size(); ++i) {
            QWidget* w = widgets[i];
            EXPECT_LE(NeededWidth(w), w->width())
                << "dialog " << tmpl.Id << " control " << tmpl.Controls[i].Id << " \"" << tmpl.Controls[i].Text << "\"";
            EXPECT_LE(w->geometry().right(), host.width()) << "dialog " << tmpl.Id << " control " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, InLanguage, ::testing::Values("ja", "en"));

TEST(UiLanguageChoice, TheFirstUiLanguageTheProgramHasDecidesAndJapaneseIsTheDefault)
{
    const QStringList translated = {QStringLiteral("en")};
    // The list is read in order and the first usable language wins: in "de", "fr-FR", "ja-JP",
    // "en" the first two have no catalogue, and Japanese decides before English is reached.
    // Japanese counts although it is not among the translated ones. "C" is passed over, so "C",
    // "en-US" gives English.
    const struct {
        QStringList ui;
        const char* chosen;
    } cases[] = {
        {{}, "ja"},
        {{"C"}, "ja"},
        {{"ja-JP", "ja-Jpan-JP", "ja"}, "ja"},
        {{"en", "en-Latn-US", "en-US"}, "en"},
        {{"en-GB", "en-Latn-GB", "ja"}, "en"},
        {{"de-DE", "de-Latn-DE", "de", "en"}, "en"}, // no German: the next language the program has
        {{"de", "fr-FR", "ja-JP", "en"}, "ja"},
        {{"de", "fr"}, "ja"},
        {{"C", "en-US"}, "en"},
        {{"ja", "en"}, "ja"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(UiLanguage::Choose(c.ui, translated), QString::fromLatin1(c.chosen)) << c.ui.join(',').toStdString();
    // The one catalogue built, named by its language alone.
    EXPECT_EQ(UiLanguage::Translated(), QStringList{QStringLiteral("en")});
}

// What the seats show for the names stored, in each language.
TEST(UiLanguageSwitch, AStoredDefaultNameShowsInTheLanguageInUseATypedNameAsTyped)
{
    // Only an exact match with that seat's own default, in either language, is shown translated; a
    // difference in case or a trailing space makes it a typed name.
    const struct {
        int seat;
        const char* stored;
        const char* japanese;
        const char* english;
    } cases[] = {
        {3, "Me", "わたし", "Me"},   // the English default, stored by the English game
        {3, "わたし", "わたし", "Me"},
        {0, "Aya", "あや", "Aya"},
        {3, "Aya", "Aya", "Aya"},    // another seat's default is a name like any other
        {3, "me", "me", "me"},
        {3, "Me ", "Me ", "Me "},
        {3, "", "", ""},
        {3, "はなこ", "はなこ", "はなこ"},
    };
    for (const char* language : {"ja", "en"}) {
        UiLanguage::Use(*qApp, QString::fromLatin1(language));
        for (const auto& c : cases) {
            CMemorySettings store;
            // Seats count from 0 but the stored names from 1, so seat 3 is read from "Player4".
            // The name has to be stored before the document is built, as the check follows right
            // after construction.
            store.WriteText("Players", "Player" + std::to_string(c.seat + 1), c.stored);
            CAppState app;
            CFakeEvents events;
            CFakeQuestions questions;
            CFakeClock clock;
            const CZelDoc doc(app, store, events, questions, clock, 1);
            // The std::string makes this a comparison of the text and not of two pointers.
            EXPECT_EQ(doc.Seat(c.seat).Name, language == std::string("ja") ? c.japanese : c.english)
                << language << " seat " << c.seat << " \"" << c.stored << "\"";
        }
    }
    UiLanguage::Use(*qApp, QString::fromLatin1(UiLanguage::kNative));
}

TEST(UiLanguageSwitch, CountsTakeTheFormOfTheirNumber)
{
    const struct {
        int id, n;
        const char* japanese;
        const char* english;
    } cases[] = {
        {IDS_DECK_COUNT, 1, "山札 1枚", "Deck: 1 card"},
        {IDS_DECK_COUNT, 2, "山札 2枚", "Deck: 2 cards"},
        {IDS_DECK_COUNT, 0, "山札 0枚", "Deck: 0 cards"},
        {IDS_HAND_COUNT, 1, "手札 1枚", "Hand: 1 card"},
        {IDS_OWN_PILE_COUNT, 1, "伏せ札 1枚", "own pile: 1 card"},
        {IDS_OWN_PILE_COUNT, 11, "伏せ札 11枚", "own pile: 11 cards"},
    };
    // Relies on Japanese being in use when the test starts, so this loop has to run before the
    // switch below.
    for (const auto& c : cases)
        EXPECT_EQ(StringTable::LoadCount(c.id, c.n), c.japanese);
    UiLanguage::Use(*qApp, QStringLiteral("en"));
    for (const auto& c : cases)
        EXPECT_EQ(StringTable::LoadCount(c.id, c.n), c.english);
    UiLanguage::Use(*qApp, QStringLiteral("ja"));
}

TEST(UiLanguageSwitch, EnglishTextsComeAndJapaneseComesBackByteForByte)
{
    // Copies, unlike the reference below, so they keep the Japanese bytes while the language
    // changes.
    const std::string japaneseName = LoadString(57364);
    const std::string japaneseTitle = LoadString(128);
    const std::string& shown = LoadString(57364); // a reference kept across the switch
    const std::string japaneseMove = StatusTexts::MoveNo(12);

    UiLanguage::Use(*qApp, QStringLiteral("en"));
    EXPECT_EQ(UiLanguage::Current(), QStringLiteral("en"));
    // The reference was taken under Japanese and not renewed, so a switch has to change the loaded
    // text in place; callers may hold on to what LoadString returned.
    EXPECT_EQ(shown, "Aya");
    EXPECT_EQ(LoadString(128), "Zelvine");
    EXPECT_EQ(StatusTexts::MoveNo(12), "Move 12");
    EXPECT_EQ(StatusTexts::ToMove("Aya"), "Turn: Aya");
    EXPECT_EQ(StatusTexts::Leads("Aya"), "Lead: Aya");
    for (int id : kSettingsNames)
        EXPECT_EQ(LoadString(id), StringTable::Name(id)) << id;
    EXPECT_EQ(LocalizedTemplate(*FindTemplate(208)).Caption, "Score");

    UiLanguage::Use(*qApp, QStringLiteral("ja"));
    EXPECT_EQ(shown, japaneseName);
    EXPECT_EQ(LoadString(128), japaneseTitle);
    // The comparison with the saved copy shows only that the text came back; the literal shows
    // that it was the right one to begin with.
    EXPECT_EQ(LoadString(128), "Zelvine(ゼルヴィン)");
    EXPECT_EQ(StatusTexts::MoveNo(12), japaneseMove);
    EXPECT_EQ(japaneseMove, "12番手");
    EXPECT_EQ(StatusTexts::ToMove("あや"), "あやの番");
    EXPECT_EQ(StatusTexts::Leads("あや"), "あやがﾘｰﾄﾞ");
    EXPECT_EQ(LocalizedTemplate(*FindTemplate(208)).Caption, "得点");
}

} // namespace
