#include "ArtFixture.h"

#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "table/Painter.h"
#include "tests/support/FakeGame.h"
#include "resources/ResourceIds.h"

#include <cstring>
#include <memory>

namespace {

struct PainterTest : ArtFixture {
    void Draw(const CCard& card)
    {
        QPainter p(&surface);
        DrawCard(p, card, res);
    }

    std::unique_ptr<CCard> Card(int number, int faceUp, CPoint pos, int hint = HINT_NONE)
    {
        auto card = std::make_unique<CCard>(number, kFirstFaceId + number);
        card->bFaceUp = faceUp;
        card->Pos = pos;
        card->Hint = hint;
        return card;
    }

    // A back that is plain white, so the masks alone make the picture.
    void UseWhiteBack()
    {
        QImage white(71, 96, QImage::Format_RGB32);
        white.fill(Qt::white);
        res.PasteCustomBack(white);
        res.SetCurBackID(kCustomBackId);
    }
};

} // namespace

TEST_F(PainterTest, CardShowsRoundedCornersAndOutline)
{
    UseWhiteBack();
    const QImage& shape = res.ShapeMask();
    // Fully on the surface, and partly off its top-left edge.
    for (CPoint pos : {CPoint{5, 7}, CPoint{-30, -40}}) {
        surface.fill(res.TableColor());
        Draw(*Card(0, 0, pos));
        for (int y = std::max(0, pos.y); y < pos.y + 96; ++y)
            for (int x = std::max(0, pos.x); x < pos.x + 71; ++x) {
                const int cx = x - pos.x, cy = y - pos.y;
                const uint32_t want = !InCard(cx, cy) ? Felt() : Px(shape, cx, cy) ? 0xFFFFFF : 0x000000;
                ASSERT_EQ(Px(x, y), want) << "card pixel " << cx << "," << cy;
            }
        EXPECT_EQ(Px(pos.x + 71 + 1, std::max(0, pos.y) + 1), Felt());
    }
}

TEST_F(PainterTest, HintMarksChangeOnlyTheInsideOfTheOutline)
{
    const CPoint pos{20, 30};
    Draw(*Card(26, 1, pos)); // ace of hearts: white, red and the black outline
    const QImage plain = surface.copy(20, 30, 71, 96);
    for (int hint : {HINT_DISCARD, HINT_PLAY}) {
        surface.fill(res.TableColor());
        Draw(*Card(26, 1, pos, hint));
        for (int cy = 0; cy < 96; ++cy)
            for (int cx = 0; cx < 71; ++cx) {
                const uint32_t before = Px(plain, cx, cy);
                const uint32_t want = !InCard(cx, cy)      ? Felt()
                                      : hint == HINT_PLAY ? (before & 0xFFFF00)
                                                          : (~before & 0xFFFFFF);
                ASSERT_EQ(Px(pos.x + cx, pos.y + cy), want) << "hint " << hint << " at " << cx << "," << cy;
            }
    }
    // Discard: the outline turns white. Play: a white face turns yellow,
    // the outline stays black.
    surface.fill(res.TableColor());
    Draw(*Card(26, 1, pos, HINT_DISCARD));
    EXPECT_EQ(Px(pos.x, pos.y + 48), 0xFFFFFFu);
    surface.fill(res.TableColor());
    Draw(*Card(26, 1, pos, HINT_PLAY));
    EXPECT_EQ(Px(pos.x + 3, pos.y + 48), 0xFFFF00u);
    EXPECT_EQ(Px(pos.x, pos.y + 48), 0x000000u);
}

TEST_F(PainterTest, PileRepaintClearsWhatLeftIt)
{
    CCardPile pile;
    pile.SetStep(14, 0);
    pile.SetOrigin(40, 50);
    pile.AddCard(Card(5, 0, {}));
    pile.AddCard(Card(6, 0, {}));
    {
        QPainter p(&surface);
        DrawPile(p, pile, false, res);
    }
    ASSERT_NE(Px(40 + 14 + 40, 50 + 48), Felt());

    // The top card goes: a repaint with the next free slot covers its place.
    auto gone = pile.TakeTop();
    {
        QPainter p(&surface);
        DrawPile(p, pile, true, res);
    }
    for (int x = 40 + 71; x < 40 + 14 + 71; ++x)
        ASSERT_EQ(Px(x, 50 + 48), Felt()) << x;

    // The last card goes: the empty pile paints its slot in the table colour.
    pile.TakeTop();
    {
        QPainter p(&surface);
        DrawPile(p, pile, false, res);
    }
    for (int y = 50; y < 50 + 96; ++y)
        for (int x = 40; x < 40 + 71; ++x)
            ASSERT_EQ(Px(x, y), Felt()) << x << "," << y;
}

// Cards on a picture of the table's format are combined in place; a clip
// sends them through the painter's own raster operations. Both must give
// the same bytes, at both ratios, for a card wholly on the picture and for
// cards off each of its edges, faces and a back of noise alike.
TEST_F(PainterTest, CardsCombinedInPlaceEqualThePaintersRasterOperations)
{
    QImage noise(71, 96, QImage::Format_RGB32);
    quint32 seed = 12345;
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            noise.setPixel(x, y, seed);
        }
    res.PasteCustomBack(noise);
    res.SetCurBackID(kCustomBackId);
    const CPoint places[] = {{20, 30}, {-40, 10}, {290, 50}, {100, -70}, {150, 200}};
    for (qreal ratio : {1.0, 2.0}) {
        res.SetDevicePixelRatio(ratio);
        QImage inPlace(surface.size() * ratio, QImage::Format_RGB32);
        inPlace.setDevicePixelRatio(ratio);
        for (int faceUp : {1, 0}) {
            inPlace.fill(0x00123456);
            QImage byPainter = inPlace.copy();
            {
                QPainter direct(&inPlace);
                QPainter clipped(&byPainter);
                clipped.setClipRect(QRect(QPoint(), surface.size()));
                for (int i = 0; i < std::ssize(places); ++i) {
                    const auto card = Card(30 + i, faceUp, places[i]);
                    DrawCard(direct, *card, res);
                    DrawCard(clipped, *card, res);
                }
            }
            for (int y = 0; y < inPlace.height(); ++y)
                ASSERT_EQ(0, std::memcmp(inPlace.constScanLine(y), byPainter.constScanLine(y), inPlace.bytesPerLine()))
                    << "ratio " << ratio << (faceUp ? ", faces" : ", backs") << ", line " << y;
        }
    }
}

namespace {

struct TableTest : PainterTest {
    CAppState app;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    std::unique_ptr<CZelDoc> doc = std::make_unique<CZelDoc>(app, store, events, questions, clock, 7);

    TableTest()
    {
        surface = QImage(640, 480, QImage::Format_RGB32);
        surface.fill(res.TableColor());
        doc->LayoutTable(640, 480);
    }

    void Paint(const std::function<void(QPainter&)>& fn)
    {
        QPainter p(&surface);
        fn(p);
    }

    // Pixels of the label rectangle in the given colour.
    int CountInRect(const QRect& r, uint32_t rgb) const
    {
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                n += Px(x, y) == rgb ? 1 : 0;
        return n;
    }
};

} // namespace

TEST_F(TableTest, NameColourFollowsTheDarkRule)
{
    struct Case {
        QColor table;
        int text; // grey level of the letters
    };
    // R + G + B = 192 is still dark; 193 is light.
    const Case cases[] = {{QColor(64, 64, 64), 255}, {QColor(64, 64, 65), 0}};
    CPlayer& seat = doc->Seat(1);
    const QRect label = ToQRect(seat.NameRect());
    for (const Case& c : cases) {
        Fill(surface, 0xFF00FF);
        Paint([&](QPainter& p) { DrawName(p, seat, c.table); });
        // Smoothed letters: every pixel lies between the table colour and
        // the text colour, and the strokes reach the text colour.
        int strokes = 0;
        for (int y = label.top(); y <= label.bottom(); ++y)
            for (int x = label.left(); x <= label.right(); ++x) {
                const QColor px = QColor::fromRgb(surface.pixel(x, y));
                if (px == QColor(255, 0, 255))
                    continue;
                for (int v : {px.red(), px.green(), px.blue()})
                    ASSERT_TRUE(c.text ? v >= 64 : v <= 65) << x << "," << y << " text " << c.text;
                strokes += std::abs(px.green() - c.text) < 32 ? 1 : 0;
            }
        EXPECT_GT(strokes, 20) << c.text;
        // The background is opaque over the text's extent only.
        EXPECT_GT(CountInRect(label, c.table.rgb() & 0xFFFFFF), 50);
        EXPECT_EQ(Px(label.left(), label.top()), 0xFF00FFu);
        EXPECT_EQ(Px(label.right(), label.bottom()), 0xFF00FFu);
    }
}

// The size tried first only saves work: whether it is right, wrong or out
// of range, the answer is that of trying every size from the top down.
TEST(NameFontTest, LikelySizeGivesTheSameAnswerAsTryingEverySize)
{
    const auto everySize = [](QFont font, int cell) {
        int size = cell;
        for (; size > 2; --size) {
            font.setPixelSize(size);
            if (QFontMetrics(font).height() <= cell)
                break;
        }
        return size;
    };
    for (const char* family : {"IPAGothic", "IPAPGothic", "DejaVu Sans", "DejaVu Serif"})
        for (int cell : {4, 12, 18, 25, 40}) {
            const QFont font{QString::fromLatin1(family)};
            const int expected = everySize(font, cell);
            for (int likely : {0, 3, expected - 1, expected, expected + 1, cell, cell + 1})
                EXPECT_EQ(LargestPixelSizeWithin(font, cell, likely), expected)
                    << family << " cell " << cell << " likely " << likely;
        }
    EXPECT_EQ(NameFont().pixelSize(), everySize(QFont(QStringLiteral("IPAGothic")), 18));
}

TEST_F(TableTest, SeatNotTakingPartLeavesItsAreaAlone)
{
    Fill(surface, 0xFF00FF);
    CPlayer& seat = doc->Seat(0);
    seat.Hand.AddCard(doc->Deck.TakeTop());
    seat.bActive = 0;
    const QImage before = surface.copy();
    Paint([&](QPainter& p) { DrawSeat(p, seat, res); });
    EXPECT_EQ(surface, before);

    seat.bActive = 1;
    Paint([&](QPainter& p) { DrawSeat(p, seat, res); });
    EXPECT_NE(Px(seat.Area.left + 35, seat.Area.top + 48), 0xFF00FFu);
    EXPECT_GT(CountInRect(ToQRect(seat.NameRect()), Felt()), 50);
}

TEST_F(TableTest, SuitIndicatorShowsTheSuitInPlayOrErasesIt)
{
    Fill(surface, 0xFF00FF);
    const QRect r = ToQRect(doc->SuitIndicatorRect());
    doc->CurSuit = SUIT_HEARTS;
    Paint([&](QPainter& p) { DrawSuitIndicator(p, *doc, res); });
    EXPECT_EQ(surface.copy(r), res.SuitIcon(SUIT_HEARTS));
    EXPECT_EQ(Px(r.left() - 1, r.top()), 0xFF00FFu);
    EXPECT_EQ(Px(r.right() + 1, r.bottom()), 0xFF00FFu);

    doc->CurSuit = SUIT_NONE;
    Paint([&](QPainter& p) { DrawSuitIndicator(p, *doc, res); });
    EXPECT_EQ(CountInRect(r, Felt()), 21 * 21);
    EXPECT_EQ(Px(r.left() - 1, r.top()), 0xFF00FFu);
}

TEST_F(TableTest, BackInUseFollowsCurBackId)
{
    CCard& top = *doc->Deck.TopCard();
    auto middle = [&] { return Px(top.Pos.x + 35, top.Pos.y + 48); };
    Paint([&](QPainter& p) { DrawCard(p, top, res); });
    const uint32_t back0 = middle();
    res.SetCurBackID(kCustomBackId);
    Paint([&](QPainter& p) { DrawCard(p, top, res); });
    // The grey placeholder until a picture is pasted.
    EXPECT_EQ(Px(top.Pos.x + 3, top.Pos.y + 3), 0xC0C0C0u);
    EXPECT_NE(middle(), back0);
    res.SetCurBackID(0);
    Paint([&](QPainter& p) { DrawCard(p, top, res); });
    EXPECT_EQ(middle(), back0);
}

TEST_F(PainterTest, PasteCopiesTheTopLeftCornerUnscaled)
{
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(Qt::red);
    res.PasteCustomBack(small);
    EXPECT_EQ(Px(res.CustomBack(), 9, 9), 0xFF0000u);
    EXPECT_EQ(Px(res.CustomBack(), 10, 10), 0xC0C0C0u); // the placeholder's grey stays
    QImage large(200, 200, QImage::Format_RGB32);
    large.fill(Qt::blue);
    large.setPixel(70, 95, qRgb(1, 2, 3));
    res.PasteCustomBack(large);
    EXPECT_EQ(res.CustomBack().size(), QSize(71, 96));
    EXPECT_EQ(Px(res.CustomBack(), 0, 0), 0x0000FFu);
    EXPECT_EQ(Px(res.CustomBack(), 70, 95), 0x010203u);
}
