/*
 * Drives the card table by key presses and checks what the keys do to the game, what assistive
 * technology is told about it, and how the dialogs answer the keyboard. A test that needs the
 * program calls Start, and play begins with F2; keys then go to the view, and the outcome is read
 * back from the document, the hand and the selected index. Announcements are caught by a tap that
 * writes into a vector local to the test, so the tap has to be replaced by an empty one before
 * that vector goes out of scope. Steps that open modal boxes run inside a helper that answers them
 * meanwhile.
 */
#include "ProgramFixture.h"

#include "dialogs/CardBackDlg.h"
#include "dialogs/ImageButton.h"
#include "dialogs/ScoreDlg.h"
#include "dialogs/SuitDlg.h"
#include "dialogs/TemplateBuilder.h"
#include "resources/ResourceIds.h"
#include "table/TableAccessible.h"
#include "translations/UiLanguage.h"
#include "resources/dialogs/ControlIds.h"

#include <QAccessible>
#include <QListWidget>
#include <QMessageBox>
#include <QSlider>

#include <set>
#include <vector>

namespace {

// Sets stillClock in the constructor so that it is already in force when a test calls Start.
struct KeysTest : ProgramFixture {
    KeysTest() { stillClock = true; }

    // Counts the program's Beeped signals from Start onwards and is never reset, so a test that
    // expects one beep compares with the value it read just before the key.
    int beeps = 0;

    // Hides the base fixture's Start to add the beep counter. The base call has to come first
    // because it provides the program that the signal is connected to; with the program as context
    // object, the connection also ends when the program is destroyed.
    void Start(uint32_t seed = 7, const std::function<void(CMemorySettings&)>& tweak = {})
    {
        ProgramFixture::Start(seed, tweak);
        QObject::connect(program.get(), &CZelProgram::Beeped, program.get(), [this] { ++beeps; });
    }
    void Key(Qt::Key key) { QTest::keyClick(View(), key); }

    // The hand as the keys see it: card numbers left to right.
    std::vector<int> HandNumbers() const
    {
        std::vector<int> out;
        for (const auto& card : Human().Hand)
            out.push_back(card->Number);
        return out;
    }
    // Gives the selected card's number, not its place, so a test can tell whether the selection
    // stayed with its card after sorting or drawing shifted the indices. No selection gives -1.
    int SelectedNumber() const
    {
        const int index = View()->SelectedIndex();
        return index < 0 ? -1 : Human().Hand.At(index)->Number;
    }

    // Moves the selection onto the first card the test accepts, with the
    // keys alone; false when no card of the hand does.
    template <class Accept> bool SelectWithKeys(Accept accept)
    {
        // Home gives the search a known starting place. Each card is tested before Right is
        // pressed, so the leftmost one counts too, and a hand of five gets exactly five looks. On
        // success the selection stays on the accepted card, ready for the next key. Call this only
        // when the keys are live, since the selected index is used without a check for -1.
        Key(Qt::Key_Home);
        for (int i = 0; i < Human().Hand.GetCount(); ++i) {
            if (accept(*Human().Hand.At(View()->SelectedIndex())))
                return true;
            Key(Qt::Key_Right);
        }
        return false;
    }

    // Answers the questions of a step with keys only: Return on the suit
    // chooser's focused button, on the score table and the match-end box.
    template <class Fn> void AnsweringWithKeys(Fn fn)
    {
        // A modal box blocks fn in its own event loop, and the timer keeps firing inside that
        // loop, which is how the answer gets in. Being local, the timer stops as soon as fn has
        // returned.
        QTimer answer;
        answer.setInterval(20);
        QObject::connect(&answer, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            // The focus widget may be missing or may belong to another window while the box is
            // still opening; the Return then goes to the box itself.
            QWidget* focus = QApplication::focusWidget();
            QTest::keyClick(focus && focus->window() == modal ? focus : modal, Qt::Key_Return);
        });
        answer.start();
        fn();
    }
};

} // namespace

TEST_F(KeysTest, TheTableHasTheKeyboardOnOpeningAndAfterADialog)
{
    Start();
    // Focus arrives through the event loop, so it is waited for and not read at once.
    ASSERT_TRUE(WaitUntil([this] { return View()->hasFocus(); }));
    AnsweringModals([this] { program->OnCommand(ID_GAME_SCORE); });
    EXPECT_TRUE(WaitUntil([this] { return View()->hasFocus(); }));
}

TEST_F(KeysTest, AWholeDealIsPlayedWithKeysOnly)
{
    Start(11);
    std::vector<QString> told;
    // Keeps only notifications that are shown; the items of the table's tree raise events through
    // the same tap and would spoil the counts below.
    TableAccessible::TapEvents([&](QAccessible::Event kind, QAccessibleInterface* about) {
        if (kind == QAccessible::ObjectShow && about->role() == QAccessible::Notification)
            told.push_back(about->text(QAccessible::Name));
    });
    QTest::keyClick(View(), Qt::Key_F2);
    ASSERT_TRUE(App().bPlaying);
    int humanMoves = 0;
    // FAIL and ASSERT return from the function they stand in, so this lambda must return void, and
    // a failure ends the play loop while the checks after it still run.
    AnsweringWithKeys([&] {
        while (App().DealNo == 1) {
            // The deal may end on a computer's move, so a changed deal number ends the wait as
            // well. Otherwise the keys are held back until the human's seat is to move, no step is
            // under way and no box is open, for a key sent earlier would not reach the hand.
            if (!WaitUntil([this] {
                    return App().DealNo != 1 || (Doc().CurSeat == kHumanSeat && !Doc().InStep() &&
                                                 !QApplication::activeModalWidget() && App().bPlaying);
                }))
                FAIL() << "the deal stopped at move " << Doc().MoveNo;
            if (App().DealNo != 1)
                break;
            const unsigned move = Doc().MoveNo;
            const bool legal = SelectWithKeys([this](const CCard& c) { return Doc().IsLegalPlay(c); });
            // Up plays face up, Return and Space too; Down puts face down.
            const Qt::Key keys[] = {Qt::Key_Up, Qt::Key_Return, Qt::Key_Space};
            // The three face-up keys take turns: move 0 uses Up, 1 Return, 2 Space, 3 Up again.
            // With no legal card, Down puts away whichever card the search ended on.
            Key(legal ? keys[humanMoves % 3] : Qt::Key_Down);
            // The last move of the deal takes the program on to deal 2, so the deal number is
            // checked as well as the move number.
            ASSERT_TRUE(WaitUntil([&] { return Doc().MoveNo != move || App().DealNo != 1; })) << "the key played nothing";
            ++humanMoves;
        }
    });
    EXPECT_EQ(App().DealNo, 2u);
    // 52 / 4 is 13, an equal share of the pack; the human may have moved more often than that.
    EXPECT_GE(humanMoves, 52 / 4);
    TableAccessible::TapEvents({});
    // What was told: every move once, the human's cards put face down by
    // name, the turn coming back at each of the human's moves, and the
    // deal's end with its scores.
    const QString me = QString::fromStdString(Human().Name);
    int moves = 0, turns = 0, ends = 0;
    for (const QString& news : told) {
        // One announcement can hold several sentences, so each is split at the full stops and
        // judged alone. SkipEmptyParts drops the empty piece after the last stop.
        for (const QString& said : news.split("。", Qt::SkipEmptyParts)) {
            // Each comparison adds 0 or 1. The three wordings are a card played, a card put face
            // down, and a card played together with a choice of suit; joined by ||, they count a
            // sentence once at most.
            moves += said.endsWith("を出しました") || said.endsWith("を伏せました") || said.contains("を出し、マークを");
            turns += said == me + "の番";
            ends += said == "1回目が終わりました";
            // This wording hides which card went face down, and the human must hear the name of
            // their own.
            EXPECT_NE(said, me + "がカードを伏せました");
        }
        if (news.contains("1回目が終わりました")) {
            // The closing announcement ends with the human's name and points; DealScore[0] is the
            // score of deal 1.
            EXPECT_TRUE(news.endsWith(QString("%1 %2点").arg(me).arg(Human().DealScore[0]))) << news.toStdString();
        }
    }
    EXPECT_EQ(moves, kCardCount); // the whole pack is played or put down
    EXPECT_EQ(turns, humanMoves);
    EXPECT_EQ(ends, 1);
}

TEST_F(KeysTest, KeysDoNothingBeforeStartAndOnAComputersTurn)
{
    Start(7, [](CMemorySettings& s) { s.WriteInt("View", "ThinkingTime", 10); });
    // Takes the hand and the move number, sends six keys and expects nothing to have changed. The
    // selection must be -1 too, so Right and End may not start one. It runs once before the match
    // begins and once on a computer's turn.
    const auto still = [this] {
        const std::vector<int> hand = HandNumbers();
        const unsigned move = Doc().MoveNo;
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Down, Qt::Key_Return, Qt::Key_Space, Qt::Key_Right, Qt::Key_End})
            Key(key);
        EXPECT_EQ(HandNumbers(), hand);
        EXPECT_EQ(Doc().MoveNo, move);
        EXPECT_EQ(View()->SelectedIndex(), -1);
    };
    ASSERT_FALSE(App().bPlaying);
    still();
    QTest::keyClick(View(), Qt::Key_F2);
    // If the deal opens with the human, one card put down passes the turn, so the second check
    // meets a computer's seat whoever begins.
    if (Doc().CurSeat == kHumanSeat) {
        Key(Qt::Key_Down);
        ASSERT_NE(Doc().CurSeat, kHumanSeat);
    }
    still();
    // Keys out of turn are ignored in silence, unlike an illegal Up on the human's own turn, which
    // beeps.
    EXPECT_EQ(beeps, 0);
}

TEST_F(KeysTest, TheSelectionFollowsItsCardThroughSortingAndDraws)
{
    // Sorting starts switched off so that the menu command further down can switch it on and
    // reorder the hand.
    Start(7, [](CMemorySettings& s) {
        s.WriteInt("View", "bSort", 0);
        s.WriteInt("View", "Advise", 0);
    });
    QTest::keyClick(View(), Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    EXPECT_EQ(View()->SelectedIndex(), 0); // leftmost, the hint being off
    // In a hand of five, End selects index 4 and two Lefts lead to 2.
    Key(Qt::Key_End);
    Key(Qt::Key_Left);
    Key(Qt::Key_Left);
    ASSERT_EQ(View()->SelectedIndex(), 2);
    const int chosen = SelectedNumber();
    program->OnCommand(ID_VIEW_SORT);
    EXPECT_EQ(SelectedNumber(), chosen);
    // Put down the second card: it has gone and a card is drawn and sorted
    // in; the selection is on the card that lay on its right.
    Key(Qt::Key_Home);
    // The selection is now on index 1, the card to be put down; the card at index 2 is its
    // right-hand neighbour.
    Key(Qt::Key_Right);
    const int gone = SelectedNumber();
    const int neighbour = Human().Hand.At(2)->Number;
    Key(Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    const std::vector<int> hand = HandNumbers();
    EXPECT_EQ(std::count(hand.begin(), hand.end(), gone), 0);
    // Compared by card number because the drawn card may be sorted in to the left of the neighbour
    // and push its index up.
    EXPECT_EQ(SelectedNumber(), neighbour);
}

TEST_F(KeysTest, AnIllegalUpBeepsAndPlaysNothing)
{
    Start(3);
    QTest::keyClick(View(), Qt::Key_F2);
    // Whether an illegal card turns up depends on the deal. Without this flag, a run that never
    // met one would pass with nothing tested.
    bool tried = false;
    AnsweringModals([&] {
        // When every card in hand may be played, one is put down to move on, and the next turn is
        // searched, for up to 12 turns.
        for (int turn = 0; turn < 12 && !tried; ++turn) {
            ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
            if (SelectWithKeys([this](const CCard& c) { return !Doc().IsLegalPlay(c); })) {
                const std::vector<int> hand = HandNumbers();
                const unsigned move = Doc().MoveNo;
                const int before = beeps;
                const QString refused = TableAccessible::CardName(*Human().Hand.At(View()->SelectedIndex()));
                std::vector<QString> told;
                // The tap is in place for this one key press only, so the comparison below can ask
                // for the refusal and nothing else.
                TableAccessible::TapEvents([&](QAccessible::Event kind, QAccessibleInterface* about) {
                    if (kind == QAccessible::ObjectShow)
                        told.push_back(about->text(QAccessible::Name));
                });
                Key(Qt::Key_Up);
                TableAccessible::TapEvents({});
                EXPECT_EQ(told, std::vector<QString>{refused + "は出せません"});
                EXPECT_EQ(beeps, before + 1);
                EXPECT_EQ(HandNumbers(), hand);
                EXPECT_EQ(Doc().MoveNo, move);
                EXPECT_EQ(Doc().CurSeat, kHumanSeat);
                tried = true;
            } else {
                Key(Qt::Key_Down);
            }
        }
    });
    EXPECT_TRUE(tried) << "no illegal card came to the hand";
}

// --- What assistive technology reads ---------------------------------------

namespace {

// Names come in child order, so comparing two of these lists checks order and number as well as
// wording. A null child is passed over.
std::vector<QString> ChildNames(QAccessibleInterface* table, QAccessible::Role role)
{
    std::vector<QString> names;
    for (int i = 0; i < table->childCount(); ++i)
        if (QAccessibleInterface* child = table->child(i); child && child->role() == role)
            names.push_back(child->text(QAccessible::Name));
    return names;
}

std::vector<QString> HandNames(const CPlayer& human)
{
    std::vector<QString> names;
    for (const auto& card : human.Hand)
        names.push_back(TableAccessible::CardName(*card));
    return names;
}

} // namespace

TEST(TableAccessibleNames, CardsAndSuitsInWords)
{
    // A card number is suit * 13 + rank, with clubs 0, diamonds 1, hearts 2, spades 3 and the ace
    // as rank 0. So 3 * 13 + 9 = 48 is the ten of spades, and 12 the king of clubs.
    const CCard ten(3 * 13 + 9, 0), ace(2 * 13 + 0, 0), king(0 * 13 + 12, 0), jack(1 * 13 + 10, 0);
    EXPECT_EQ(TableAccessible::CardName(ten), "スペードの10");
    EXPECT_EQ(TableAccessible::CardName(ace), "ハートのA");
    EXPECT_EQ(TableAccessible::CardName(king), "クラブのK");
    EXPECT_EQ(TableAccessible::CardName(jack), "ダイヤのJ");
}

TEST_F(KeysTest, TheTableListsTheHandByNameAndChangesWithAMove)
{
    Start();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(View());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), "テーブル");
    EXPECT_EQ(ChildNames(table, QAccessible::ListItem), HandNames(Human()));
    const std::vector<QString> texts = ChildNames(table, QAccessible::StaticText);
    // Four hands of five leave 52 - 20 = 32 cards in the deck.
    EXPECT_EQ(texts, (std::vector<QString>{"場札なし", "マークなし", "山札 32枚"}))
        << texts.size();
    for (int i = 0; i < table->childCount(); ++i) {
        if (QAccessibleInterface* seat = table->child(i); seat->role() == QAccessible::Grouping) {
            EXPECT_EQ(seat->text(QAccessible::Description), "手札 5枚、伏せ札 0枚") << i;
        }
    }

    std::vector<std::pair<QAccessible::Event, QString>> seen;
    TableAccessible::TapEvents([&](QAccessible::Event kind, QAccessibleInterface* about) {
        // The name is copied while the event is being handled, because the item of a card that
        // leaves the hand is destroyed soon after.
        seen.emplace_back(kind, about == table ? QString("table") : about->text(QAccessible::Name));
    });
    QTest::keyClick(View(), Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    // The hand's cards say whether they may be played; the seat to move is named so.
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* child = table->child(i);
        if (child->role() == QAccessible::ListItem) {
            EXPECT_FALSE(child->text(QAccessible::Description).isEmpty()) << i;
        }
        if (child->role() == QAccessible::Grouping) {
            EXPECT_EQ(child->text(QAccessible::Name).endsWith("の番"), child->state().active) << i;
        }
    }
    ASSERT_TRUE(WaitUntil([&] { return table->focusChild() != nullptr; }, 2000));
    EXPECT_EQ(table->focusChild()->role(), QAccessible::ListItem);
    const std::vector<QString> before = ChildNames(table, QAccessible::ListItem);
    const QString played = TableAccessible::CardName(*Human().Hand.At(View()->SelectedIndex()));
    // Cleared so that positions in the list count from the key press below; the order checks rely
    // on that.
    seen.clear();
    QTest::keyClick(View(), Qt::Key_Down);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    // Position of the first matching event, or the size of the list when there is none. A missing
    // event therefore sorts after all that happened.
    const auto told = [&](QAccessible::Event kind, const QString& name) {
        return std::find(seen.begin(), seen.end(), std::make_pair(kind, name)) - seen.begin();
    };
    // The turn is told once the step that passed it has returned, after
    // the reader's focus has gone to the keyboard's card.
    const QString turn = TableAccessible::ToMove(QString::fromStdString(Human().Name));
    // Searches by content because the announcement carries more than the turn. It is worked out
    // afresh at each call, since events are still being added while the test waits.
    const auto turnTold = [&] {
        return std::find_if(seen.begin(), seen.end(), [&](const auto& e) {
                   return e.first == QAccessible::ObjectShow && e.second.contains(turn);
               }) - seen.begin();
    };
    ASSERT_TRUE(WaitUntil([&] { return turnTold() < static_cast<long>(seen.size()); }, 2000));
    TableAccessible::TapEvents({});

    const std::vector<QString> after = ChildNames(table, QAccessible::ListItem);
    EXPECT_EQ(after, HandNames(Human()));
    EXPECT_NE(after, before);
    EXPECT_EQ(std::count(after.begin(), after.end(), played), 0);
    // The card put down lost the reader's focus to the table before its
    // item was taken down; the card drawn was made known.
    const long size = static_cast<long>(seen.size());
    // Read with the next line: that one proves the destroyed event is present, and this one then
    // proves that the focus event is present too and came earlier.
    EXPECT_LT(told(QAccessible::Focus, "table"), told(QAccessible::ObjectDestroyed, played));
    EXPECT_LT(told(QAccessible::ObjectDestroyed, played), size);
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const auto& e) { return e.first == QAccessible::ObjectCreated; }));
    const QString focused = table->focusChild()->text(QAccessible::Name);
    EXPECT_LT(told(QAccessible::Focus, focused), turnTold());
    // The index is valid because the wait above found the announcement and the list has only grown
    // since. The announcement closes with the focused card's name and description.
    EXPECT_TRUE(seen[static_cast<size_t>(turnTold())].second.endsWith(focused + "、" + table->focusChild()->text(QAccessible::Description)));
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [](const auto& e) {
        return e.first == QAccessible::NameChanged && e.second.startsWith("場札 ");
    })) << "no card played face up by a computer was told";
}

// With the program in English, everything read aloud is English: the
// table's tree and its announcements, the dialogs' names and the menu's.
struct KeysInEnglish : KeysTest {
    // The language is set on the application before the test body calls Start.
    void SetUp() override { UiLanguage::Use(*qApp, QStringLiteral("en")); }
    void TearDown() override
    {
        // The base clears up first, then the language goes back to the native one, because other
        // tests in the same process compare Japanese wording.
        KeysTest::TearDown();
        UiLanguage::Use(*qApp, QString::fromLatin1(UiLanguage::kNative));
    }
};

TEST_F(KeysInEnglish, TheTableAndTheDialogsAreReadInEnglish)
{
    const CCard ten(3 * 13 + 9, 0), ace(2 * 13 + 0, 0), king(0 * 13 + 12, 0), jack(1 * 13 + 10, 0), queen(11, 0);
    EXPECT_EQ(TableAccessible::CardName(ten), "10 of Spades");
    EXPECT_EQ(TableAccessible::CardName(ace), "Ace of Hearts");
    EXPECT_EQ(TableAccessible::CardName(king), "King of Clubs");
    EXPECT_EQ(TableAccessible::CardName(jack), "Jack of Diamonds");
    EXPECT_EQ(TableAccessible::CardName(queen), "Queen of Clubs");

    Start();
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(View());
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->text(QAccessible::Name), "Table");
    EXPECT_EQ(ChildNames(table, QAccessible::StaticText),
              (std::vector<QString>{"Centre pile empty", "No suit in play", "Deck: 32 cards"}));
    std::vector<QString> news;
    TableAccessible::TapEvents([&](QAccessible::Event kind, QAccessibleInterface* about) {
        if (kind == QAccessible::ObjectShow)
            news.push_back(about->text(QAccessible::Name));
    });
    QTest::keyClick(View(), Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    const QString you = QString::fromStdString(Human().Name);
    bool sawHuman = false;
    for (int i = 0; i < table->childCount(); ++i) {
        QAccessibleInterface* child = table->child(i);
        if (child->role() == QAccessible::ListItem) {
            const QString about = child->text(QAccessible::Description);
            EXPECT_TRUE(about.startsWith("Playable") || about.startsWith("Not playable")) << about.toStdString();
        }
        // In English the name follows the turn marker, so matching the end of the text finds the
        // human's seat with or without "Turn: ". The flag keeps the loop from passing when no such
        // seat is found.
        if (child->role() == QAccessible::Grouping && child->text(QAccessible::Name).endsWith(you)) {
            EXPECT_EQ(child->text(QAccessible::Name), "Turn: " + you);
            EXPECT_EQ(child->text(QAccessible::Description), "Hand: 5 cards, own pile: 0 cards");
            sawHuman = true;
        }
    }
    EXPECT_TRUE(sawHuman);
    EXPECT_TRUE(WaitUntil([&] {
        return std::any_of(news.begin(), news.end(), [&](const QString& n) { return n.contains("Turn: " + you + ". "); });
    }, 2000));
    TableAccessible::TapEvents({});

    CSuitDlg suits;
    const char* suitNames[] = {"Spades", "Hearts", "Diamonds", "Clubs"};
    // The buttons run from spades down to clubs, the reverse of the suit order in card numbers,
    // where clubs are 0.
    for (int place = 0; place < 4; ++place)
        EXPECT_EQ(FindControl<CImageButton>(&suits, IDC_FIRST_SUIT + place)->accessibleName(), suitNames[place]);
    CCardBackDlg backs(program->Images(), 0);
    EXPECT_EQ(backs.List()->accessibleName(), backs.windowTitle());
    EXPECT_EQ(backs.List()->item(0)->data(Qt::AccessibleTextRole).toString(), "Lattice");
    QDialog animation;
    // The template is built into a plain dialog, so the names checked here come from the template
    // itself.
    BuildTemplate(230, &animation);
    EXPECT_EQ(FindControl<QSlider>(&animation, IDC_ANIMATION)->accessibleName(), "Animation speed");
    EXPECT_EQ(FindControl<QSlider>(&animation, IDC_THINKING)->accessibleName(), "Computer's thinking time");
    EXPECT_EQ(Frame()->Action(ID_GAME_START)->text(), "&Start");
}

// --- The questions with the keyboard ------------------------------------------

TEST_F(KeysTest, ScoreTableClosesWithReturnOrEscape)
{
    Start();
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        bool closed = false;
        // ShowScores does not return until the table is closed, so the key press has to be
        // scheduled beforehand.
        QTimer::singleShot(50, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(qobject_cast<CScoreDlg*>(modal), nullptr);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal, key);
            // Read straight after the click, so the key itself must have closed the table; if the
            // timer never got this far, the flag stays false.
            closed = !modal->isVisible();
        });
        program->ShowScores();
        EXPECT_TRUE(closed) << key;
    }
}

TEST_F(KeysTest, MatchEndQuestionAnswersWithReturnEscapeAndMnemonics)
{
    Start();
    // Y and N are pressed without Alt and must still choose their buttons; Return stands for yes
    // and Escape for no.
    const struct {
        Qt::Key key;
        bool again;
    } cases[] = {{Qt::Key_Return, true}, {Qt::Key_Escape, false}, {Qt::Key_Y, true}, {Qt::Key_N, false}};
    for (const auto& c : cases) {
        QTimer::singleShot(50, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            ASSERT_NE(qobject_cast<QMessageBox*>(modal), nullptr);
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : modal, c.key);
        });
        EXPECT_EQ(program->AskPlayAgain(0), c.again) << c.key;
    }
}
