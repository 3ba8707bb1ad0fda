// The table on a real Wayland compositor, where the window's picture lives
// in buffers the compositor hands back in turn: what weston shows of the
// window after every move of a deal, and while a card glides, is the table
// as the game's state paints it. Run at output scale 1 and 2.
#include "WaylandTestSupport.h"

#include "GlideWatch.h"
#include "ProgramFixture.h"

#include "resources/ResourceIds.h"
#include "table/Painter.h"

#include <QDir>

namespace {

// Where two pictures of the same size differ, colour bits only.
struct Difference {
    int pixels = 0;
    QRect box;
};

Difference Compare(const QImage& a, const QImage& b)
{
    Difference d;
    if (a.size() != b.size()) {
        d.pixels = -1;
        return d;
    }
    for (int y = 0; y < a.height(); ++y) {
        const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if ((pa[x] ^ pb[x]) & RGB_MASK) {
                ++d.pixels;
                d.box |= QRect(x, y, 1, 1);
            }
        }
    }
    return d;
}

std::ostream& operator<<(std::ostream& os, const Difference& d)
{
    if (d.pixels < 0)
        return os << "pictures of different sizes";
    return os << d.pixels << " pixels differ, within " << d.box.width() << " x " << d.box.height() << " at "
              << d.box.x() << ", " << d.box.y();
}

struct CompositorTable : ProgramFixture {
    void SetUp() override
    {
        if (!TestCompositor())
            GTEST_SKIP() << qPrintable(WhyNoCompositor());
    }

    // Full screen the window lies at the output's top left: a client is
    // never told where the compositor shows it, and Qt's idea of the
    // window's position means nothing there.
    void StartFullScreen(int speed)
    {
        ASSERT_NO_FATAL_FAILURE(Start(7, [speed](CMemorySettings& s) { s.WriteInt("View", "AnimationSpeed", speed); }));
        App().Opt.bAutoStart = 0;
        Frame()->showFullScreen();
        const auto filled = [this] {
            return Frame()->isFullScreen() && Frame()->frameGeometry().size() == kCompositorOutput;
        };
        ASSERT_TRUE(WaitUntil(filled)) << "the window never filled the output: " << Frame()->frameGeometry().width() << " x "
            << Frame()->frameGeometry().height();
        ASSERT_EQ(View()->devicePixelRatioF(), TestCompositor()->Scale());
        QTest::qWait(100);
    }

    // The view as the compositor shows it, in device pixels.
    QImage Shown() const
    {
        const QImage output = TestCompositor()->Screenshot();
        EXPECT_EQ(output.size(), kCompositorOutput * TestCompositor()->Scale()) << "no screenshot of the output";
        const qreal ratio = View()->devicePixelRatioF();
        const QRect view(View()->mapTo(Frame(), QPoint()), View()->size());
        return output.copy(DeviceRect(QTransform::fromScale(ratio, ratio), view));
    }

    QImage FromState() const
    {
        const qreal ratio = View()->devicePixelRatioF();
        return TableFromState(View()->size() * ratio, ratio);
    }

    // Once the window has had time to paint and the compositor to show it,
    // the two agree. A picture that is late (a hint painted as the shot was
    // taken) is taken again; one that is wrong stays wrong.
    void ExpectShowsState(const std::string& when)
    {
        Difference d;
        QImage shown, state;
        for (int attempt = 0; attempt < 4; ++attempt) {
            QTest::qWait(attempt == 0 ? 60 : 200);
            shown = Shown();
            state = FromState();
            d = Compare(shown, state);
            if (d.pixels == 0)
                break;
        }
        Keep(when, shown, state);
        if (d.pixels != 0)
            ADD_FAILURE() << when << ": " << d;
    }

    // With ZELVINE_SHOTS naming a folder, the pictures compared are kept there.
    void Keep(const std::string& when, const QImage& shown, const QImage& state) const
    {
        const QString folder = qEnvironmentVariable("ZELVINE_SHOTS");
        if (folder.isEmpty())
            return;
        const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        const QString name = QStringLiteral("%1/%2-x%3-%4").arg(folder, test->name()).arg(TestCompositor()->Scale())
                                 .arg(QString::fromStdString(when).replace(' ', '-'));
        QDir().mkpath(folder);
        shown.save(name + "-shown.png");
        state.save(name + "-state.png");
    }

    // The advisor's move for the human, made with the mouse or the keys.
    void PlayHumansMove(bool withKeys)
    {
        const CMove move = Doc().ChooseMove();
        CCard* card = Doc().MoverCard(move);
        const int toCentre = move.ToCentre;
        ASSERT_NE(card, nullptr);
        if (!withKeys) {
            Click(toCentre ? Qt::LeftButton : Qt::RightButton, OnCard(*card));
            return;
        }
        const CCardPile& hand = Human().Hand;
        QTest::keyClick(View(), Qt::Key_Home);
        for (int i = 0; i < hand.GetCount() && hand.At(i) != card; ++i)
            QTest::keyClick(View(), Qt::Key_Right);
        QTest::keyClick(View(), toCentre ? Qt::Key_Up : Qt::Key_Down);
    }

    bool HumanToMoveOrDealOver() const
    {
        return !Doc().InStep() && !QApplication::activeModalWidget() &&
               (!App().bPlaying || Doc().CurSeat == kHumanSeat);
    }
};

} // namespace

// A whole deal: the dealt table, Start, every move of the human (by mouse
// and by keys, the selection frame walking the hand) and of the computers,
// the deal's end, then the next deal dealt card by card.
TEST_F(CompositorTable, EveryPictureOfADealIsTheTableItsStatePaints)
{
    ASSERT_NO_FATAL_FAILURE(StartFullScreen(1));
    ExpectShowsState("dealt");
    program->OnCommand(ID_GAME_START);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    ExpectShowsState("started");
    AnsweringModals([this] {
        for (int move = 1; App().bPlaying && App().DealNo == 1; ++move) {
            ASSERT_NO_FATAL_FAILURE(PlayHumansMove(move % 2 == 0));
            ASSERT_TRUE(WaitUntil([this] { return HumanToMoveOrDealOver(); }, 30000)) << "play stopped";
            if (App().bPlaying)
                ExpectShowsState("move " + std::to_string(move));
        }
        ASSERT_TRUE(WaitUntil([this] { return App().DealNo == 2 && HumanToMoveOrDealOver(); }, 30000))
            << "the next deal was not dealt";
    });
    ExpectShowsState("next deal dealt");
}

// Halfway through a glide, the human's and the computers', everything the
// compositor shows but the gliding card is the table as its state paints
// it; once the card has landed, everything is.
TEST_F(CompositorTable, AGlideShowsOnlyTheCardOverTheTable)
{
    // Glides of 320 ms: the picture taken 150 ms into a run of glides is
    // one of the first glide's of each step.
    ASSERT_NO_FATAL_FAILURE(StartFullScreen(10));
    program->OnCommand(ID_GAME_START);
    ASSERT_NO_FATAL_FAILURE(WaitForHumanTurn());
    // A loaded machine may show the full-screen window late; the glides are
    // watched only once the compositor shows the table as it stands.
    ExpectShowsState("started");
    struct Seen {
        QImage shown, state;
    };
    std::vector<Seen> seen;
    CGlideWatch watch(*View(), 150, [&] { seen.push_back({Shown(), FromState()}); });
    AnsweringModals([this] {
        for (int move = 1; move <= 3 && App().bPlaying; ++move) {
            ASSERT_NO_FATAL_FAILURE(PlayHumansMove(move == 2));
            ASSERT_TRUE(WaitUntil([this] { return HumanToMoveOrDealOver(); }, 30000)) << "play stopped";
        }
    });
    watch.Stop();
    ASSERT_GE(seen.size(), 6u) << "too few glides were seen halfway";
    const QSize card = QSize(kCardWidth, kCardHeight) * TestCompositor()->Scale();
    for (size_t i = 0; i < seen.size(); ++i) {
        const Difference d = Compare(seen[i].shown, seen[i].state);
        const bool onlyTheCard = d.pixels >= 0 && d.box.width() <= card.width() && d.box.height() <= card.height();
        Keep("glide " + std::to_string(i), seen[i].shown, seen[i].state);
        EXPECT_TRUE(onlyTheCard) << "glide " << i << ": " << d;
    }
    ExpectShowsState("landed");
}
