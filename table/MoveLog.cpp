/*
 * Builds the text of the deal afresh from the document's records at each call, keeping nothing
 * itself. DealLines replays the history in order, carrying the top rank and the suit in play in a
 * rule, so that NamedTheSuit can judge each move as the table stood then. MoveLine picks the
 * wording.
 */
#include "table/MoveLog.h"

#include "cards/Card.h"
#include "engine/GameTable.h"
#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "table/TableAccessible.h"

namespace {

QString Text(int id) { return QString::fromStdString(LoadString(id)); }

using MoveLog::CardName;
using TableAccessible::SeatName;

// A card that could name the suit is told as naming it only when the suit
// in play is then other than before or other than the card's own.
bool NamedTheSuit(const CFaceUpRule& rule, unsigned moveNo, int card, int suitBefore, int suitAfter)
{
    if (moveNo >= kCardCount || !rule.NamesSuit(RankOf(card)))
        return false;
    // False only when the suit stays as it was and is the card's own, as for a heart on hearts
    // that leaves hearts. A spade on hearts that leaves spades is told as naming them.
    return suitAfter != SuitOf(card) || suitAfter != suitBefore;
}

QString MoveLine(const CGameTable& doc, const CMoveRecord& m, int suitAfter, const CFaceUpRule& rule, int ownCard)
{
    const QString who = SeatName(doc, m.Seat);
    if (m.FaceUp && NamedTheSuit(rule, m.MoveNo, m.Card, m.SuitBefore, suitAfter))
        return Text(IDS_LOG_PLAYED_NAMED).arg(who, CardName(m.Card), TableAccessible::SuitName(suitAfter));
    if (m.FaceUp)
        return Text(IDS_LOG_PLAYED).arg(who, CardName(m.Card));
    if (ownCard >= 0)
        return Text(IDS_LOG_PUT_OWN_DOWN).arg(who, CardName(ownCard));
    return Text(IDS_LOG_PUT_DOWN).arg(who);
}

} // namespace

namespace MoveLog {

QString CardName(int number)
{
    return Text(IDS_LOG_CARD).arg(Text(IDS_LOG_SUIT0 + SuitOf(number)), TableAccessible::RankName(RankOf(number)));
}

QStringList DealLines(const CGameTable& doc)
{
    const CPlayer& human = doc.Seat(kHumanSeat);
    const QString me = SeatName(doc, kHumanSeat);
    const auto& history = doc.History;
    const int leader = history.empty() ? doc.CurSeat : history.front().Seat;
    QStringList lines{Text(IDS_LOG_DEAL).arg(doc.App().DealNo).arg(SeatName(doc, leader))};
    QStringList dealt;
    for (const CDraw& d : human.Draws)
        if (d.MoveNo == 0)
            dealt << CardName(d.Card);
    if (!dealt.isEmpty())
        lines << Text(IDS_LOG_DEALT).arg(me, dealt.join(Text(IDS_LIST_SEPARATOR)));

    CFaceUpRule rule{0, SUIT_NONE, doc.JackRule() != 0};
    int putDown = 0; // the human's cards put down so far, in its pile's order
    for (size_t i = 0; i < history.size(); ++i) {
        const CMoveRecord& m = history[i];
        // The suit a move left is read from the next move's SuitBefore, or from the table after
        // the last move.
        const int suitAfter = i + 1 < history.size() ? history[i + 1].SuitBefore : doc.CurSuit;
        int ownCard = -1;
        // putDown advances only on the human's face-down moves, to keep step with OwnPile; past
        // the pile's end the line names no card.
        if (m.Seat == kHumanSeat && !m.FaceUp && putDown < human.OwnPile.GetCount())
            ownCard = human.OwnPile.At(putDown++)->Number;
        rule.SuitInPlay = m.SuitBefore;
        lines << MoveLine(doc, m, suitAfter, rule, ownCard);
        // Set after the line is made, since a card is judged against the face-up card before it.
        if (m.FaceUp)
            rule.TopRank = RankOf(m.Card);
        if (m.Seat != kHumanSeat)
            continue;
        for (const CDraw& d : human.Draws)
            if (d.MoveNo == m.MoveNo)
                lines << Text(IDS_LOG_DREW).arg(me, CardName(d.Card));
    }
    return lines;
}

QString EndLine(const CGameTable& doc, unsigned dealNo)
{
    // Deals count from 1 and scores from 0, so deal 3 reads index 2; dealNo must be at least 1.
    const size_t deal = dealNo - 1;
    return Text(IDS_DEAL_SCORES)
        .arg(dealNo)
        .arg(TableAccessible::SeatPoints(doc, [deal](const CPlayer& seat) { return seat.DealScore.at(deal); }));
}

} // namespace MoveLog
