#include "ArtFixture.h"

#include "table/Animation.h"
#include "table/Painter.h"
#include "resources/ResourceIds.h"

#include <vector>

namespace {

// Shows nothing and never waits; remembers each picture.
struct RecordingSurface : CImageSurface {
    RecordingSurface() : CImageSurface(QImage(400, 300, QImage::Format_RGB32)) {}
    const CCard* card = nullptr;
    std::vector<CPoint> positions;
    std::vector<QRect> rects;
    std::vector<QImage> pictures;
    int waits = 0;

    void shown(const QRect& r) override
    {
        positions.push_back(card->Pos);
        rects.push_back(r);
        pictures.push_back(table.copy());
    }
    void waitForNextFrame() override { ++waits; }
};

// Every pixel a different colour, so a misplaced restore shows.
void FillPattern(QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(x & 0xFF, y & 0xFF, (x >> 8) * 64 + 17));
}

struct GlideTest : ArtFixture {
    RecordingSurface screen;
    CCard card{26, kFirstFaceId + 26};

    GlideTest()
    {
        FillPattern(screen.table);
        screen.card = &card;
    }

    // The card at pos in this picture: inside the outline exactly the
    // masked picture, the corners showing the table behind.
    void ExpectCardAt(const QImage& shown, CPoint pos, const QImage& picture, const QImage& background) const
    {
        for (int cy = 0; cy < 96; ++cy)
            for (int cx = 0; cx < 71; ++cx) {
                const int x = pos.x + cx, y = pos.y + cy;
                const uint32_t want = InCard(cx, cy) ? Px(picture, cx, cy) : Px(background, x, y);
                ASSERT_EQ(Px(shown, x, y), want) << "card pixel " << cx << "," << cy;
            }
    }
};

} // namespace

TEST(GlidePos, StepsTruncateTowardZero)
{
    // Dx = -10 in 8 pictures: -1.25 a step, truncated toward zero.
    std::vector<int> xs;
    for (int k = 1; k <= 8; ++k)
        xs.push_back(GlidePos({100, 0}, {90, 0}, k, 8).x);
    EXPECT_EQ(xs, (std::vector<int>{99, 98, 97, 95, 94, 93, 92, 90}));

    struct Case {
        CPoint from, to;
        int k, frames;
        CPoint want;
    };
    const Case cases[] = {
        {{0, 0}, {10, -10}, 1, 8, {1, -1}},     // 1.25 and -1.25
        {{0, 0}, {10, -10}, 3, 8, {3, -3}},     // 3.75 and -3.75
        {{5, 5}, {5, 5}, 4, 8, {5, 5}},         // start and end coincide
        {{300, 40}, {-7, 400}, 80, 80, {-7, 400}}, // the last picture is the destination
        {{0, 0}, {-3, 0}, 1, 2, {-1, 0}},       // (-3) / 2 = -1
    };
    for (const Case& c : cases) {
        const CPoint got = GlidePos(c.from, c.to, c.k, c.frames);
        EXPECT_EQ(got, c.want) << c.k << "/" << c.frames;
    }
}

TEST_F(GlideTest, EveryPictureShowsTheCardOverTheRestoredTable)
{
    card.Pos = {100, 60};
    card.bFaceUp = 0;
    const QImage before = screen.table.copy();
    AnimateTo(screen, card, {90, 150}, 8, res);

    const QRect u(90, 60, 81, 186);
    ASSERT_EQ(screen.positions.size(), 8u);
    EXPECT_EQ(screen.waits, 8);
    EXPECT_EQ(card.Pos, (CPoint{90, 150}));
    EXPECT_EQ(screen.positions.front(), (CPoint{99, 71})); // 90 / 8 = 11.25
    EXPECT_EQ(screen.positions.back(), (CPoint{90, 150}));
    for (size_t i = 0; i < screen.pictures.size(); ++i) {
        EXPECT_EQ(screen.rects[i], u);
        const QImage& shown = screen.pictures[i];
        ExpectCardAt(shown, screen.positions[i], res.BackInUse(), before);
        // Beside the card the table is as it was, inside U and outside.
        const QRect cardRect(screen.positions[i].x, screen.positions[i].y, 71, 96);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                if (!cardRect.contains(x, y)) {
                    ASSERT_EQ(Px(shown, x, y), Px(before, x, y)) << "picture " << i << " at " << x << "," << y;
                }
            }
    }
    // The old place shows the table again.
    EXPECT_EQ(screen.table.copy(100, 60, 71, 90), before.copy(100, 60, 71, 90));
}

TEST_F(GlideTest, GlidingCardShowsItsFaceWithoutTheHint)
{
    card.Pos = {10, 10};
    card.bFaceUp = 1;
    card.Hint = HINT_PLAY;
    const QImage before = screen.table.copy();
    AnimateTo(screen, card, {200, 180}, 16, res);
    ASSERT_EQ(screen.pictures.size(), 16u);
    ExpectCardAt(screen.table, {200, 180}, res.Face(card.FaceID), before);
}

TEST_F(GlideTest, NoPicturesBelowOneFrame)
{
    for (int frames : {0, -3}) {
        card.Pos = {10, 10};
        const QImage before = screen.table.copy();
        AnimateTo(screen, card, {50, 60}, frames, res);
        EXPECT_EQ(card.Pos, (CPoint{50, 60}));
        EXPECT_TRUE(screen.pictures.empty());
        EXPECT_EQ(screen.table, before);
    }
}

TEST_F(GlideTest, StandingStillDrawsEveryPictureInPlace)
{
    card.Pos = {30, 40};
    AnimateTo(screen, card, {30, 40}, 8, res);
    ASSERT_EQ(screen.pictures.size(), 8u);
    for (const CPoint& p : screen.positions)
        EXPECT_EQ(p, (CPoint{30, 40}));
    for (const QImage& shown : screen.pictures)
        EXPECT_EQ(shown, screen.pictures.front());
}

// A surface that shows only every third picture, as a display frame shows
// the one time has reached: the pictures shown are the glide's own, each
// the table restored with the card over it, and the last is always shown.
TEST_F(GlideTest, PicturesLeftOutLeaveNothingBehind)
{
    struct EveryThird : RecordingSurface {
        std::vector<int> asked;
        int nextPicture(int last, int frames) override
        {
            asked.push_back(last);
            return std::min(last + 3, frames + 2); // past the last: it is shown as the last
        }
    } sparse;
    FillPattern(sparse.table);
    sparse.card = &card;
    card.Pos = {100, 60};
    card.bFaceUp = 0;
    const QImage before = sparse.table.copy();
    AnimateTo(sparse, card, {20, 150}, 8, res);

    ASSERT_EQ(sparse.positions.size(), 3u);
    EXPECT_EQ(sparse.asked, (std::vector<int>{0, 3, 6}));
    EXPECT_EQ(sparse.positions[0], GlidePos({100, 60}, {20, 150}, 3, 8));
    EXPECT_EQ(sparse.positions[1], GlidePos({100, 60}, {20, 150}, 6, 8));
    EXPECT_EQ(sparse.positions[2], (CPoint{20, 150}));
    for (size_t i = 0; i < sparse.pictures.size(); ++i) {
        const QImage& shown = sparse.pictures[i];
        ExpectCardAt(shown, sparse.positions[i], res.BackInUse(), before);
        const QRect cardRect(sparse.positions[i].x, sparse.positions[i].y, 71, 96);
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                if (!cardRect.contains(x, y)) {
                    ASSERT_EQ(Px(shown, x, y), Px(before, x, y)) << "picture " << i << " at " << x << "," << y;
                }
            }
    }
}
