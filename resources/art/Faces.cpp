/*
 * Draws the 52 card faces in logical coordinates on a 71 by 96 card. Face splits the picture
 * number into suit and rank, paints an ace, a pip pattern or a court card, and adds the corner
 * indices last so they lie over everything else. Court cards are layered from back to front, so
 * the order of the drawing calls decides what hides what. The helpers share one painter and leave
 * their pen and brush set on it, so each step sets its own before drawing.
 */
#include "ArtGenerator.h"
#include "ArtShapes.h"

#include <QPainter>
#include <QPainterPath>

#include <array>
#include <utility>
#include <vector>

namespace artgen {

namespace {

constexpr int kW = 71;
constexpr int kH = 96;
// The centre is (35.5, 48). Symmetric shapes are given as offsets from kMidX, and kMidY is also
// where the two halves of a court card meet.
constexpr double kMidX = kW / 2.0;
constexpr double kMidY = kH / 2.0;

const char* RankText(int rank)
{
    static const std::array<const char*, 13> texts{"A", "2", "3", "4", "5", "6", "7",
                                                   "8", "9", "10", "J", "Q", "K"};
    // Ranks count from 1, so rank 11 reads entry 10, "J". There is no range check: the rank must
    // be 1 to 13.
    return texts[static_cast<size_t>(rank - 1)];
}

// Rank above a small pip in the top-left corner; the painter is turned by
// the caller for the bottom-right one.
void DrawIndex(QPainter& p, int suit, int rank)
{
    QFont f = RankFont(12);
    // "10" is the one index with two characters; it is narrowed to 68 percent and its digits
    // pulled together to fit the 13-wide box that holds a single letter elsewhere.
    if (rank == 10) {
        f.setStretch(68);
        f.setLetterSpacing(QFont::AbsoluteSpacing, -0.6);
    }
    p.setFont(f);
    p.setPen(SuitColor(suit));
    // The box runs from x 1 to 14, so the text is centred on 7.5, the same x as the small pip
    // below it.
    p.drawText(QRectF(1, 3, 13, 13), Qt::AlignCenter, QString::fromLatin1(RankText(rank)));
    DrawPip(p, suit, 7.5, 21.5, 8.5);
}

void DrawCornerIndices(QPainter& p, int suit, int rank)
{
    DrawIndex(p, suit, rank);
    p.save();
    // Shifting by the card's size and then turning by 180 degrees sends (x, y) to (71 - x, 96 -
    // y): the small pip at (7.5, 21.5) lands at (63.5, 74.5). The save and restore keep the turn
    // from reaching later drawing.
    p.translate(kW, kH);
    p.rotate(180);
    DrawIndex(p, suit, rank);
    p.restore();
}

// Pip centres for 2 to 10 in the classic arrangement: two side columns and
// a centre column; pips below the middle are drawn upside down.
std::vector<std::pair<double, double>> PipCentres(int rank)
{
    // The columns stand at x 21.5, 35.5 and 49.5.
    const double l = kMidX - 14, c = kMidX, r = kMidX + 14;
    const double top = 17, bottom = kH - 17;
    const double third = (bottom - top) / 3;
    // Four rows for 9 and 10, at y 17, 37.67, 58.33 and 79. Ranks up to 8 use top, mid and bottom
    // instead, 31 apart.
    const double r4[] = {top, top + third, bottom - third, bottom};
    const double mid = kMidY;
    std::vector<std::pair<double, double>> v;
    // Adds a left and a right pip at each height given, so a call with three heights adds six
    // pips.
    auto sides = [&](std::initializer_list<double> ys) {
        for (double y : ys) {
            v.emplace_back(l, y);
            v.emplace_back(r, y);
        }
    };
    switch (rank) {
    case 2: v = {{c, top}, {c, bottom}}; break;
    case 3: v = {{c, top}, {c, mid}, {c, bottom}}; break;
    case 4: sides({top, bottom}); break;
    case 5: sides({top, bottom}); v.emplace_back(c, mid); break;
    case 6: sides({top, mid, bottom}); break;
    // Six side pips and one in the centre column at (17 + 48) / 2 = 32.5, halfway between the
    // first two rows.
    case 7: sides({top, mid, bottom}); v.emplace_back(c, (top + mid) / 2); break;
    case 8:
        sides({top, mid, bottom});
        v.emplace_back(c, (top + mid) / 2);
        v.emplace_back(c, (mid + bottom) / 2);
        break;
    case 9: sides({r4[0], r4[1], r4[2], r4[3]}); v.emplace_back(c, mid); break;
    // Eight side pips and two centre ones, each halfway between two neighbouring rows: y 27.33 and
    // 68.67.
    case 10:
        sides({r4[0], r4[1], r4[2], r4[3]});
        v.emplace_back(c, (r4[0] + r4[1]) / 2);
        v.emplace_back(c, (r4[2] + r4[3]) / 2);
        break;
    // Any other rank leaves the list empty, and DrawPips then draws nothing.
    default: break;
    }
    return v;
}

void DrawPips(QPainter& p, int suit, int rank)
{
    // Nine and ten have rows only 20.67 apart instead of 31, so their pips are a little smaller.
    const double size = rank >= 9 ? 13.5 : 14.5;
    // The half-pixel margin keeps a pip in the exact middle, y 48, upright, while the third of
    // four rows, y 58.33, is turned.
    for (const auto& [x, y] : PipCentres(rank))
        DrawPip(p, suit, x, y, size, y > kMidY + 0.5);
}

void DrawAce(QPainter& p, int suit)
{
    // Suit 3 is spades. The other three aces skip this branch and get a plain pip of size 24.
    if (suit == 3) {
        // The spade ace carries the pack's ornament: a larger pip in a ring.
        p.setPen(QPen(QColor(0, 0, 0), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(kMidX, kMidY), 22, 22);
        p.drawEllipse(QPointF(kMidX, kMidY), 20, 20);
        DrawPip(p, suit, kMidX, kMidY, 30);
        return;
    }
    DrawPip(p, suit, kMidX, kMidY, 24);
}

// --- Court cards -----------------------------------------------------------
// Each court is drawn as a half figure in the top half of a frame and
// turned for the bottom half. The three differ in headwear, hair and what
// they hold, so they tell apart at a glance.

const QColor kInk(0, 0, 0);
const QColor kSkin(250, 218, 180);
const QColor kGold(240, 192, 40);
const QColor kRed(200, 24, 32);
const QColor kBlue(32, 64, 168);
const QColor kWhite(255, 255, 255);

struct CourtColours {
    QColor robe;
    QColor trim;
};

CourtColours ColoursFor(int suit, int rank)
{
    // Red suits wear red robes with blue trim, black suits blue with red;
    // the jack swaps them so a jack and a king of one suit differ.
    QColor robe = IsRed(suit) ? kRed : kBlue;
    QColor trim = IsRed(suit) ? kBlue : kRed;
    // For hearts, the jack gets a blue robe with red trim, while queen and king keep red with
    // blue.
    if (rank == 11)
        std::swap(robe, trim);
    return {robe, trim};
}

void Outlined(QPainter& p, const QPainterPath& path, QColor fill, double width = 0.7)
{
    // Round joins keep sharp corners, such as crown spikes, from growing long pointed outlines.
    // Pen and brush stay set afterwards.
    p.setPen(QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath Polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    bool first = true;
    for (const QPointF& pt : points) {
        if (first)
            path.moveTo(pt);
        else
            path.lineTo(pt);
        first = false;
    }
    // Closing the path draws the last edge, so callers list each corner once and don't repeat the
    // first.
    path.closeSubpath();
    return path;
}

// The body: shoulders and robe down to the frame's middle, with a gold
// collar band.
void DrawRobe(QPainter& p, const CourtColours& c, double top)
{
    // Here top is the height of the shoulders, while the hem is fixed at kMidY, where DrawCourt
    // cuts the half figure off. Moving top therefore stretches or shortens the robe without
    // opening a gap at the join.
    QPainterPath robe;
    robe.moveTo(kMidX - 8, top);
    robe.cubicTo(kMidX - 17, top + 1, kMidX - 20, top + 4, kMidX - 19, kMidY);
    robe.lineTo(kMidX + 19, kMidY);
    robe.cubicTo(kMidX + 20, top + 4, kMidX + 17, top + 1, kMidX + 8, top);
    robe.closeSubpath();
    Outlined(p, robe, c.robe);
    // Trim stripes down the robe.
    Outlined(p, Polygon({{kMidX - 4, top + 2}, {kMidX + 4, top + 2}, {kMidX + 6, kMidY}, {kMidX - 6, kMidY}}), c.trim);
    Outlined(p, Polygon({{kMidX - 16, top + 4}, {kMidX - 12, top + 3}, {kMidX - 13, kMidY}, {kMidX - 18, kMidY}}), kGold);
    Outlined(p, Polygon({{kMidX + 16, top + 4}, {kMidX + 12, top + 3}, {kMidX + 13, kMidY}, {kMidX + 18, kMidY}}), kGold);
    // The collar comes last because its band has to cover the upper end of the trim panel, which
    // starts at top + 2.
    QPainterPath collar;
    collar.moveTo(kMidX - 9, top - 0.5);
    collar.quadTo(kMidX, top + 5, kMidX + 9, top - 0.5);
    collar.lineTo(kMidX + 7, top + 3);
    collar.quadTo(kMidX, top + 8, kMidX - 7, top + 3);
    collar.closeSubpath();
    Outlined(p, collar, kGold);
}

// Every feature is an offset from cy, the centre of the head, so the whole face moves with it. The
// head is filled first; eyes, nose and mouth would vanish beneath it otherwise.
void DrawFace(QPainter& p, double cy)
{
    QPainterPath head;
    head.addEllipse(QPointF(kMidX, cy), 6.0, 7.0);
    Outlined(p, head, kSkin);
    p.setPen(QPen(kInk, 0.9));
    // A point is as large as the pen that draws it, so the 0.9 pen width is the size of the eye.
    p.drawPoint(QPointF(kMidX - 2.2, cy - 0.8));
    p.drawPoint(QPointF(kMidX + 2.2, cy - 0.8));
    p.setPen(QPen(kInk, 0.6));
    p.drawLine(QPointF(kMidX, cy - 0.5), QPointF(kMidX - 0.6, cy + 1.6));
    p.setPen(QPen(kRed, 0.9));
    p.drawLine(QPointF(kMidX - 1.4, cy + 3.2), QPointF(kMidX + 1.4, cy + 3.2));
}

// Painted from back to front: robe, sword, face, beard, crown. The crown's lower edge at y 20
// overlaps the head, whose top is at 18.
void DrawKing(QPainter& p, int suit)
{
    const CourtColours c = ColoursFor(suit, 13);
    DrawRobe(p, c, 33);
    // Sword behind the shoulder.
    p.setPen(QPen(kInk, 0.7));
    p.setBrush(QColor(200, 200, 210));
    p.drawPath(Polygon({{kMidX + 17, 12}, {kMidX + 19, 12}, {kMidX + 19, 34}, {kMidX + 17, 34}}));
    Outlined(p, Polygon({{kMidX + 14, 34}, {kMidX + 22, 34}, {kMidX + 22, 36}, {kMidX + 14, 36}}), kGold);
    DrawFace(p, 25);
    // Full beard and moustache.
    QPainterPath beard;
    beard.moveTo(kMidX - 5.6, 25.5);
    beard.cubicTo(kMidX - 6, 32, kMidX - 3, 36.5, kMidX, 37);
    beard.cubicTo(kMidX + 3, 36.5, kMidX + 6, 32, kMidX + 5.6, 25.5);
    // This upper edge dips to about y 28.1 in the middle, where DrawFace has put the mouth at
    // 28.2, so the beard and its outline cover the mouth.
    beard.cubicTo(kMidX + 3, 29, kMidX - 3, 29, kMidX - 5.6, 25.5);
    Outlined(p, beard, QColor(236, 236, 236));
    p.setPen(QPen(kInk, 0.5));
    // The strands draw together towards the tip of the beard: one that starts 2.5 from the middle
    // ends 1.75 from it.
    for (double dx : {-2.5, 0.0, 2.5})
        p.drawLine(QPointF(kMidX + dx, 30), QPointF(kMidX + dx * 0.7, 35));
    // A tall crown with three spikes and jewels.
    Outlined(p, Polygon({{kMidX - 7, 20}, {kMidX - 8, 11}, {kMidX - 4, 15}, {kMidX, 9}, {kMidX + 4, 15},
                         {kMidX + 8, 11}, {kMidX + 7, 20}}), kGold);
    p.setPen(Qt::NoPen);
    // The middle jewel follows the trim, blue for a king of a red suit and red for one of a black
    // suit.
    p.setBrush(c.trim == kRed ? kRed : kBlue);
    p.drawEllipse(QPointF(kMidX, 17.5), 1.3, 1.3);
    p.setBrush(kRed);
    p.drawEllipse(QPointF(kMidX - 5, 18), 0.9, 0.9);
    p.drawEllipse(QPointF(kMidX + 5, 18), 0.9, 0.9);
}

// The hair must come before the robe and the face. It reaches down to y 36, and the robe, starting
// at 34, covers its lower edge between the shoulders.
void DrawQueen(QPainter& p, int suit)
{
    const CourtColours c = ColoursFor(suit, 12);
    // Long hair falling to the shoulders, behind the face.
    QPainterPath hair;
    hair.moveTo(kMidX - 7, 20);
    hair.cubicTo(kMidX - 11, 26, kMidX - 10, 32, kMidX - 12, 36);
    hair.lineTo(kMidX + 12, 36);
    hair.cubicTo(kMidX + 10, 32, kMidX + 11, 26, kMidX + 7, 20);
    hair.closeSubpath();
    Outlined(p, hair, QColor(176, 96, 32));
    DrawRobe(p, c, 34);
    DrawFace(p, 25.5);
    // A low crown of rounded points with a veil line.
    QPainterPath crown;
    crown.moveTo(kMidX - 6.5, 20.5);
    crown.lineTo(kMidX - 6.5, 16);
    // Four arcs of 3.25 each span the crown's 13 units, from -6.5 to +6.5 around the middle. Each
    // starts where the last one ended and peaks at y 13.75, halfway to its control point.
    for (int i = 0; i < 4; ++i) {
        const double x0 = kMidX - 6.5 + i * 3.25;
        crown.quadTo(x0 + 1.6, 11.5, x0 + 3.25, 16);
    }
    crown.lineTo(kMidX + 6.5, 20.5);
    crown.closeSubpath();
    Outlined(p, crown, kGold);
    p.setPen(Qt::NoPen);
    p.setBrush(kWhite);
    // Five pearls mark the ends of the four arcs, hence one more step than in the loop above.
    for (int i = 0; i < 5; ++i)
        p.drawEllipse(QPointF(kMidX - 6.5 + i * 3.25, 15.2), 0.8, 0.8);
    // She holds a flower.
    const QPointF flower(kMidX - 15, 29);
    p.setPen(QPen(QColor(0, 120, 40), 0.9));
    p.drawLine(flower, QPointF(kMidX - 13, 40));
    p.setPen(QPen(kInk, 0.5));
    p.setBrush(kRed);
    // Five petals, 72 degrees apart. Each is drawn upwards from the flower's centre, and the
    // restore undoes the turn so that the next angle is again measured from upright.
    for (int i = 0; i < 5; ++i) {
        p.save();
        p.translate(flower);
        p.rotate(72.0 * i);
        p.drawEllipse(QPointF(0, -1.8), 1.3, 1.8);
        p.restore();
    }
    // The gold centre is drawn after the petals to cover the point where they meet.
    p.setBrush(kGold);
    p.drawEllipse(flower, 1.1, 1.1);
}

void DrawJack(QPainter& p, int suit)
{
    const CourtColours c = ColoursFor(suit, 11);
    DrawRobe(p, c, 33);
    // A halberd held upright.
    p.setPen(QPen(QColor(120, 72, 24), 1.2));
    // The shaft ends at y 46, just above the middle line, so the half figure's cut at 48 doesn't
    // touch it.
    p.drawLine(QPointF(kMidX - 17, 11), QPointF(kMidX - 17, 46));
    Outlined(p, Polygon({{kMidX - 17, 9}, {kMidX - 14.5, 14}, {kMidX - 17, 16}, {kMidX - 19.5, 14}}), QColor(200, 200, 210));
    Outlined(p, Polygon({{kMidX - 17, 15}, {kMidX - 12, 13}, {kMidX - 12, 19}, {kMidX - 17, 18}}), QColor(200, 200, 210));
    DrawFace(p, 25);
    // Short curled hair at the sides.
    p.setPen(QPen(kInk, 0.5));
    p.setBrush(QColor(150, 90, 30));
    p.drawEllipse(QPointF(kMidX - 6, 25), 1.6, 2.6);
    p.drawEllipse(QPointF(kMidX + 6, 25), 1.6, 2.6);
    // A flat cap with a brim and a long feather.
    QPainterPath feather;
    feather.moveTo(kMidX + 3, 17);
    feather.cubicTo(kMidX + 10, 15, kMidX + 15, 11, kMidX + 16, 7.5);
    feather.cubicTo(kMidX + 12, 10, kMidX + 8, 13, kMidX + 2, 15);
    feather.closeSubpath();
    // The feather goes before the cap, which then hides its root. It has the robe's colour and the
    // cap the trim's, so the two stand apart.
    Outlined(p, feather, c.robe, 0.5);
    QPainterPath cap;
    cap.moveTo(kMidX - 7.5, 20);
    cap.cubicTo(kMidX - 8, 13, kMidX + 8, 13, kMidX + 7.5, 20);
    cap.closeSubpath();
    Outlined(p, cap, c.trim);
    Outlined(p, Polygon({{kMidX - 8.5, 19}, {kMidX + 8.5, 19}, {kMidX + 8.5, 21}, {kMidX - 8.5, 21}}), kGold);
}

void DrawCourt(QPainter& p, int suit, int rank)
{
    // The frame runs from (12.5, 8.5) to (58.5, 87.5), centred on the card, so a half turn maps it
    // onto itself.
    const QRectF frame(12.5, 8.5, kW - 25, kH - 17);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 248, 220));
    p.drawRect(frame);
    for (int half = 0; half < 2; ++half) {
        p.save();
        if (half == 1) {
            p.translate(kW, kH);
            p.rotate(180);
        }
        // The clip is set after the turn and so turns with the figure: y 8.5 to 48 in the first
        // pass covers 48 to 87.5 on the card in the second. Without it the second figure could
        // paint over the first.
        p.setClipRect(QRectF(frame.left(), frame.top(), frame.width(), kMidY - frame.top()));
        switch (rank) {
        case 11: DrawJack(p, suit); break;
        case 12: DrawQueen(p, suit); break;
        default: DrawKing(p, suit); break;
        }
        p.setClipping(false);
        p.restore();
    }
    // Frame and middle line are drawn after both halves to cover the cut edges of the robes.
    p.setPen(QPen(SuitColor(suit), 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(frame);
    p.setPen(QPen(kInk, 0.6));
    p.drawLine(QPointF(frame.left(), kMidY), QPointF(frame.right(), kMidY));
    p.restore();
}

} // namespace

// The number must be 0 to 51, in runs of 13 per suit from ace to king. 39 gives suit 3 and rank 1,
// the spade ace; 51 gives suit 3 and rank 13. The result is a full white rectangle, with no
// corners cut off here.
QImage Face(int number, qreal scale)
{
    const int suit = number / 13;
    const int rank = number % 13 + 1;
    QImage image = Canvas(kW, kH, scale, Qt::white);
    QPainter p;
    BeginArt(p, image, scale);
    if (rank == 1)
        DrawAce(p, suit);
    else if (rank <= 10)
        DrawPips(p, suit, rank);
    else
        DrawCourt(p, suit, rank);
    DrawCornerIndices(p, suit, rank);
    // Painting ends before the image is handed back, so no painter is still active on it.
    p.end();
    return image;
}

} // namespace artgen
