// The table at a scale of its own: a window larger than the room the layout
// needs shows the same table larger, pictures, clicks, marks and glides
// alike. Run at screen scale 1 and 2: the pictures then have the table
// scale times the screen's device pixels.
#include "ProgramFixture.h"

#include "table/PaintResources.h"
#include "table/Painter.h"
#include "table/TableLayout.h"

#include <QAccessible>

namespace {

struct TableAtScale : ProgramFixture {
    // The view's size for a table scale: the room, that many times.
    void ShowAtScale(qreal scale)
    {
        const QSize view(qRound(TableLayout::kRoom.cx * scale), qRound(TableLayout::kRoom.cy * scale));
        Frame()->resize(Frame()->size() + view - View()->size());
        ASSERT_TRUE(WaitUntil([&] { return View()->size() == view; })) << "the window took no new size";
        QTest::qWait(20);
    }
    void StartAtHumansTurn(qreal scale)
    {
        ASSERT_NO_FATAL_FAILURE(Start());
        ASSERT_NO_FATAL_FAILURE(ShowAtScale(scale));
        QTest::keyClick(Frame(), Qt::Key_F2);
        ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
        QTest::qWait(20);
    }
    // The picture against the table painted from the state, once the view
    // has painted: after a new scale that may take longer than a frame, the
    // more so under a sanitizer.
    int DifferencesOncePainted()
    {
        WaitUntil([this] { return Differences(View()->Picture(), TableFromState()) == 0; }, 2000);
        return Differences(View()->Picture(), TableFromState());
    }
    QImage TableFromState() const
    {
        const QImage shown = View()->Picture();
        return ProgramFixture::TableFromState(shown.size(), shown.devicePixelRatio());
    }
    // A point of the window over the table point p.
    QPoint Scaled(QPoint p) const { return (QPointF(p) * View()->TableScale()).toPoint(); }
    int Differences(const QImage& a, const QImage& b) const
    {
        int differ = 0;
        for (int y = 0; y < std::min(a.height(), b.height()); ++y)
            for (int x = 0; x < std::min(a.width(), b.width()); ++x)
                differ += a.pixel(x, y) != b.pixel(x, y);
        return differ;
    }
};

} // namespace

// At one and a half times the room the table is the room's layout, painted
// on one and a half times the device pixels, and what the window shows is
// the table its state paints at that scale, marks included.
TEST_F(TableAtScale, TheRoomsLayoutIsPaintedLarger)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn(1.5));
    EXPECT_EQ(View()->TableScale(), 1.5);
    const qreal screen = View()->devicePixelRatioF();
    EXPECT_EQ(Doc().Seat(kHumanSeat).Area, TableLayout::Places(TableLayout::kRoom).Bottom);
    const QImage shown = View()->Picture();
    EXPECT_EQ(shown.devicePixelRatio(), 1.5 * screen);
    EXPECT_EQ(shown.size(), View()->size() * screen);
    // Drawn at the picture's own scale, not enlarged from the table's.
    const qreal pictureScale = 1.5 * screen;
    EXPECT_EQ(program->Images().Face(Human().Hand.At(0)->FaceID).size(),
              QSize(qRound(CCard::Size.cx * pictureScale), qRound(CCard::Size.cy * pictureScale)));
    EXPECT_EQ(Differences(shown, TableFromState()), 0);
}

// A click hits what lies under it on the table: the window's point divided
// by the scale. A right click on each visible strip of the human's cards,
// scaled, puts that card face down; one just left of the hand, which the
// unscaled point would have put on the first card, plays nothing.
TEST_F(TableAtScale, ClicksHitWhatTheTableAtScaleShows)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn(1.5));
    const CCard* first = Human().Hand.At(0);
    const QPoint left(first->Pos.x - 3, first->Pos.y + 48);
    const unsigned moveNo = Doc().MoveNo;
    Click(Qt::RightButton, Scaled(left));
    QTest::qWait(20);
    EXPECT_EQ(Doc().MoveNo, moveNo) << "a click beside the hand moved a card";
    EXPECT_EQ(Human().Hand.HitTest({left.x(), left.y()}), nullptr);

    for (int move = 0; move < 3 && App().bPlaying; ++move) {
        ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
        CCardPile& hand = Human().Hand;
        const CCard* card = hand.At(move % hand.GetCount());
        const int number = card->Number;
        Click(Qt::RightButton, Scaled(OnCard(*card)));
        ASSERT_TRUE(WaitUntil([&] { return !Human().OwnPile.IsEmpty() && Human().OwnPile.TopCard()->Number == number; }))
            << "the card under the scaled point was not put down";
    }
}

// The keyboard's frame, the turn bar and what a screen reader is told of
// the table follow the scale.
TEST_F(TableAtScale, MarksAndTheAccessibleRectanglesFollowTheScale)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn(1.5));
    QTest::keyClick(View(), Qt::Key_End);
    QTest::qWait(20);
    ASSERT_GE(View()->SelectedIndex(), 0);
    EXPECT_EQ(Differences(View()->Picture(), TableFromState()), 0) << "the marks are not where the table has them";

    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(View());
    ASSERT_NE(table, nullptr);
    const QRect deck = View()->WindowRect(ToQRect(Doc().Deck.GetPileRect(false)));
    bool found = false;
    for (int i = 0; i < table->childCount(); ++i)
        if (table->child(i)->rect() == QRect(View()->mapToGlobal(deck.topLeft()), deck.size()))
            found = true;
    EXPECT_TRUE(found) << "no item of the table covers the scaled deck";
}

// A card glides over the scaled table: halfway, the picture is the table
// with the card on its way; once landed, the table as its state paints it.
TEST_F(TableAtScale, ACardGlidesAtTheTableScale)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn(1.5));
    App().Opt.AnimationSpeed = 10;
    QImage halfway;
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (View()->Gliding() && halfway.isNull())
            halfway = View()->Picture();
    });
    watch.start();
    Click(Qt::RightButton, Scaled(OnCard(*Human().Hand.At(0))));
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    watch.stop();
    ASSERT_FALSE(halfway.isNull()) << "no glide was seen";
    EXPECT_EQ(halfway.devicePixelRatio(), 1.5 * View()->devicePixelRatioF());
    EXPECT_EQ(DifferencesOncePainted(), 0);
}

// With the option off, cards keep their own size at every window size, and
// turned on again the table takes the window's scale at once.
TEST_F(TableAtScale, TheOptionKeepsTheCardsAtTheirOwnSize)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn(1.5));
    program->OnCommand(ID_VIEW_SCALE_CARDS);
    EXPECT_EQ(App().Opt.bScaleCards, 0);
    EXPECT_EQ(View()->TableScale(), 1);
    QTest::qWait(20);
    EXPECT_EQ(Doc().Seat(kHumanSeat).Area,
              TableLayout::Places({View()->width(), View()->height()}).Bottom);
    EXPECT_EQ(View()->Picture().devicePixelRatio(), View()->devicePixelRatioF());
    EXPECT_EQ(DifferencesOncePainted(), 0);
    program->OnCommand(ID_VIEW_SCALE_CARDS);
    EXPECT_EQ(View()->TableScale(), 1.5);
    EXPECT_EQ(DifferencesOncePainted(), 0);
}

// A window made larger while a card glides keeps the glide's scale until
// the card has landed, then takes the new one.
TEST_F(TableAtScale, ANewScaleWaitsForTheGlideToLand)
{
    ASSERT_NO_FATAL_FAILURE(StartAtHumansTurn(1));
    App().Opt.AnimationSpeed = 10;
    qreal scaleInGlide = 0;
    const QSize larger(qRound(TableLayout::kRoom.cx * 1.5), qRound(TableLayout::kRoom.cy * 1.5));
    QTimer watch;
    watch.setInterval(2);
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (!View()->Gliding() || scaleInGlide != 0)
            return;
        Frame()->resize(Frame()->size() + larger - View()->size());
        QTest::qWait(50);
        scaleInGlide = View()->Gliding() ? View()->TableScale() : -1;
    });
    watch.start();
    Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    watch.stop();
    ASSERT_EQ(View()->size(), larger);
    EXPECT_EQ(scaleInGlide, 1) << "the scale changed under the gliding card";
    EXPECT_EQ(View()->TableScale(), 1.5);
    EXPECT_EQ(DifferencesOncePainted(), 0);
}
