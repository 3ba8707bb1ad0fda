/*
 * Checks a menu bar built from MenuResource128 against hand-written expectations, and checks
 * ParseMenuResource on malformed text. The fixture makes the command actions first and then builds
 * the bar from them, so each bar test looks at the same QAction objects through the action table
 * and through the popups. FindMenu turns a path of popup texts into a menu, Entries flattens a
 * menu for comparison, and CShownMenu gives the text as Qt would draw it. The last two tests need
 * no widgets and look only at parsed data.
 */
#include "resources/ResourceIds.h"
#include "app/MenuBuilder.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStyleOptionMenuItem>
#include <gtest/gtest.h>

namespace {

struct ItemCase {
    int id;
    const char* popupPath; // popup texts joined with "/"
    const char* text;      // shown text, key text after the tab
    const char* prompt;
    const char* tip;
    std::vector<const char*> keys;
};

// One row for each command: the first test compares the row count with the number of actions, so a
// new command needs a row here too. Keys are listed in the order of the action's shortcuts. Paste
// has two keys, but its text carries only Ctrl+V, because a menu shows just the first shortcut.
const ItemCase kItems[] = {
    {ID_GAME_START, "ゲーム(&G)", "スタート(&S)\tF2", "ゲームをスタート", "ｽﾀｰﾄ", {"F2"}},
    {ID_GAME_NEW_MATCH, "ゲーム(&G)", "新しいマッチ(&N)", "マッチを第1回から始め直す", "新しいマッチ", {}},
    {ID_GAME_AUTOSTART, "ゲーム(&G)", "自動スタート(&A)", "2回目以後自動的にスタート", "自動ｽﾀｰﾄ", {}},
    {ID_GAME_PLAYERS, "ゲーム(&G)", "プレイヤー(&P)...", "プレイヤーの設定", "ﾌﾟﾚｲﾔｰ", {}},
    {ID_GAME_RULES, "ゲーム(&G)", "ルール(&R)...", "ルールの設定", "ﾙｰﾙ", {}},
    {ID_GAME_SCORE, "ゲーム(&G)", "得点(&C)...\tF9", "得点一覧表の表示", "得点", {"F9"}},
    {ID_GAME_STATS, "ゲーム(&G)", "成績(&T)...", "これまでの成績の表示", "成績", {}},
    {ID_GAME_REVIEW, "ゲーム(&G)", "反省(&V)...", "終わった回の自分の手を達人の手と比べる", "反省", {}},
    {ID_APP_EXIT, "ゲーム(&G)", "ゲームの終了(&X)\tCtrl+Q", "ゲームを終了", "終了", {"Ctrl+Q"}},
    {ID_BACK_SELECT, "表示(&V)/カード裏模様(&D)", "選択(&S)...", "カード裏模様を選択", "", {}},
    {ID_EDIT_PASTE, "表示(&V)/カード裏模様(&D)", "貼り付け(&P)\tCtrl+V", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞの内容を貼り付け", "貼り付け",
     {"Ctrl+V", "Shift+Ins"}},
    {ID_VIEW_BKCOLOR, "表示(&V)", "背景色(&B)...", "背景色の選択", "背景色", {}},
    {ID_VIEW_ANIMATION, "表示(&V)", "動画(&A)...", "動画の設定", "動画", {}},
    {ID_VIEW_SORT, "表示(&V)", "カード並べ替え(&R)", "カード並べ替えをする/しない", "", {}},
    {ID_VIEW_HINT, "表示(&V)", "ヒント(&V)", "アドバイザーによるヒントの表示/非表示", "ﾋﾝﾄの表示/非表示", {}},
    {ID_VIEW_TOOLBAR, "表示(&V)", "ツールバー(&T)", "ツールバーの表示/非表示", "ﾂｰﾙﾊﾞｰの表示/非表示", {}},
    {ID_VIEW_STATUS_BAR, "表示(&V)", "ステータスバー(&S)", "ステータスバーの表示/非表示", "ｽﾃｰﾀｽﾊﾞｰの表示/非表示", {}},
    {ID_VIEW_MOVES, "表示(&V)", "手順(&M)", "手順の一覧の表示/非表示", "手順", {}},
    {ID_VIEW_FULL_SCREEN, "表示(&V)", "全画面表示(&F)\tF11", "ウィンドウを画面全体に表示/元に戻す", "全画面表示", {"F11"}},
    {ID_VIEW_SCALE_CARDS, "表示(&V)", "カードを拡大(&W)", "カードをウィンドウの大きさに合わせて拡大する/しない", "カードを拡大",
     {}},
    {ID_HELP_INDEX, "ヘルプ(&H)", "目次(&I)", "ﾍﾙﾌﾟ ﾄﾋﾟｯｸの一覧", "ﾍﾙﾌﾟ目次 ", {}},
    {ID_HELP_USING, "ヘルプ(&H)", "ヘルプの使い方(&U)", "ﾍﾙﾌﾟの使い方を表示", "ﾍﾙﾌﾟ", {}},
    {ID_APP_ABOUT, "ヘルプ(&H)", "バージョン情報 (&A)...", "ﾌﾟﾛｸﾞﾗﾑの情報、ﾊﾞｰｼﾞｮﾝそして著作権を表示", "ﾊﾞｰｼﾞｮﾝ情報", {}},
};

// Each entry of a menu as one line: "-" for a separator, ">text" for a
// submenu, the command id for an item.
std::vector<std::string> Entries(const QMenu& menu)
{
    std::vector<std::string> out;
    for (QAction* a : menu.actions()) {
        if (a->isSeparator())
            out.push_back("-");
        else if (a->menu())
            out.push_back(">" + a->text().toStdString());
        else
            out.push_back(std::to_string(a->data().toInt()));
    }
    return out;
}

// Walks the path one popup at a time. For "表示(&V)/カード裏模様(&D)" the first round searches the bar and
// the second the actions of the popup just found. Texts must match exactly, "&" included; a part
// that is not found gives null.
QMenu* FindMenu(QMenuBar& bar, const std::string& path)
{
    QMenu* menu = nullptr;
    QList<QAction*> level = bar.actions();
    size_t start = 0;
    while (start <= path.size()) {
        const size_t slash = path.find('/', start);
        // For the last part slash is npos; the huge length this gives is cut by substr at the end
        // of the string.
        const std::string name = path.substr(start, slash - start);
        // Cleared for each part, so that a missing child gives null and not its parent.
        menu = nullptr;
        for (QAction* a : level) {
            if (a->menu() && a->text().toStdString() == name)
                menu = a->menu();
        }
        if (!menu || slash == std::string::npos)
            return menu;
        level = menu->actions();
        start = slash + 1;
    }
    return menu;
}

// What a menu shows for an item: its text, and after a tab its key.
class CShownMenu : public QMenu {
public:
    // initStyleOption is protected in QMenu, hence the subclass. It appends a tab and the action's
    // first shortcut to the text, which is how "スタート(&S)" becomes the text with F2 beside it.
    std::string Shown(QAction* action)
    {
        QStyleOptionMenuItem option;
        initStyleOption(&option, action);
        return option.text.toStdString();
    }
};

// Members are initialised in the order declared, so owner must stay above actions, whose
// initialiser takes its address. The widgets need a QApplication to exist before the fixture is
// constructed.
struct MenuBarTest : ::testing::Test {
    QWidget owner;
    QMenuBar bar;
    CCommandActions actions = MakeCommandActions(MenuResource128(), &owner);
    void SetUp() override { BuildMenuBar(MenuResource128(), actions, bar); }
};

} // namespace

TEST_F(MenuBarTest, EveryItemHasItsTextPromptTipAndKeys)
{
    // Catches a command that has no row, which the loop below could not notice.
    EXPECT_EQ(actions.size(), std::size(kItems));
    for (const ItemCase& item : kItems) {
        SCOPED_TRACE(item.id);
        QMenu* menu = FindMenu(bar, item.popupPath);
        ASSERT_NE(menu, nullptr) << item.popupPath;
        QAction* action = actions.at(item.id);
        EXPECT_TRUE(menu->actions().contains(action));
        EXPECT_EQ(action->data().toInt(), item.id);
        // Read by its name alone; the key text is shown beside it.
        const std::string text = item.text;
        // Without a tab, find gives npos and substr keeps the whole text.
        EXPECT_EQ(action->text().toStdString(), text.substr(0, text.find('\t')));
        CShownMenu shown;
        // Adding the action to this scratch menu does not transfer ownership; it stays in its own
        // popup as well.
        shown.addAction(action);
        EXPECT_EQ(shown.Shown(action), text);
        EXPECT_EQ(action->statusTip().toStdString(), item.prompt);
        if (*item.tip) {
            EXPECT_EQ(action->toolTip().toStdString(), item.tip);
        }
        // Stops the test on a wrong count, because the loop below indexes the shortcuts by the
        // row's keys.
        ASSERT_EQ(action->shortcuts().size(), static_cast<qsizetype>(item.keys.size()));
        for (size_t k = 0; k < item.keys.size(); ++k)
            EXPECT_EQ(action->shortcuts()[static_cast<qsizetype>(k)],
                      QKeySequence::fromString(item.keys[k], QKeySequence::PortableText));
    }
}

TEST_F(MenuBarTest, PopupsAndSeparatorsInOrder)
{
    std::vector<std::string> bars;
    for (QAction* a : bar.actions())
        bars.push_back(a->text().toStdString());
    EXPECT_EQ(bars, (std::vector<std::string>{"ゲーム(&G)", "表示(&V)", "ヘルプ(&H)"}));
    // The ids are written as numbers, so this comparison does not depend on the ID_ constants.
    // Whole lists are compared: an extra, missing or moved entry or separator fails.
    EXPECT_EQ(Entries(*FindMenu(bar, "ゲーム(&G)")),
              (std::vector<std::string>{"32768", "-", "32782", "32769", "32770", "32771", "32772", "32773", "32786", "-", "57665"}));
    EXPECT_EQ(Entries(*FindMenu(bar, "表示(&V)")),
              (std::vector<std::string>{">カード裏模様(&D)", "32776", "32777", "32778", "32779", "-", "59392", "59393", "32785", "32780", "32781"}));
    EXPECT_EQ(Entries(*FindMenu(bar, "ヘルプ(&H)")), (std::vector<std::string>{"57666", "57668", "-", "57664"}));
}

TEST(MenuResource, KeyTableHasExactlyTheSixKeys)
{
    const auto& keys = MenuResource128().keys;
    ASSERT_EQ(keys.size(), 6u);
    // Runs parallel to ids below: entry i of both describes row i of the key table, so the order
    // of the rows matters. Paste takes two rows, 2 and 3.
    const std::pair<Qt::Key, Qt::KeyboardModifiers> expected[] = {
        {Qt::Key_F2, Qt::NoModifier}, {Qt::Key_F9, Qt::NoModifier},
        {Qt::Key_V, Qt::ControlModifier}, {Qt::Key_Insert, Qt::ShiftModifier},
        {Qt::Key_F11, Qt::NoModifier}, {Qt::Key_Q, Qt::ControlModifier}};
    const int ids[] = {ID_GAME_START, ID_GAME_SCORE, ID_EDIT_PASTE, ID_EDIT_PASTE, ID_VIEW_FULL_SCREEN, ID_APP_EXIT};
    for (size_t i = 0; i < 6; ++i) {
        const QKeySequence seq = QKeySequence::fromString(QString::fromStdString(keys[i].key), QKeySequence::PortableText);
        // A QKeySequence can hold several chords or none; exactly one makes seq[0] valid and the
        // whole key.
        ASSERT_EQ(seq.count(), 1) << keys[i].key;
        EXPECT_EQ(seq[0].key(), expected[i].first) << keys[i].key;
        EXPECT_EQ(seq[0].keyboardModifiers(), expected[i].second) << keys[i].key;
        EXPECT_EQ(keys[i].id, ids[i]);
    }
}

TEST(MenuResource, MalformedLinesAreSkippedAndNestingFollowsTabs)
{
    // "\t" is a real tab that separates fields or sets the depth, while "\\t" puts a backslash and
    // a t into the input, which the parser turns into a tab within the text. Item 5 has no leading
    // tab and is dropped, yet A stays open after it, so item 6 still lands there.
    const auto menu = ParseMenuResource("popup\tA\n"
                                        "\titem\t1\tOne\\tF1\n"
                                        "\titem\tx\tBad id\n"
                                        "\titem\t2\n"
                                        "\tpopup\tSub\n"
                                        "\t\titem\t3\tThree\n"
                                        "\titem\t4\tFour\n"
                                        "item\t5\tNot in a popup\n"
                                        "\t\t\titem\t6\tToo deep\n"
                                        "nonsense\n"
                                        "key\tF1\t1\n"
                                        "key\tF3\tnone\n");
    ASSERT_EQ(menu.popups.size(), 1u);
    const auto& a = menu.popups[0].children;
    // One, Sub, Four and Too deep remain. The lines with id "x" and without a text are gone, and
    // Three is counted under Sub.
    ASSERT_EQ(a.size(), 4u);
    EXPECT_EQ(a[0].text, "One\tF1");
    EXPECT_EQ(a[1].text, "Sub");
    ASSERT_EQ(a[1].children.size(), 1u);
    EXPECT_EQ(a[1].children[0].id, 3);
    EXPECT_EQ(a[2].id, 4);
    EXPECT_EQ(a[3].id, 6); // deeper than any open popup: the innermost open one
    // The key line whose id is "none" is dropped.
    ASSERT_EQ(menu.keys.size(), 1u);
    EXPECT_EQ(menu.keys[0].id, 1);
}
