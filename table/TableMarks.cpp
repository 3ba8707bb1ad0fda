/*
 * Works out where the table's marks lie and paints them: the selection and refusal frames, the
 * turn bar and the text on how to begin. Each drawing function takes its place from the matching
 * rectangle function or is handed the card's visible part. The view calls the same rectangle
 * functions to know what to repaint, so a mark painted outside its rectangle could leave traces
 * behind.
 */
#include "table/TableMarks.h"

#include "cards/Card.h"
#include "cards/CardPile.h"
#include "engine/Player.h"
#include "engine/ZelDoc.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "table/PaintResources.h"
#include "table/Painter.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int kRing = 2;             // each of the frame's two rings
constexpr int kBar = 3;              // the turn bar's thickness
constexpr int kShortestBar = 24;     // under an empty or very short name
const QColor kFrameBlue(0, 110, 255);
const QColor kRefusedRed(230, 0, 0);

QString HowToBegin() { return QString::fromStdString(LoadString(IDS_HOW_TO_BEGIN)); }

} // namespace

namespace TableMarks {

QRect VisibleCardRect(const CCardPile& hand, int index)
{
    QRect r = ToQRect(hand.At(index)->CardRect());
    // QRect's right edge is inclusive, hence the minus one: a card at x 100 with the next at 140
    // shows columns 100 to 139. The clamp keeps at least one column when the cards coincide.
    if (index + 1 < hand.GetCount())
        r.setRight(std::clamp(hand.At(index + 1)->Pos.x - 1, r.left(), r.right()));
    return r;
}

QRect SelectionFrameRect(const QRect& visibleCard)
{
    return visibleCard.adjusted(-2 * kRing, -2 * kRing, 2 * kRing, 2 * kRing);
}

void DrawSelectionFrame(QPainter& p, const QRect& visibleCard, QColor tableColor)
{
    const QRect outer = SelectionFrameRect(visibleCard);
    const QRect inner = outer.adjusted(kRing, kRing, -kRing, -kRing);
    // Subtracting the regions leaves the card's visible part unpainted, so the frame lies wholly
    // around it.
    const QRegion outerRing = QRegion(outer) - QRegion(inner);
    const QRegion innerRing = QRegion(inner) - QRegion(inner.adjusted(kRing, kRing, -kRing, -kRing));
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (const QRect& r : outerRing)
        p.fillRect(r, MarkColor(tableColor));
    for (const QRect& r : innerRing)
        p.fillRect(r, kFrameBlue);
    p.restore();
}

void DrawRefusedFrame(QPainter& p, const QRect& visibleCard)
{
    const QRect outer = SelectionFrameRect(visibleCard);
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    // One ring as thick as the selection frame's two together, so drawn after that frame it hides
    // it completely.
    for (const QRect& r : QRegion(outer) - QRegion(outer.adjusted(2 * kRing, 2 * kRing, -2 * kRing, -2 * kRing)))
        p.fillRect(r, kRefusedRed);
    p.restore();
}

QRect TurnMarkerRect(const CPlayer& seat)
{
    const QRect nameRect = ToQRect(seat.NameRect());
    const QRect text = QFontMetrics(NameFont())
                           .boundingRect(nameRect, Qt::AlignCenter | Qt::TextSingleLine,
                                         QString::fromStdString(seat.Name));
    // A name 60 wide gets a bar of 60, one 10 wide gets 24, both centred on the name's area.
    const int width = std::max(text.width(), kShortestBar);
    return QRect(nameRect.center().x() - width / 2, text.bottom() + 1, width, kBar);
}

void DrawTurnMarker(QPainter& p, const CPlayer& seat, QColor tableColor)
{
    p.fillRect(TurnMarkerRect(seat), MarkColor(tableColor));
}

QRect HowToBeginRect(const CZelDoc& doc)
{
    const CRect across = doc.Seat(1).Area;
    // With the seat's bottom at 130 and the deck's top at 264, the text is centred at height 197.
    const QPoint centre((across.left + across.right) / 2, (across.bottom + doc.Deck.Origin().y) / 2);
    QRect text = QFontMetrics(NameFont()).boundingRect(HowToBegin());
    text.moveCenter(centre);
    return text;
}

void DrawHowToBegin(QPainter& p, const CZelDoc& doc, QColor tableColor)
{
    p.save();
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    p.setFont(NameFont());
    p.setPen(MarkColor(tableColor));
    p.drawText(HowToBeginRect(doc), Qt::AlignCenter | Qt::TextSingleLine | Qt::TextDontClip, HowToBegin());
    p.restore();
}

} // namespace TableMarks
