// The window moved between a screen of scale 1 and one of scale 2 (the
// offscreen platform set up with two_screens.json): the table's picture and
// the card pictures follow the screen, except in the middle of a glide, which
// ends with the pictures it started with.
#include "ProgramFixture.h"

#include "table/PaintResources.h"
#include "table/Painter.h"

#include <QPainter>
#include <QScreen>
#include <QWindow>

namespace {

struct ScreenMove : ProgramFixture {
    void SetUp() override
    {
        ASSERT_EQ(QGuiApplication::screens().size(), 2) << "the test runs on two offscreen screens";
        ASSERT_EQ(QGuiApplication::primaryScreen()->devicePixelRatio(), 1);
    }

    static QScreen* ScreenOfScale(qreal scale)
    {
        for (QScreen* screen : QGuiApplication::screens())
            if (screen->devicePixelRatio() == scale)
                return screen;
        return nullptr;
    }

    void MoveTo(qreal scale) const
    {
        QScreen* screen = ScreenOfScale(scale);
        ASSERT_NE(screen, nullptr);
        Frame()->windowHandle()->setScreen(screen);
        Frame()->move(screen->geometry().topLeft() + QPoint(20, 20));
    }

    qreal TableScale() const { return program->Images().DevicePixelRatio(); }

    // The view as it paints itself (the offscreen platform keeps the
    // window's own picture at scale 1 whatever the screen's scale).
    QImage Painted() const { return View()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The table as the game's state paints it with pictures read afresh
    // for the scale, on the device pixels of the view at that scale, with
    // the marks over it.
    QImage TableAt(qreal scale) const
    {
        const CPaintResources pictures(App().Opt.CurBackID, App().Opt.BkGndColor, scale);
        QImage image(View()->size() * scale, QImage::Format_RGB32);
        image.setDevicePixelRatio(scale);
        image.fill(pictures.TableColor());
        QPainter painter(&image);
        PaintTable(painter, Doc(), pictures);
        PaintMarks(painter, pictures.TableColor());
        return image;
    }
};

} // namespace

TEST_F(ScreenMove, TheTableIsPaintedAnewWithThePicturesOfTheNewScale)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    QTest::keyClick(Frame(), Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    ASSERT_EQ(TableScale(), 1);

    for (qreal scale : {2.0, 1.0}) {
        SCOPED_TRACE(scale);
        ASSERT_NO_FATAL_FAILURE(MoveTo(scale));
        ASSERT_TRUE(WaitUntil([&] { return TableScale() == scale; }, 5000)) << "the table kept its scale";
        EXPECT_EQ(Painted().size(), View()->size() * scale);
        EXPECT_TRUE(Painted() == TableAt(scale));
    }
}

TEST_F(ScreenMove, ANewScaleMetDuringAGlideIsTakenOnceTheCardHasLanded)
{
    ASSERT_NO_FATAL_FAILURE(Start());
    QTest::keyClick(Frame(), Qt::Key_F2);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    App().Opt.AnimationSpeed = 3;

    // Moved as the human's card starts to glide (it is then in no pile);
    // every picture of that glide after the move is still composed at
    // scale 1. The card drawn next may glide at either scale.
    CCard* card = Human().Hand.At(0);
    const auto inFirstGlide = [&] {
        return View()->Gliding() && !Human().Hand.Contains(card) && !Human().OwnPile.Contains(card);
    };
    bool moved = false;
    int ticksAfterMove = 0;
    bool scaleKept = true;
    QTimer probe;
    probe.setInterval(2);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (!inFirstGlide())
            return;
        if (!moved) {
            moved = true;
            MoveTo(2);
            return;
        }
        ++ticksAfterMove;
        scaleKept &= program->Images().DevicePixelRatio() == 1;
    });
    probe.start();
    Click(Qt::RightButton, OnCard(*card));
    probe.stop();

    ASSERT_TRUE(moved) << "no glide was seen";
    ASSERT_GT(ticksAfterMove, 0);
    EXPECT_TRUE(scaleKept);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    ASSERT_TRUE(WaitUntil([&] { return TableScale() == 2; }, 5000)) << "the new scale was never taken";
    EXPECT_EQ(program->Images().DevicePixelRatio(), 2);
    QTest::qWait(20);
    EXPECT_TRUE(Painted() == TableAt(2));
}
