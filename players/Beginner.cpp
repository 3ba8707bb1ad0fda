// 入門: gets rid of high cards first, changes to its strongest suit whenever
// it can, and when stuck gives away its lowest card. It looks only at its own
// hand, the suit in play and the top card.
#include "players/MoveChooser.h"

namespace {

CMove LeadHighestCard(const CMoveChooser& mc)
{
    return mc.Lead(mc.Hand().FindHighest(SUIT_NONE, mc.IgnoredRank()));
}

// Only a hand of J's under the J rule has no plain card of the suit in play
// while that suit is its strongest (all sums 0 make clubs the strongest).
CMove FollowWithHighestOfSuitInPlay(const CMoveChooser& mc, const CCardList& legal)
{
    CCard* card = legal.FindHighest(mc.SuitInPlay(), mc.IgnoredRank());
    if (!card)
        card = legal.FindHighest(SUIT_NONE, 0);
    return CMove::Play(card->Number, card->Suit());
}

CMove Follow(const CMoveChooser& mc, const CCardList& legal)
{
    // The card about to be played counts towards the strongest suit too.
    const int strongest = mc.Hand().BestSuit(mc.IgnoredRank());
    if (strongest == mc.SuitInPlay())
        return FollowWithHighestOfSuitInPlay(mc, legal);
    if (CCard* namer = mc.PickSuitNamer(legal, SUIT_NONE))
        return CMove::Play(namer->Number, strongest);
    return mc.FollowSuitInPlay(legal);
}

CMove PutDownLowestCard(const CMoveChooser& mc)
{
    return CMove::PutDown(mc.Hand().FindLowest(SUIT_NONE, 0)->Number);
}

} // namespace

CMove CMoveChooser::ChooseBeginnerMove() const
{
    if (IsLead())
        return LeadHighestCard(*this);
    CCardList legal;
    if (CollectLegalCards(Hand(), legal))
        return Follow(*this, legal);
    return PutDownLowestCard(*this);
}
