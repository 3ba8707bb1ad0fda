// Glides paced by the view's clock, and the player who does not wait: a
// click or key during a glide or a deal's dealing finishes it at once, and
// the input is handled once the step is over. The clock is the test's: a
// glide moves on only when the test moves it.
#include "ProgramFixture.h"

#include "dialogs/ScoreDlg.h"

namespace {

// Stands still while held; let go, it jumps a second at every reading, so
// that the computers' glides end at their first display frame.
class CHeldClock : public CClock {
public:
    uint32_t now = 0;
    bool held = true;
    uint32_t TickCount() override { return held ? now : now += 1000; }
};

struct GlidePace : ProgramFixture {
    CHeldClock clock;

    void StartAtHumansTurn(int speed)
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        View()->SetClock(clock);
        QTest::keyClick(Frame(), Qt::Key_F2);
        ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
        App().Opt.AnimationSpeed = speed;
    }
    QImage TableFromState() const
    {
        const QImage shown = View()->Picture();
        return ProgramFixture::TableFromState(shown.size(), shown.devicePixelRatio());
    }
    // Runs act once, from the event loop, as soon as a card glides.
    struct OnGlide {
        QTimer timer;
        bool ran = false;
        OnGlide(const CZelView& view, std::function<void()> act)
        {
            timer.setInterval(1);
            QObject::connect(&timer, &QTimer::timeout, [this, &view, act = std::move(act)] {
                if (!ran && view.Gliding()) {
                    ran = true;
                    act();
                }
            });
            timer.start();
        }
    };
};

} // namespace

// While the clock stands still the card stays on its way, however many
// display frames pass; once the clock has passed the glide's time, the
// next frame shows the last picture, the card exactly in place.
TEST_F(GlidePace, AGlideMovesOnWithTheClockAndEndsInPlace)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn(8));
    bool stillGliding = false;
    OnGlide probe(*View(), [&] {
        QTest::qWait(100); // six display frames
        stillGliding = View()->Gliding();
        clock.now += 8 * 8 * CZelView::kMsPerPicture;
        clock.held = false;
    });
    const CCard* card = Human().Hand.At(0);
    const int number = card->Number;
    Click(Qt::RightButton, OnCard(*card));
    ASSERT_TRUE(probe.ran) << "no glide";
    EXPECT_TRUE(stillGliding) << "the glide ended with the clock standing still";
    EXPECT_EQ(Human().OwnPile.TopCard()->Number, number);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    QTest::qWait(20);
    const QImage shown = View()->Picture();
    EXPECT_EQ(shown, TableFromState().convertToFormat(shown.format()));
}

// A click during a glide lands the card at once and the rest of the step
// goes on without pictures; the cards lie where they would have.
TEST_F(GlidePace, AClickFinishesTheGlideAndTheStep)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn(8));
    int glides = 0;
    QTimer count;
    bool wasGliding = false;
    count.setInterval(1);
    QObject::connect(&count, &QTimer::timeout, [&] {
        glides += View()->Gliding() && !wasGliding;
        wasGliding = View()->Gliding();
    });
    count.start();
    OnGlide probe(*View(), [&] {
        Click(Qt::LeftButton, QPoint(5, 5));
        clock.held = false;
    });
    const unsigned moveNo = Doc().MoveNo;
    Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
    ASSERT_TRUE(probe.ran) << "no glide";
    EXPECT_GT(Doc().MoveNo, moveNo) << "the step did not finish";
    EXPECT_EQ(Human().Hand.GetCount(), 5) << "the card was not drawn";
    EXPECT_EQ(glides, 1) << "the drawn card glided after the click";
    count.stop();
    QTest::qWait(20);
    const QImage shown = View()->Picture();
    EXPECT_EQ(shown, TableFromState().convertToFormat(shown.format()));
}

// A key pressed during a glide is not lost: the score table it asks for
// opens once the step is over.
TEST_F(GlidePace, AKeyDuringAGlideIsHandledAfterTheStep)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn(8));
    bool stepRanWhenOpened = true;
    QTimer answer;
    answer.setInterval(5);
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* score = qobject_cast<CScoreDlg*>(QApplication::activeModalWidget())) {
            stepRanWhenOpened = Doc().InStep();
            score->accept();
            answer.stop();
        }
    });
    answer.start();
    OnGlide probe(*View(), [&] {
        QTest::keyClick(Frame(), Qt::Key_F9);
        clock.held = false;
    });
    Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
    ASSERT_TRUE(probe.ran) << "no glide";
    ASSERT_TRUE(WaitUntil([&] { return !answer.isActive(); }, 3000)) << "the score table never opened";
    EXPECT_FALSE(stepRanWhenOpened) << "the score table opened inside the step";
}

// A click while a deal is dealt card by card lays the rest of it out at
// once: the deal is complete and shown whole.
TEST_F(GlidePace, AClickFinishesTheDealing)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    View()->SetClock(clock);
    App().Opt.AnimationSpeed = 8;
    App().DealNo = 2; // dealt card by card
    // The clock stands still: without the click the dealing would not end,
    // until the clock is let go after a while.
    OnGlide probe(*View(), [&] { Click(Qt::LeftButton, QPoint(5, 5)); });
    QTimer::singleShot(3000, [this] { clock.held = false; });
    QElapsedTimer dealing;
    dealing.start();
    Doc().NewGame();
    ASSERT_TRUE(probe.ran) << "no card glided";
    EXPECT_LT(dealing.elapsed(), 2000) << "the dealing went on after the click";
    for (int seat = 0; seat < kSeatCount; ++seat) {
        if (Doc().Seat(seat).bActive) {
            EXPECT_EQ(Doc().Seat(seat).Hand.GetCount(), 5) << seat;
        }
    }
    QTest::qWait(20);
    const QImage shown = View()->Picture();
    EXPECT_EQ(shown, TableFromState().convertToFormat(shown.format()));
}
