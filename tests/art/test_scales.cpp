// The pictures and the painting at the screen scales other than 1.
#include "ArtFixture.h"

#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "resources/art/ArtGenerator.h"
#include "resources/art/CardImages.h"
#include "table/Animation.h"
#include "table/Painter.h"
#include "tests/support/DealtTable.h"
#include "tests/support/FakeGame.h"
#include "translations/UiLanguage.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

uint32_t Px(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

bool Black(const QImage& image, int x, int y) { return Px(image, x, y) == 0; }

struct ScaleTest : ::testing::TestWithParam<qreal> {
    qreal scale = GetParam();
    static constexpr uint32_t kFelt = 0x00207810;
    CPaintResources res{0, kFelt, scale};
    int Device(int logical) const { return qRound(logical * scale); }
};

INSTANTIATE_TEST_SUITE_P(BuiltScales, ScaleTest, ::testing::ValuesIn(kBuiltScales),
                         [](const auto& info) { return "x" + std::to_string(qRound(info.param * 100)); });

} // namespace

// The outline is black in both masks, equally thick on every side, and
// the corners are mirror images of each other.
TEST_P(ScaleTest, MasksAreSymmetricWithAnEvenOutline)
{
    const QImage& hole = res.HoleMask();
    const QImage& shape = res.ShapeMask();
    ASSERT_EQ(hole.size(), QSize(Device(71), Device(96)));
    ASSERT_EQ(shape.size(), hole.size());
    EXPECT_EQ(hole.devicePixelRatio(), scale);
    const int w = hole.width(), h = hole.height();
    const int outline = std::max(1, qRound(scale));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            ASSERT_EQ(Px(hole, x, y), Px(hole, w - 1 - x, h - 1 - y)) << x << "," << y;
            ASSERT_EQ(Px(shape, x, y), Px(shape, w - 1 - x, y)) << x << "," << y;
            // Nothing outside the card is white in the shape mask.
            ASSERT_FALSE(!Black(hole, x, y) && !Black(shape, x, y)) << x << "," << y;
        }
    const int mid = h / 2;
    for (int x = 0; x < outline; ++x)
        EXPECT_TRUE(Black(hole, x, mid) && Black(shape, x, mid)) << x;
    EXPECT_FALSE(Black(shape, outline, mid));
    for (int y = 0; y < outline; ++y)
        EXPECT_TRUE(Black(hole, w / 2, y) && Black(shape, w / 2, y)) << y;
    EXPECT_FALSE(Black(shape, w / 2, outline));
    EXPECT_FALSE(Black(hole, 0, 0)); // a rounded corner
}

// Every picture has its logical size times the scale and is drawn for the
// scale, not enlarged: the scale-2 face is not the scale-1 face doubled.
TEST_P(ScaleTest, PicturesHaveTheDevicePixelsOfTheirLogicalSize)
{
    struct Case {
        QString name;
        QSize logical;
    };
    const Case cases[] = {{"401", {71, 96}}, {"310", {71, 96}}, {"311", {71, 96}}, {"254", {21, 21}},
                          {"250", {10, 10}}, {"253", {224, 96}}, {"128", {80, 15}}, {"CLUBX", {32, 32}},
                          {"icon-32", {32, 32}}};
    for (const Case& c : cases) {
        const QImage image = LoadImage(c.name, scale);
        EXPECT_EQ(image.size(), QSize(Device(c.logical.width()), Device(c.logical.height()))) << c.name.toStdString();
        EXPECT_EQ(image.devicePixelRatio(), scale) << c.name.toStdString();
    }
}

// A scale not drawn at build time is drawn when asked for, the same way.
TEST(CardImages, ScalesNotBuiltAreDrawnWhenAsked)
{
    ASSERT_FALSE(IsBuiltScale(1.75));
    const QImage face = LoadImage(401, 1.75);
    EXPECT_EQ(face.size(), QSize(124, 168));
    EXPECT_EQ(face.devicePixelRatio(), 1.75);
    EXPECT_EQ(face, artgen::MaskedCard(artgen::Face(0, 1.75), artgen::ShapeMask(1.75)));
}

// The window icon holds the art's icon sizes a window manager shows beside
// a window at the screen's scale, each the art's own picture.
TEST(CardImages, WindowIconHasTheSizesShownBesideAWindow)
{
    const auto sizes = [](const QIcon& icon) {
        std::vector<int> sides;
        for (const QSize& size : icon.availableSizes())
            sides.push_back(size.width());
        std::sort(sides.begin(), sides.end());
        return sides;
    };
    EXPECT_EQ(sizes(LoadAppIcon(1)), (std::vector<int>{16, 22, 24, 32, 48, 64}));
    EXPECT_EQ(sizes(LoadAppIcon(2)), (std::vector<int>{16, 22, 24, 32, 48, 64, 128}));
    EXPECT_EQ(LoadAppIcon(1).pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32),
              LoadImage(QStringLiteral("icon-32")).convertToFormat(QImage::Format_ARGB32));
}

// The pictures with words come in the language in use at every scale, the
// built ones from their own folder and the others drawn when asked for;
// the language is taken before the scale, and a picture without words is
// the same in every language.
struct TranslatedArt : ::testing::Test {
    void SetUp() override { UiLanguage::Use(*QCoreApplication::instance(), QStringLiteral("en")); }
    void TearDown() override
    {
        UiLanguage::Use(*QCoreApplication::instance(), QString::fromLatin1(UiLanguage::kNative));
    }
    static QImage Japanese(const QString& name, qreal scale)
    {
        UiLanguage::Use(*QCoreApplication::instance(), QString::fromLatin1(UiLanguage::kNative));
        QImage image = LoadImage(name, scale);
        UiLanguage::Use(*QCoreApplication::instance(), QStringLiteral("en"));
        return image;
    }
};

TEST_F(TranslatedArt, EnglishPicturesAtEveryScale)
{
    std::vector<qreal> scales(std::begin(kBuiltScales), std::end(kBuiltScales));
    scales.push_back(1.75);
    for (qreal scale : scales) {
        for (const char* id : {"311", "253"}) {
            const QString name = QString::fromLatin1(id);
            const QString where = QStringLiteral("%1 at %2").arg(name).arg(scale);
            const QImage english = LoadImage(name, scale);
            ASSERT_FALSE(english.isNull()) << where.toStdString();
            EXPECT_EQ(english.devicePixelRatio(), scale) << where.toStdString();
            EXPECT_EQ(english.size(), Japanese(name, scale).size()) << where.toStdString();
            EXPECT_TRUE(english != Japanese(name, scale)) << where.toStdString();
            // What the generator draws for the English name, built or not.
            EXPECT_TRUE(english.convertToFormat(QImage::Format_RGB32) ==
                        artgen::Generate(QStringLiteral("en/") + name, scale).convertToFormat(QImage::Format_RGB32))
                << where.toStdString();
            if (IsBuiltScale(scale)) {
                EXPECT_TRUE(QFile::exists(ImageResourcePath(QStringLiteral("en/") + name, scale)))
                    << where.toStdString();
            }
        }
        EXPECT_TRUE(LoadImage(401, scale) == Japanese(QStringLiteral("401"), scale)) << scale;
    }
}

// A card at any position lands on whole device pixels: through the hole
// mask the table, through the shape mask the picture, black between.
TEST_P(ScaleTest, CardMeetsItsMasksOnDevicePixels)
{
    QImage white(71, 96, QImage::Format_RGB32);
    white.fill(Qt::white);
    res.PasteCustomBack(white);
    res.SetCurBackID(kCustomBackId);
    const uint32_t felt = res.TableColor().rgb() & 0xFFFFFF;
    for (CPoint pos : {CPoint{5, 7}, CPoint{13, 3}, CPoint{-30, -41}}) {
        QImage surface(Device(200), Device(200), QImage::Format_RGB32);
        surface.setDevicePixelRatio(scale);
        surface.fill(res.TableColor());
        CCard card(0, kFirstFaceId);
        card.Pos = pos;
        {
            QPainter p(&surface);
            DrawCard(p, card, res);
        }
        const QPoint at(Device(pos.x), Device(pos.y));
        const QImage& hole = res.HoleMask();
        for (int cy = 0; cy < hole.height(); ++cy)
            for (int cx = 0; cx < hole.width(); ++cx) {
                const int x = at.x() + cx, y = at.y() + cy;
                if (x < 0 || y < 0)
                    continue;
                const uint32_t want = !Black(hole, cx, cy)            ? felt
                                      : Black(res.ShapeMask(), cx, cy) ? 0x000000
                                                                        : 0xFFFFFF;
                ASSERT_EQ(Px(surface, x, y), want) << pos.x << "," << pos.y << ": " << cx << "," << cy;
            }
    }
}

namespace {

// A dealt table: five cards a seat, the human's face up with a hint,
// three on each own pile, a centre pile.
struct ScaledTable : ::testing::Test {
    CAppState app;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    CZelDoc doc{app, store, events, questions, clock, 5};

    ScaledTable()
    {
        doc.LayoutTable(640, 480);
        DealHandsAndOwnPiles(doc, 5, 3);
        auto top = doc.Deck.TakeTop();
        top->bFaceUp = 1;
        doc.Centre.AddCard(std::move(top));
        doc.CurSuit = SUIT_HEARTS;
    }

    QImage Paint(qreal scale) const
    {
        const CPaintResources res(3, 0x00207810, scale);
        QImage surface(qRound(640 * scale), qRound(480 * scale), QImage::Format_RGB32);
        surface.setDevicePixelRatio(scale);
        QPainter p(&surface);
        p.fillRect(QRect(0, 0, 640, 480), res.TableColor());
        PaintTable(p, doc, res);
        return surface;
    }

    // The cards whose top-left corner no later card of its pile covers.
    std::vector<const CCard*> CardsShowingTheirCorner() const
    {
        std::vector<const CCard*> cards;
        auto collect = [&](const CCardPile& pile) {
            for (int i = 0; i < pile.GetCount(); ++i) {
                const QRect corner(ToQRect(pile.At(i)->CardRect()).topLeft(), QSize(16, 24));
                bool covered = false;
                for (int j = i + 1; j < pile.GetCount(); ++j)
                    covered |= ToQRect(pile.At(j)->CardRect()).intersects(corner);
                if (!covered)
                    cards.push_back(pile.At(i));
            }
        };
        collect(doc.Centre);
        for (int s = 0; s < kSeatCount; ++s) {
            collect(doc.Seat(s).Hand);
            collect(doc.Seat(s).OwnPile);
        }
        return cards;
    }
};

int DifferingPixels(const QImage& a, const QImage& b, const QRect& r)
{
    int n = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            n += Px(a, x, y) != Px(b, x, y) ? 1 : 0;
    return n;
}

} // namespace

// Scale 2 is drawn, not doubled: each card's rounded corner (its edge) and
// its corner index and pip differ from the scale-1 table blown up.
TEST_F(ScaledTable, ScaleTwoIsNotTheScaleOneTableDoubled)
{
    const QImage doubled = Paint(1).scaled(1280, 960, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QImage sharp = Paint(2);
    const std::vector<const CCard*> cards = CardsShowingTheirCorner();
    ASSERT_GE(cards.size(), 12u);
    for (const CCard* card : cards) {
        const QPoint at = ToQRect(card->CardRect()).topLeft() * 2;
        const QRect edge(at, QSize(12, 12));       // the rounded corner and its outline
        const QRect index(at + QPoint(4, 8), QSize(24, 40)); // corner index and pip, or the back's border
        EXPECT_GT(DifferingPixels(sharp, doubled, edge), 4) << "card " << card->Number;
        EXPECT_GT(DifferingPixels(sharp, doubled, index), 40) << "card " << card->Number;
    }
}

// The glide composes on device pixels: each picture shows the card on the
// same pixels as a card painted there.
TEST(ScaledGlide, PicturesShowTheCardAsPainted)
{
    constexpr qreal kScale = 2;
    const CPaintResources res(0, 0x00207810, kScale);
    struct Surface : CImageSurface {
        Surface() : CImageSurface(QImage(800, 600, QImage::Format_RGB32)) {}
        std::vector<QImage> pictures;
        void shown(const QRect&) override { pictures.push_back(table.copy()); }
    } screen;
    screen.table.setDevicePixelRatio(kScale);
    screen.table.fill(res.TableColor());
    CCard card(30, kFirstFaceId + 30);
    card.bFaceUp = 1;
    card.Pos = {10, 20};
    AnimateTo(screen, card, {200, 150}, 4, res);
    ASSERT_EQ(screen.pictures.size(), 4u);

    QImage expected(800, 600, QImage::Format_RGB32);
    expected.setDevicePixelRatio(kScale);
    expected.fill(res.TableColor());
    {
        QPainter p(&expected);
        DrawCard(p, card, res);
    }
    EXPECT_EQ(screen.pictures.back(), expected);
}

// A pasted back is scaled smoothly to the card's device pixels, and a new
// scale draws the placeholder afresh with the paste over it.
TEST(ScaledPaste, PastedBackIsScaledSmoothlyAndFollowsTheScale)
{
    CPaintResources res(kCustomBackId, 0, 2);
    QImage stripes(71, 96, QImage::Format_RGB32);
    for (int x = 0; x < 71; ++x)
        for (int y = 0; y < 96; ++y)
            stripes.setPixel(x, y, x % 2 ? qRgb(255, 255, 255) : qRgb(0, 0, 255));
    QImage small(10, 10, QImage::Format_RGB32);
    small.fill(qRgb(255, 0, 0));
    res.PasteCustomBack(stripes);
    res.PasteCustomBack(small);
    const QImage& back = res.CustomBack();
    EXPECT_EQ(back.size(), QSize(142, 192));
    EXPECT_EQ(Px(back, 5, 5), 0xFF0000u);
    // Smoothly: the edge between two stripes is a blend, not a hard step.
    int blended = 0;
    for (int x = 20; x < 60; ++x) {
        const QColor c = QColor::fromRgb(back.pixel(x, 100));
        blended += c.red() > 20 && c.red() < 235 ? 1 : 0;
    }
    EXPECT_GT(blended, 0);

    res.SetDevicePixelRatio(1.5);
    EXPECT_EQ(res.CustomBack().size(), QSize(107, 144));
    EXPECT_EQ(Px(res.CustomBack(), 7, 7), 0xFF0000u);
    EXPECT_EQ(res.BackInUse().size(), QSize(107, 144));
    EXPECT_EQ(res.Face(401).size(), QSize(107, 144));
    EXPECT_EQ(res.HoleMask().size(), QSize(107, 144));
}
