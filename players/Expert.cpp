// 名人: plays like the intermediate level but reads what no player at the
// table could see: the other seats' hands and the deck's next card. It
// leads into a suit the next seat cannot follow, away from a rank that seat
// holds, and changes to suits that the seats after it cannot follow.
#include "players/MoveChooser.h"

namespace {

const CCardPile& NextSeatsHand(const CMoveChooser& mc)
{
    return mc.Table().Seat(mc.Table().NextSeat(mc.MoverIndex(), kActiveSeatsOnly)).Hand;
}

// The hand, or the hand without a card, followed by the card the seat will
// draw next. Added in place: the summary is read field by field right after.
void AddNextDraw(CHandSummary& cards, const CGameTable& table)
{
    if (!table.Deck.IsEmpty())
        cards.Add(*table.Deck.TopCard());
}

// It holds no plain card of the suit and, under the J rule, no J to follow
// with.
bool NextSeatCannotFollow(const CMoveChooser& mc, const CHandSummary& next, int suit)
{
    return next.Count(suit) == 0 && (!next.HoldsRank(kJackRank) || !mc.Table().JackRule());
}

std::array<int, 4> ScoreLeadSuits(const CMoveChooser& mc, const CHandSummary& next)
{
    const CHandSummary hand(mc.Hand(), mc.IgnoredRank());
    std::array<int, 4> scores{};
    for (int suit = 0; suit < 4; ++suit) {
        int score = hand.Count(suit) + hand.SumRanks(suit);
        if (score > 0 && NextSeatCannotFollow(mc, next, suit))
            score += 5;
        scores[static_cast<size_t>(suit)] = score;
    }
    return scores;
}

// A card whose rank the next seat holds would let it name the suit: lead the
// highest card of the strongest suit instead, whatever it is.
CMove LeadIntoSuitNextSeatLacks(const CMoveChooser& mc)
{
    const int x = mc.IgnoredRank();
    const CHandSummary next(NextSeatsHand(mc), x);
    CCard* card = mc.Hand().FindHighest(CMoveChooser::BestScoredSuit(ScoreLeadSuits(mc, next)), x);
    if (card && next.HoldsRank(card->Rank()))
        card = mc.Hand().FindHighest(mc.Hand().BestSuit(x), x);
    return mc.Lead(card);
}

// The hands of the seats after the mover, in turn order.
using CHandsAfterMover = CInlineList<CHandSummary, kSeatCount - 1>;

// Walks the seats after the mover until one holds the namer's rank (it could
// change the suit again): the seats before it, in turn order, are those
// that weigh on the suit to name.
CHandsAfterMover SummariseSeatsBeforeRankHolder(const CMoveChooser& mc, int namerRank)
{
    CHandsAfterMover hands;
    for (int seat : mc.SeatsAfterMover()) {
        if (hands.emplace_back(mc.Table().Seat(seat).Hand, mc.IgnoredRank()).HoldsRank(namerRank)) {
            hands.pop_back();
            break;
        }
    }
    return hands;
}

// Each of those seats that cannot follow the suit adds 2, or, on a suit
// scoring nothing, makes it 2 when that seat holds more than the outlook.
int AddSeatsThatCannotFollow(const CHandsAfterMover& hands, int suit, const CHandSummary& outlook, int score)
{
    for (const CHandSummary& hand : hands) {
        if (hand.Count(suit) != 0)
            continue;
        if (score != 0)
            score += 2;
        else if (hand.SumRanks() > outlook.SumRanks())
            score = 2;
    }
    return score;
}

std::array<int, 4> ScoreSuits(const CMoveChooser& mc, const CHandSummary& outlook, int namerRank)
{
    const CHandsAfterMover hands = SummariseSeatsBeforeRankHolder(mc, namerRank);
    std::array<int, 4> scores{};
    for (int suit = 0; suit < 4; ++suit)
        scores[static_cast<size_t>(suit)] =
            AddSeatsThatCannotFollow(hands, suit, outlook, mc.KeptSuitScore(outlook, suit));
    return scores;
}

CMove Follow(const CMoveChooser& mc, const CCardList& legal)
{
    CCardList namers;
    if (!mc.CollectSuitNamers(legal, namers))
        return mc.FollowSuitInPlay(legal);
    CCard* namer = mc.PickSuitNamer(namers, mc.Hand().BestSuit(mc.IgnoredRank()));
    const CCardList rest = mc.HandWithout(namer);
    CHandSummary outlook(rest, mc.IgnoredRank());
    AddNextDraw(outlook, mc.Table());
    const int best = CMoveChooser::BestScoredSuit(ScoreSuits(mc, outlook, namer->Rank()));
    // The next draw is not in hand yet, so it cannot follow the suit in play.
    return mc.KeepOrChange(legal, namer, best, rest);
}

CMove PutDownLowOfFullestSuit(const CMoveChooser& mc)
{
    CHandSummary counted(mc.Hand(), 0);
    AddNextDraw(counted, mc.Table());
    return CMove::PutDown(mc.LowestOfFullestSuit(counted)->Number);
}

} // namespace

CMove CMoveChooser::ChooseExpertMove() const
{
    if (IsLead())
        return LeadIntoSuitNextSeatLacks(*this);
    CCardList legal;
    if (CollectLegalCards(Hand(), legal))
        return Follow(*this, legal);
    return PutDownLowOfFullestSuit(*this);
}
