// The window while a step runs: what a closed dialog leaves on the table,
// paints served while cards glide, and the end asked for in the middle of a
// glide (close box, exit command, signals) carried out once the step is over.
// Run at screen scale 1 and 2: the table is painted on device pixels.
#include "GlideWatch.h"
#include "ProgramFixture.h"

#include "resources/ResourceIds.h"
#include "dialogs/ImageButton.h"
#include "dialogs/ScoreDlg.h"
#include "dialogs/SuitDlg.h"
#include "table/PaintResources.h"
#include "table/Painter.h"
#include "table/TableMarks.h"

#include <QBackingStore>
#include <QMessageBox>
#include <QPaintEvent>
#include <QPainter>
#include <QTransform>

#include <csignal>

namespace {

struct GlideWindow : ProgramFixture {
    // The picture comes to be the table as its state paints it; a loaded
    // machine may take a few frames.
    bool ShowsItsState();

    // Quick computer seats and no glides until a test turns them on.
    void StartAtHumansTurn()
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        QTest::keyClick(Frame(), Qt::Key_F2);
        ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    }

    // The table as the game's state paints it, on as many device pixels as
    // the view shows, with the marks the turn and the keyboard put over it.
    QImage TableFromState() const
    {
        const QImage shown = View()->Picture();
        return ProgramFixture::TableFromState(shown.size(), shown.devicePixelRatio());
    }

    // What a modal window covers of the view, in the view's coordinates.
    QRect Covered(const QWidget& modal) const
    {
        const QRect frame = modal.frameGeometry();
        return QRect(View()->mapFromGlobal(frame.topLeft()), frame.size()) & View()->rect();
    }

    // Stands for a window system that leaves a window's picture behind: the
    // picture Qt keeps of the main window is spoiled where the window lies.
    void SpoilUnder(const QWidget& modal) const
    {
        QWidget* frame = View()->window();
        QPaintDevice* shown = frame->backingStore()->paintDevice();
        ASSERT_EQ(shown->devType(), QInternal::Image);
        QPainter painter(static_cast<QImage*>(shown));
        painter.fillRect(Covered(modal).translated(View()->mapTo(frame, QPoint(0, 0))), QColor(255, 0, 255));
    }
};

// The device pixels where two pictures of the table differ, in an area
// and outside the rectangle left out, both given in table coordinates.
int Differences(const QImage& a, const QImage& b, const QRect& area, const QRect& leftOut = {})
{
    const qreal ratio = a.devicePixelRatio();
    const QTransform toDevice = QTransform::fromScale(ratio, ratio);
    const QRect pixels = DeviceRect(toDevice, area) & a.rect() & b.rect();
    const QRect skipped = leftOut.isNull() ? QRect() : DeviceRect(toDevice, leftOut);
    int differ = 0;
    for (int y = pixels.top(); y <= pixels.bottom(); ++y)
        for (int x = pixels.left(); x <= pixels.right(); ++x)
            if (!skipped.contains(x, y) && a.pixel(x, y) != b.pixel(x, y))
                ++differ;
    return differ;
}

bool GlideWindow::ShowsItsState()
{
    return WaitUntil([this] { return Differences(View()->Picture(), TableFromState(), View()->rect()) == 0; }, 2000);
}

// Polls from the event loop and runs act once while a card glides: a window
// that serves no events during a glide never runs it.
class CGlideProbe {
public:
    CGlideProbe(const CZelView& view, std::function<bool()> ready, std::function<void()> act)
    {
        m_timer.setInterval(2);
        QObject::connect(&m_timer, &QTimer::timeout, [this, &view, ready = std::move(ready), act = std::move(act)] {
            if (m_ran || !view.Gliding() || (ready && !ready()))
                return;
            m_ran = true;
            act();
        });
        m_timer.start();
    }
    bool Ran() const { return m_ran; }

private:
    QTimer m_timer;
    bool m_ran = false;
};

// Gives the human a card of the top card's rank, which lets them name the
// suit, by swapping it with the hand's first card.
CCard* GiveSuitNamer(CZelDoc& doc)
{
    const int rank = doc.Centre.TopCard()->Number % 13;
    CCardPile& hand = doc.Human().Hand;
    for (CCardPile* pile : {&doc.Deck, &doc.Seat(0).Hand, &doc.Seat(1).Hand, &doc.Seat(2).Hand}) {
        for (int i = 0; i < pile->GetCount(); ++i) {
            CCard* namer = pile->At(i);
            if (namer->Number % 13 != rank || namer == doc.Deck.TopCard())
                continue;
            std::unique_ptr<CCard> taken = pile->RemoveCard(namer);
            std::unique_ptr<CCard> given = hand.RemoveCard(hand.At(0));
            given->bFaceUp = 0;
            taken->bFaceUp = 1;
            hand.AddCard(std::move(taken));
            pile->AddCard(std::move(given));
            return namer;
        }
    }
    return nullptr;
}

} // namespace

// The suit chooser closes over the deck and the centre pile; the drawn card
// then glides. Neither the glide's pictures nor the table afterwards may
// show anything of the chooser, and the indicator shows the suit just named.
TEST_F(GlideWindow, ClosedSuitChooserLeavesNothingOnTheTable)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn());
    // The human needs a card on the centre pile to match.
    for (int turn = 0; turn < 4 && Doc().Centre.IsEmpty(); ++turn) {
        Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
        ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    }
    ASSERT_FALSE(Doc().Centre.IsEmpty());
    CCard* namer = GiveSuitNamer(Doc());
    ASSERT_NE(namer, nullptr);
    View()->RepaintNow();
    const CCard* drawn = Doc().Deck.TopCard();
    const int named = (Doc().CurSuit + 1) % 4;
    App().Opt.AnimationSpeed = 3;

    QRect covered;
    bool chooserClosed = false;
    QTimer answer;
    answer.setInterval(10);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* chooser = qobject_cast<CSuitDlg*>(QApplication::activeModalWidget());
        if (!chooser)
            return;
        covered = Covered(*chooser);
        SpoilUnder(*chooser);
        chooser->Button(3 - named)->click(); // spade, heart, diamond, club
        chooserClosed = true;
    });
    answer.start();

    // A picture of the drawn card's glide, and the table its state paints then.
    QImage glidePicture, stateThen;
    QRect cardThen;
    CGlideProbe probe(*View(), [&] { return chooserClosed; }, [&] {
        glidePicture = View()->Picture();
        stateThen = TableFromState();
        cardThen = ToQRect(drawn->CardRect());
    });
    Click(Qt::LeftButton, OnCard(*namer));

    ASSERT_TRUE(chooserClosed);
    ASSERT_FALSE(covered.isEmpty());
    EXPECT_EQ(Doc().CurSuit, named);
    ASSERT_TRUE(probe.Ran()) << "no picture of the drawn card's glide was seen";
    // Everything but the gliding card is the table as its state paints it:
    // no remnant of the chooser, and the indicator with the new suit.
    EXPECT_EQ(Differences(glidePicture, stateThen, View()->rect(), cardThen), 0);
    EXPECT_EQ(Differences(glidePicture, stateThen, ToQRect(Doc().SuitIndicatorRect())), 0);
    EXPECT_EQ(Differences(View()->Picture(), TableFromState(), covered), 0);
}

// A card played with the keys glides out from under the selection frame and
// over the place where the frame was; the next mover's card then glides
// with the turn bar moved on. No picture of those glides, nor the table
// after them, shows a mark where none belongs: the glides are composed from
// the table without its marks.
TEST_F(GlideWindow, AGlideCarriesNoMarkAlong)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn());
    // Glides of 320 ms: the picture taken 200 ms into a run of glides is
    // one of the first glide's of each step.
    App().Opt.AnimationSpeed = 10;
    // The rightmost card shows whole, so its frame reaches above the hand
    // into the path of its glide.
    QTest::keyClick(View(), Qt::Key_End);
    QTest::qWait(20);
    const int selected = View()->SelectedIndex();
    ASSERT_GE(selected, 0);
    const QRect frame = TableMarks::SelectionFrameRect(TableMarks::VisibleCardRect(Human().Hand, selected));
    ASSERT_EQ(Differences(View()->Picture(), TableFromState(), View()->rect()), 0) << "the frame is not shown";

    // Halfway through each glide the card is clear of the frame's place;
    // every difference from the table's state and marks is the card itself.
    struct Seen {
        QImage picture, state;
    };
    std::vector<Seen> seen;
    CGlideWatch watch(*View(), 200, [&] { seen.push_back({View()->Picture(), TableFromState()}); });
    QTest::keyClick(View(), Qt::Key_Up);
    EXPECT_EQ(Differences(View()->Picture(), TableFromState(), frame), 0) << "the frame stayed where the card was";
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    watch.Stop();
    ASSERT_FALSE(seen.empty()) << "no glide was seen halfway";
    const qreal ratio = seen.front().picture.devicePixelRatio();
    const QSize card = QSize(kCardWidth, kCardHeight) * ratio;
    for (const Seen& s : seen) {
        QRect box;
        for (int y = 0; y < s.picture.height(); ++y)
            for (int x = 0; x < s.picture.width(); ++x)
                if (s.picture.pixel(x, y) != s.state.pixel(x, y))
                    box |= QRect(x, y, 1, 1);
        EXPECT_LE(box.width(), card.width()) << "more than the gliding card differs";
        EXPECT_LE(box.height(), card.height()) << "more than the gliding card differs";
    }
    EXPECT_TRUE(ShowsItsState());
}

// Every paint leaves the marks as they belong at that moment: a turn bar or
// a selection frame that has moved on is gone from what the paint covered,
// the present ones are there. Checked wherever a mark can lie (under every
// name, round every card of the human's hand) after each paint outside a
// glide, while the keys walk the selection and play.
TEST_F(GlideWindow, EveryPaintShowsTheMarksWhereTheyBelong)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn());
    App().Opt.AnimationSpeed = 1;
    struct PaintCheck : QObject {
        GlideWindow* test = nullptr;
        int paints = 0;
        int differ = 0;
        bool inPaint = false;
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (event->type() != QEvent::Paint || inPaint)
                return false;
            inPaint = true;
            QCoreApplication::sendEvent(watched, event);
            inPaint = false;
            if (!test->View()->Gliding())
                Check(static_cast<QPaintEvent*>(event)->region());
            return true;
        }
        void Check(const QRegion& painted)
        {
            QRegion marks;
            for (int seat = 0; seat < kSeatCount; ++seat)
                marks += TableMarks::TurnMarkerRect(test->Doc().Seat(seat));
            const CCardPile& hand = test->Human().Hand;
            for (int i = 0; i < hand.GetCount(); ++i)
                marks += TableMarks::SelectionFrameRect(TableMarks::VisibleCardRect(hand, i));
            const QImage shown = test->View()->Picture();
            const QImage state = test->TableFromState();
            for (const QRect& r : painted & marks)
                differ += Differences(shown, state, r);
            ++paints;
        }
    } check;
    check.test = this;
    View()->installEventFilter(&check);
    for (int move = 0; move < 6 && App().bPlaying; ++move) {
        QTest::keyClick(View(), Qt::Key_Right);
        QTest::keyClick(View(), Qt::Key_Down);
        ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    }
    View()->removeEventFilter(&check);
    EXPECT_GT(check.paints, 12);
    EXPECT_EQ(check.differ, 0);
}

// The score table and the match-end question close inside a step as well.
TEST_F(GlideWindow, EveryModalWindowOfAStepIsPaintedOverFromTheTablesState)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    const std::vector<std::pair<const char*, std::function<void()>>> modals{
        {"suit chooser", [this] { program->ChooseSuit(SUIT_NONE); }},
        {"score table", [this] { program->ShowScores(); }},
        {"match-end question", [this] { program->AskPlayAgain(0); }},
    };
    for (const auto& [name, open] : modals) {
        SCOPED_TRACE(name);
        QRect covered;
        QTimer answer;
        answer.setInterval(10);
        QObject::connect(&answer, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal)
                return;
            covered = Covered(*modal);
            SpoilUnder(*modal);
            AnswerModal();
        });
        answer.start();
        open();
        ASSERT_FALSE(covered.isEmpty());
        EXPECT_EQ(Differences(View()->Picture(), TableFromState(), covered), 0);
    }
}

// While cards glide the window serves its paints; a command that arrives
// then is not run inside the step.
TEST_F(GlideWindow, PaintsAreServedWhileACardGlides)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn());
    App().Opt.AnimationSpeed = 3;
    int paintsInGlide = 0;
    struct PaintCounter : QObject {
        const CZelView* view = nullptr;
        int* count = nullptr;
        bool eventFilter(QObject*, QEvent* event) override
        {
            if (event->type() == QEvent::Paint && view->Gliding())
                ++*count;
            return false;
        }
    } counter;
    counter.view = View();
    counter.count = &paintsInGlide;
    View()->installEventFilter(&counter);

    const int sort = App().Opt.bSort;
    CGlideProbe probe(*View(), {}, [this] {
        View()->update(); // as when a window in front of it goes away
        program->OnCommand(ID_VIEW_SORT);
    });
    const unsigned moveNo = Doc().MoveNo;
    Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
    View()->removeEventFilter(&counter);
    ASSERT_TRUE(probe.Ran()) << "no event was served during the glide";
    EXPECT_GT(paintsInGlide, 0);
    EXPECT_EQ(App().Opt.bSort, sort);
    EXPECT_EQ(Doc().MoveNo, moveNo + 1);
}

// A size met during a glide is taken once the card has landed, and the
// table then shows every card where the new layout puts it, the card that
// was gliding included.
TEST_F(GlideWindow, ResizedDuringAGlideTheLandedCardShowsInTheNewLayout)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn());
    App().Opt.AnimationSpeed = 3;
    const QSize before = View()->size();
    const CRect deckBefore = Doc().Deck.GetPileRect(false);
    CRect deckInGlide;
    CGlideProbe probe(*View(), {}, [&] {
        Frame()->resize(Frame()->size() + QSize(60, 40));
        QCoreApplication::processEvents();
        deckInGlide = Doc().Deck.GetPileRect(false);
    });
    Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
    ASSERT_TRUE(probe.Ran()) << "no glide was seen";
    EXPECT_EQ(ToQRect(deckInGlide), ToQRect(deckBefore)) << "the table was laid out anew under the glide";
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    ASSERT_NE(View()->size(), before);
    EXPECT_TRUE(ShowsItsState());
}

// The end asked for in the middle of a glide, by the human's move or by a
// computer's, comes once that step is over: nothing is lost, no other step
// begins, and the settings are written as the exit command writes them.
TEST_F(GlideWindow, EndAskedForDuringAGlideFollowsTheStep)
{
    const std::vector<std::pair<const char*, std::function<void(GlideWindow&)>>> ends{
        {"close box", [](GlideWindow& t) { t.Frame()->close(); }},
        {"exit command", [](GlideWindow& t) { t.program->OnCommand(ID_APP_EXIT); }},
        {"SIGTERM", [](GlideWindow&) { std::raise(SIGTERM); }},
        {"SIGINT", [](GlideWindow&) { std::raise(SIGINT); }},
        {"SIGHUP", [](GlideWindow&) { std::raise(SIGHUP); }},
    };
    for (const auto& [name, askEnd] : ends) {
        for (bool humanMoves : {true, false}) {
            SCOPED_TRACE(std::string(name) + (humanMoves ? ", the human's move" : ", a computer's move"));
            ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn());
            if (!humanMoves)
                Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
            App().Opt.AnimationSpeed = 3;

            unsigned moveInGlide = 0;
            bool stepAtEnd = true;
            unsigned moveAtEnd = 0;
            struct CloseWatch : QObject {
                std::function<void()> seen;
                bool eventFilter(QObject*, QEvent* event) override
                {
                    if (event->type() == QEvent::Close)
                        seen();
                    return false;
                }
            } watch;
            // Object filters see the close only once the program lets it through.
            watch.seen = [&] {
                stepAtEnd = Doc().InStep();
                moveAtEnd = Doc().MoveNo;
            };
            Frame()->installEventFilter(&watch);
            CGlideProbe probe(*View(), {}, [&] {
                moveInGlide = Doc().MoveNo;
                askEnd(*this);
                EXPECT_FALSE(program->Ended()) << "ended inside the step";
            });
            if (humanMoves)
                Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
            EXPECT_TRUE(WaitUntil([&] { return program->Ended(); }, 10000)) << "the end never came";
            ASSERT_TRUE(probe.Ran());
            EXPECT_FALSE(stepAtEnd);
            EXPECT_EQ(moveAtEnd, moveInGlide + 1);
            EXPECT_TRUE(store->Has("Bars", "State"));
            EXPECT_TRUE(store->Has("Players", "Player4"));
            EXPECT_EQ(store->ReadInt("View", "AnimationSpeed", -1), 3);
            program.reset();
        }
    }
}

// Between steps a signal ends the program at once; a dialog that a command
// opened is cancelled first.
TEST_F(GlideWindow, SignalBetweenStepsEndsAtOnceCancellingACommandsDialog)
{
    for (bool dialogOpen : {false, true}) {
        SCOPED_TRACE(dialogOpen ? "a dialog open" : "nothing open");
        ASSERT_NO_FATAL_FAILURE(Start());
        App().Opt.ThinkingTime = 4;
        if (dialogOpen) {
            QTimer::singleShot(50, [] { std::raise(SIGTERM); });
            program->OnCommand(ID_VIEW_ANIMATION);
        } else {
            std::raise(SIGTERM);
        }
        EXPECT_TRUE(WaitUntil([&] { return program->Ended(); }, 5000));
        EXPECT_EQ(store->ReadInt("View", "ThinkingTime", -1), 4);
        EXPECT_TRUE(store->Has("Bars", "State"));
        program.reset();
    }
}

// How a deal is shown is the view's choice: the first of a match is laid
// out at once, a later one dealt card by card under the wait cursor when
// cards glide at all.
TEST_F(GlideWindow, OnlyALaterDealWithGlidesIsDealtCardByCard)
{
    struct Case {
        unsigned dealNo;
        int speed;
        bool glides;
    };
    for (const Case c : {Case{1, 2, false}, Case{2, 2, true}, Case{2, 0, false}}) {
        SCOPED_TRACE("deal " + std::to_string(c.dealNo) + ", speed " + std::to_string(c.speed));
        ASSERT_NO_FATAL_FAILURE(Start());
        App().Opt.AnimationSpeed = c.speed;
        App().Opt.bAutoStart = 0;
        bool glided = false;
        bool waitCursor = true;
        QTimer probe;
        probe.setInterval(2);
        QObject::connect(&probe, &QTimer::timeout, [&] {
            if (!View()->Gliding())
                return;
            glided = true;
            const QCursor* cursor = QApplication::overrideCursor();
            waitCursor = waitCursor && cursor && cursor->shape() == Qt::WaitCursor;
        });
        probe.start();
        App().DealNo = c.dealNo;
        Doc().NewGame();
        probe.stop();
        EXPECT_EQ(glided, c.glides);
        if (c.glides) {
            EXPECT_TRUE(waitCursor) << "the wait cursor shows while the cards are dealt";
        }
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        // However it was dealt, the table shows the deal as its state paints it.
        EXPECT_TRUE(ShowsItsState());
        Frame()->close();
        program.reset();
    }
}
