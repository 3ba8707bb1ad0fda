// What the table says without words of the rules: how to begin a match,
// a card the rules refuse, and the command that starts a match afresh.
#include "ProgramFixture.h"

#include "table/PaintResources.h"
#include "table/Painter.h"
#include "table/TableMarks.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace {

struct TablePrompts : ProgramFixture {
    QImage TableFromState() const
    {
        const QImage shown = View()->Picture();
        return ProgramFixture::TableFromState(shown.size(), shown.devicePixelRatio());
    }
    // Device pixels in a table rectangle that are not the table colour.
    int Marked(const QImage& picture, const QRect& area) const
    {
        const qreal ratio = picture.devicePixelRatio();
        const QRect pixels = DeviceRect(QTransform::fromScale(ratio, ratio), area) & picture.rect();
        const QRgb table = program->Images().TableColor().rgb();
        int marked = 0;
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                marked += picture.pixel(x, y) != table;
        return marked;
    }
};

} // namespace

// Before the match's first Start the table says how to begin, between the
// seat across and the deck; Start takes the words away.
TEST_F(TablePrompts, HowToBeginShowsUntilTheFirstStart)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    QTest::qWait(20);
    const QRect words = TableMarks::HowToBeginRect(Doc());
    EXPECT_GT(Marked(View()->Picture(), words), 50) << "the words are not shown";
    EXPECT_EQ(View()->Picture(), TableFromState().convertToFormat(View()->Picture().format()));
    QTest::keyClick(Frame(), Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    QTest::qWait(20);
    EXPECT_EQ(Marked(View()->Picture(), words), 0) << "the words stayed after Start";
}

// A card the rules refuse is framed in red for a moment, then shown as
// before; a legal card is never framed.
TEST_F(TablePrompts, ARefusedCardIsFramedInRedForAMoment)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    QTest::keyClick(Frame(), Qt::Key_F2);
    const CCard* refused = nullptr;
    for (int turn = 0; turn < 12 && !refused; ++turn) {
        ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
        for (const auto& card : Human().Hand)
            if (!Doc().Centre.IsEmpty() && !Doc().IsLegalPlay(*card))
                refused = card.get();
        if (!refused)
            Click(Qt::RightButton, OnCard(*Human().Hand.At(0)));
    }
    ASSERT_NE(refused, nullptr) << "the human never held a card the rules refuse";
    int index = 0;
    while (Human().Hand.At(index) != refused)
        ++index;
    QElapsedTimer since;
    since.start();
    Click(Qt::LeftButton, OnCard(*refused));
    QTest::qWait(20);
    ASSERT_EQ(View()->RefusedIndex(), index);
    const QImage shown = View()->Picture();
    const qreal ratio = shown.devicePixelRatio();
    const QRect frame = TableMarks::SelectionFrameRect(TableMarks::VisibleCardRect(Human().Hand, index));
    const QPoint corner = DeviceRect(QTransform::fromScale(ratio, ratio), frame).topLeft() + QPoint(1, 1) * ratio;
    EXPECT_EQ(shown.pixel(corner) & 0xFFFFFF, 0xE60000u) << "no red frame";
    EXPECT_EQ(shown, TableFromState().convertToFormat(shown.format()));
    ASSERT_TRUE(WaitUntil([this] { return View()->RefusedIndex() < 0; }, 2000));
    EXPECT_GE(since.elapsed(), CZelView::kRefusedMs);
    QTest::qWait(30);
    EXPECT_EQ(View()->Picture(), TableFromState().convertToFormat(shown.format())) << "the frame stayed";
}

// New Match: at once before the match has begun, after a question once it
// has; Cancel keeps the match.
TEST_F(TablePrompts, NewMatchAsksOnceTheMatchHasBegun)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    int questions = 0;
    QMessageBox::StandardButton answer = QMessageBox::Cancel;
    QTimer answering;
    answering.setInterval(10);
    QObject::connect(&answering, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++questions;
            box->button(answer)->click();
        }
    });
    answering.start();
    program->OnCommand(ID_GAME_NEW_MATCH);
    EXPECT_EQ(questions, 0) << "asked before the match began";
    EXPECT_EQ(App().DealNo, 1u);

    QTest::keyClick(Frame(), Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    App().DealNo = 3; // as if two deals had been played
    program->OnCommand(ID_GAME_NEW_MATCH);
    EXPECT_EQ(questions, 1);
    EXPECT_EQ(App().DealNo, 3u) << "Cancel ended the match";
    EXPECT_EQ(App().bPlaying, 1);

    answer = QMessageBox::Ok;
    program->OnCommand(ID_GAME_NEW_MATCH);
    EXPECT_EQ(questions, 2);
    EXPECT_EQ(App().DealNo, 1u);
    EXPECT_EQ(App().bPlaying, 0);
    QTest::qWait(20);
    EXPECT_GT(Marked(View()->Picture(), TableMarks::HowToBeginRect(Doc())), 50) << "no words for the new match";
}
