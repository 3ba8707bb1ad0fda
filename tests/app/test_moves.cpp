// The deal's story: the move log tells every move as the human may know
// it, in either language, follows the deal, comes back with a match taken
// up and copies as text; the review of the human's moves opens once a deal
// is over, keeps the window answering and stops when closed.
#include "ProgramFixture.h"

#include "app/DealReviewer.h"
#include "app/MoveLogDock.h"
#include "dialogs/ReviewDlg.h"
#include "dialogs/SuitDlg.h"
#include "engine/MatchSnapshot.h"
#include "resources/ResourceIds.h"
#include "table/MoveLog.h"
#include "table/TableAccessible.h"
#include "tests/support/FakeGame.h"
#include "translations/UiLanguage.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QTableWidget>
#include <QTemporaryDir>

#include <regex>
#include <set>

namespace {

// A document of its own, not shown: the log reads only the document.
struct LogTable : ::testing::Test {
    CAppState app;
    CMemorySettings store;
    CGameEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    std::unique_ptr<CZelDoc> doc;

    void SetUp() override
    {
        app.Opt.AnimationSpeed = 0;
        app.DealNo = 1;
        doc = std::make_unique<CZelDoc>(app, store, events, questions, clock, 5);
    }
    void TearDown() override { UiLanguage::Use(*qApp, QStringLiteral("ja")); }

    // Moves the card from wherever it lies onto the pile.
    void Put(int number, CCardPile& to)
    {
        for (CCardPile* pile : {&doc->Deck, &doc->Centre, &doc->Seat(0).Hand, &doc->Seat(1).Hand,
                                &doc->Seat(2).Hand, &doc->Seat(3).Hand}) {
            if (CCard* card = pile->FindCard(number)) {
                to.AddCard(pile->RemoveCard(card));
                return;
            }
        }
    }
};

constexpr int kTenOfHearts = 2 * 13 + 9;
constexpr int kTenOfSpades = 3 * 13 + 9;
constexpr int kTwoOfHearts = 2 * 13 + 1;
constexpr int kThreeOfClubs = 2;
constexpr int kSevenOfClubs = 6;

// Deal 3 as the human saw it: さゆり leads ♥10, the human puts ♣3 down and
// draws ♣7, あや plays ♠10 and names hearts, かずこ puts a card down, さゆり
// follows with ♥2; then the deal's end.
TEST_F(LogTable, EveryKindOfMoveReadsInBothLanguages)
{
    struct Case {
        const char* language;
        std::array<const char*, 4> names;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"ja",
         {"あや", "かずこ", "さゆり", "わたし"},
         {"3回目、さゆりのリード", "わたし: ♣3、♦A、♦2、♦3、♦4 が配られた", "さゆり: ♥10 を場に出した",
          "わたし: ♣3 を伏せた", "わたし: ♣7 を引いた", "あや: ♠10 を場に出した、ハートを指定", "かずこ: 1枚伏せた",
          "さゆり: ♥2 を場に出した",
          "3回目が終わりました。得点: あや 0点、かずこ 9点、さゆり 0点、わたし 3点"}},
        {"en",
         {"Aya", "Kazuko", "Sayuri", "Me"},
         {"Deal 3, Sayuri leads", "Me was dealt 3 of Clubs, Ace of Diamonds, 2 of Diamonds, 3 of Diamonds, 4 of Diamonds",
          "Sayuri played 10 of Hearts", "Me put 3 of Clubs face down", "Me drew 7 of Clubs",
          "Aya played 10 of Spades, named Hearts", "Kazuko put a card face down", "Sayuri played 2 of Hearts",
          "Deal 3 is over. Scores: Aya 0, Kazuko 9, Sayuri 0, Me 3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        UiLanguage::Use(*qApp, QString::fromLatin1(c.language));
        SetUp();
        for (int i = 0; i < kSeatCount; ++i)
            doc->Seat(i).Name = c.names[static_cast<size_t>(i)];
        app.DealNo = 3;
        app.bPlaying = 1;
        CPlayer& me = doc->Human();
        me.Draws = {{0, kThreeOfClubs}, {0, 13}, {0, 14}, {0, 15}, {0, 16}, {2, kSevenOfClubs}};
        Put(kThreeOfClubs, me.OwnPile);
        Put(kTenOfHearts, doc->Centre);
        Put(kTenOfSpades, doc->Centre);
        Put(kTwoOfHearts, doc->Centre);
        Put(8, doc->Seat(1).OwnPile);
        doc->History = {{2, 1, 1, SUIT_NONE, kTenOfHearts},
                        {3, 2, 0, SUIT_HEARTS, -1},
                        {0, 3, 1, SUIT_HEARTS, kTenOfSpades},
                        {1, 4, 0, SUIT_HEARTS, -1},
                        {2, 5, 1, SUIT_HEARTS, kTwoOfHearts}};
        doc->CurSuit = SUIT_HEARTS;
        QStringList lines = MoveLog::DealLines(*doc);
        doc->Seat(1).DealScore[2] = 9;
        doc->Seat(3).DealScore[2] = 3;
        lines << MoveLog::EndLine(*doc, 3);
        std::vector<std::string> got;
        for (const QString& line : lines)
            got.push_back(line.toStdString());
        EXPECT_EQ(got, c.lines);
    }
}

// Whole deals of the levels: at every card that lands the log tells each
// move once and the human's draws, and names no card the human cannot see
// (the other hands and face-down piles, the deck); the human's own cards
// put down are named.
TEST_F(LogTable, NoHiddenCardIsNamed)
{
    struct Watch : CGameEvents {
        std::function<void()> landed;
        void CardMoved(const CCard&, const CCardPile&, const CCardPile&) override { landed(); }
    } watch;
    int ownNamed = 0;
    watch.landed = [&] {
        if (!app.bPlaying)
            return;
        const QStringList lines = MoveLog::DealLines(*doc);
        const CPlayer& me = doc->Human();
        const auto drawsAfterMoves = std::count_if(me.Draws.begin(), me.Draws.end(), [](const CDraw& d) { return d.MoveNo > 0; });
        ASSERT_EQ(lines.size(), 2 + static_cast<qsizetype>(doc->History.size()) + drawsAfterMoves);
        const QString all = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        const auto named = [&](int card) {
            const QString name = MoveLog::CardName(card);
            return all.contains(name + QLatin1Char(' ')) || all.contains(name + QStringLiteral("、"));
        };
        std::vector<const CCardPile*> hidden{&doc->Deck};
        for (int i = 0; i < kHumanSeat; ++i) {
            hidden.push_back(&doc->Seat(i).Hand);
            hidden.push_back(&doc->Seat(i).OwnPile);
        }
        for (const CCardPile* pile : hidden)
            for (const auto& c : *pile)
                ASSERT_FALSE(named(c->Number)) << MoveLog::CardName(c->Number).toStdString() << " is told";
        for (const auto& c : me.OwnPile)
            ownNamed += named(c->Number) ? 1 : 0;
    };
    for (uint32_t seed : {2u, 9u}) {
        store.WriteInt("Players", "Skill4", 0);
        doc = std::make_unique<CZelDoc>(app, store, watch, questions, clock, seed);
        app.DealNo = 1;
        doc->NewGame();
        doc->Human().bComputer = 1;
        doc->StartDeal();
        while (app.bPlaying)
            doc->PlayCard(nullptr, 1);
    }
    EXPECT_GT(ownNamed, 0);
}

struct Moves : ProgramFixture {
    QTemporaryDir dir;

    QListWidget* Log() const { return program->MoveLog()->List(); }
    QStringList Items() const
    {
        QStringList items;
        for (int i = 0; i < Log()->count(); ++i)
            items << Log()->item(i)->text();
        return items;
    }

    // The human plays the advisor's move on each of its turns, the first
    // suit named, until the deal in play has ended; the score table closes.
    void PlayDealOut()
    {
        const unsigned deal = App().DealNo;
        AnsweringModals([&] {
            while (App().DealNo == deal) {
                ASSERT_TRUE(WaitUntil([&] {
                    return App().DealNo != deal || (Doc().CurSeat == kHumanSeat && !Doc().InStep());
                }));
                if (App().DealNo != deal)
                    break;
                const CMove move = Doc().ChooseMove();
                Doc().PlayCard(Doc().MoverCard(move), move.ToCentre);
            }
        });
    }
};

// Hidden until asked for; shown, it is ticked, named as its title, and
// follows the deal to its end, which stays until the next Start; Copy puts
// the whole log on the clipboard.
TEST_F(Moves, TheDockFollowsTheDealAndCopiesIt)
{
    Start(21);
    QAction* command = Frame()->Action(ID_VIEW_MOVES);
    EXPECT_FALSE(program->MoveLog()->isVisibleTo(Frame()));
    EXPECT_FALSE(command->isChecked());
    program->OnCommand(ID_VIEW_MOVES);
    EXPECT_TRUE(program->MoveLog()->isVisibleTo(Frame()));
    EXPECT_TRUE(command->isChecked());
    EXPECT_EQ(Log()->accessibleName().toStdString(), "手順");

    program->OnCommand(ID_GAME_START);
    WaitForHumanTurn();
    ASSERT_GE(Log()->count(), 2);
    EXPECT_EQ(Log()->currentRow(), Log()->count() - 1) << "the newest move is the current item";
    PlayDealOut();
    const QStringList items = Items();
    ASSERT_GT(items.size(), 2 + 52);
    EXPECT_TRUE(items.front().startsWith(QStringLiteral("1回目、"))) << items.front().toStdString();
    EXPECT_TRUE(items.back().startsWith(QStringLiteral("1回目が終わりました。"))) << items.back().toStdString();
    EXPECT_EQ(Log()->currentRow(), Log()->count() - 1);

    Log()->setFocus();
    QApplication::clipboard()->clear();
    QTest::keyClick(Log(), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QApplication::clipboard()->text(), items.join(QLatin1Char('\n')) + QLatin1Char('\n'));

    // The next deal is dealt but not started: the last one stays.
    EXPECT_EQ(Items(), items);
    program->OnCommand(ID_GAME_START);
    EXPECT_TRUE(Items().front().startsWith(QStringLiteral("2回目、"))) << Items().front().toStdString();
    program->OnCommand(ID_VIEW_MOVES);
    EXPECT_FALSE(program->MoveLog()->isVisibleTo(Frame()));
}

// Shown or hidden, it comes back so at the next start, with the bar layout.
TEST_F(Moves, TheDockComesBackAsItWasLeft)
{
    for (bool shown : {true, false}) {
        Start(3);
        if (shown)
            program->OnCommand(ID_VIEW_MOVES);
        Frame()->StoreLayout();
        const std::string layout = store->ReadText(kBarSection, kBarStateValue, "");
        const int moves = store->ReadInt(kBarSection, "Moves", -1);
        EXPECT_EQ(moves, shown ? 1 : 0);
        Frame()->close();
        program.reset();
        Start(3, [&](CMemorySettings& s) {
            s.WriteText(kBarSection, kBarStateValue, layout);
            s.WriteInt(kBarSection, "Moves", moves);
        });
        EXPECT_EQ(program->MoveLog()->isVisibleTo(Frame()), shown);
        EXPECT_EQ(Frame()->Action(ID_VIEW_MOVES)->isChecked(), shown);
        Frame()->close();
        program.reset();
    }
}

// A match taken up part-way tells its deal as before, the human's draws and
// own cards put down included.
TEST_F(Moves, AResumedMatchShowsTheDealsLog)
{
    dataFolder = dir.path();
    Start(13);
    program->OnCommand(ID_GAME_START);
    AnsweringModals([&] {
        for (int move = 0; move < 9; ++move) {
            WaitForHumanTurn();
            const CMove advice = Doc().ChooseMove();
            if (move % 3 == 0)
                Doc().PlayCard(Human().Hand.At(0), 0); // an own card put down, told by name
            else
                Doc().PlayCard(Doc().MoverCard(advice), advice.ToCentre);
        }
        WaitForHumanTurn();
    });
    const QStringList before = Items();
    ASSERT_GT(before.size(), 2 + 30);
    program->CommitData();
    Frame()->close();
    program.reset();
    Start(99);
    ASSERT_EQ(App().bPlaying, 1);
    EXPECT_EQ(Items(), before);
}

// The review's dialog, opened by its command; `inside` runs while it is
// open, and then it is closed.
struct Review : Moves {
    bool WithReview(const std::function<void(CReviewDlg&)>& inside, bool accept = true)
    {
        bool opened = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto* dialog = qobject_cast<CReviewDlg*>(QApplication::activeModalWidget());
            if (!dialog || opened)
                return;
            opened = true;
            inside(*dialog);
            accept ? dialog->accept() : dialog->reject();
        });
        poll.start(10);
        program->OnCommand(ID_GAME_REVIEW);
        return opened;
    }
    static QStringList Rows(const CReviewDlg& dialog)
    {
        QStringList rows;
        const QTableWidget& t = *dialog.Table();
        for (int r = 0; r < t.rowCount(); ++r) {
            QStringList cells;
            for (int c = 0; c < t.columnCount(); ++c)
                cells << (t.item(r, c) ? t.item(r, c)->text() : QString());
            rows << cells.join(QLatin1Char('|'));
        }
        return rows;
    }
};

// Enabled once a deal is over until the next Start; the moves come in
// while the window answers; closing before the end stops the review, and
// the review opened again comes to the same.
TEST_F(Review, OpensBetweenDealsAndStopsWhenClosed)
{
    Start(17);
    QAction* command = Frame()->Action(ID_GAME_REVIEW);
    EXPECT_FALSE(command->isEnabled());
    program->OnCommand(ID_GAME_START);
    PlayDealOut();
    ASSERT_TRUE(command->isEnabled());
    CDealReviewer& reviewer = program->Reviewer();
    const int moves = reviewer.MoveCount();
    ASSERT_GE(moves, 12);

    // Closed at once: unless it was done already, the review stops and
    // forgets its moves.
    ASSERT_TRUE(WithReview([](CReviewDlg&) {}, false));
    if (!reviewer.Result()) {
        EXPECT_FALSE(reviewer.Running());
        EXPECT_TRUE(reviewer.Reviewed().empty());
    }

    QStringList rows;
    ASSERT_TRUE(WithReview([&](CReviewDlg& dialog) {
        int answered = 0;
        ASSERT_TRUE(WaitUntil([&] {
            ++answered; // the event loop runs while the review does
            return reviewer.Result().has_value();
        }, 20000));
        EXPECT_GT(answered, 1);
        rows = Rows(dialog);
        EXPECT_TRUE(dialog.Status()->text().startsWith(QStringLiteral("合計: "))) << dialog.Status()->text().toStdString();
    }));
    EXPECT_EQ(rows.size(), moves);
    for (const QString& row : rows) {
        const QStringList cells = row.split(QLatin1Char('|'));
        ASSERT_EQ(cells.size(), 4);
        if (cells[1] == cells[2]) {
            EXPECT_EQ(cells[3], QStringLiteral("0.0")) << row.toStdString();
        }
    }

    // Opened again after the end: the same rows at once.
    ASSERT_TRUE(WithReview([&](CReviewDlg& dialog) { EXPECT_EQ(Rows(dialog), rows); }));

    program->OnCommand(ID_GAME_START);
    EXPECT_FALSE(command->isEnabled());
    EXPECT_FALSE(reviewer.Available());
}

// Asked for in the dialog, the review opens by itself after the score
// table at each deal's end, and the choice is kept.
TEST_F(Review, OpensByItselfAfterEachDealWhenAskedTo)
{
    Start(19, [](CMemorySettings& s) { s.WriteInt("View", "bAutoReview", 1); });
    struct Shown : QObject {
        int reviews = 0;
        bool autoOpen = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (auto* dialog = qobject_cast<CReviewDlg*>(watched); dialog && event->type() == QEvent::Show) {
                ++reviews;
                autoOpen = dialog->AutoOpen();
            }
            return false;
        }
    } shown;
    qApp->installEventFilter(&shown);
    program->OnCommand(ID_GAME_START);
    PlayDealOut();
    qApp->removeEventFilter(&shown);
    EXPECT_EQ(shown.reviews, 1);
    EXPECT_TRUE(shown.autoOpen);
    program->CommitData();
    EXPECT_EQ(store->ReadInt("View", "bAutoReview", 0), 1);
}

} // namespace
