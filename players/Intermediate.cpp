// 中級: leads from its strongest suit, weighs each suit by what it keeps
// after the play, remembers the suits other seats failed to follow, spares a
// J while it can still follow, and when stuck gives away a low card of its
// fullest suit. It sees neither the other hands nor the deck.
#include "players/MoveChooser.h"

namespace {

CMove LeadFromStrongestSuit(const CMoveChooser& mc)
{
    const int strongest = mc.Hand().BestSuit(mc.IgnoredRank());
    return mc.Lead(mc.Hand().FindHighest(strongest, mc.IgnoredRank()));
}

// Another seat that takes part, still holds cards and last failed to follow
// this suit: 2 for a suit scoring nothing so far, else 10.
int AddMissedSuits(const CMoveChooser& mc, int suit, int score)
{
    const CGameTable& table = mc.Table();
    for (int seat = 0; seat < kSeatCount; ++seat) {
        const CPlayer& p = table.Seat(seat);
        if (!p.bActive || seat == mc.MoverIndex() || p.Hand.IsEmpty())
            continue;
        if (table.MissedSuit[static_cast<size_t>(seat)] == suit)
            score += score == 0 ? 2 : 10;
    }
    return score;
}

std::array<int, 4> ScoreSuits(const CMoveChooser& mc, const CCardList& rest)
{
    const CHandSummary kept(rest, mc.IgnoredRank());
    std::array<int, 4> scores{};
    for (int suit = 0; suit < 4; ++suit)
        scores[static_cast<size_t>(suit)] = AddMissedSuits(mc, suit, mc.KeptSuitScore(kept, suit));
    return scores;
}

CMove Follow(const CMoveChooser& mc, const CCardList& legal)
{
    CCardList namers;
    if (!mc.CollectSuitNamers(legal, namers))
        return mc.FollowSuitInPlay(legal);
    CCard* namer = mc.PickSuitNamer(namers, mc.Hand().BestSuit(mc.IgnoredRank()));
    const CCardList rest = mc.HandWithout(namer);
    const int best = CMoveChooser::BestScoredSuit(ScoreSuits(mc, rest));
    return mc.KeepOrChange(legal, namer, best, rest);
}

CMove PutDownLowOfFullestSuit(const CMoveChooser& mc)
{
    return CMove::PutDown(mc.LowestOfFullestSuit(CHandSummary(mc.Hand(), 0))->Number);
}

} // namespace

CMove CMoveChooser::ChooseIntermediateMove() const
{
    if (IsLead())
        return LeadFromStrongestSuit(*this);
    CCardList legal;
    if (CollectLegalCards(Hand(), legal))
        return Follow(*this, legal);
    return PutDownLowOfFullestSuit(*this);
}
