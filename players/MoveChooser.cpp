#include "players/MoveChooser.h"

#include <algorithm>
#include <limits>

CMove CMoveChooser::ChooseMove() const
{
    if (Hand().IsEmpty())
        return {};
    // The settings store never yields a skill outside 0 to 3. 達人 searches
    // in a library of its own (engine/SearchLevel.h); asked here, where no
    // search is at hand, it plays as 名人.
    switch (Mover().Skill) {
    case kBeginnerSkill:
        return ChooseBeginnerMove();
    case kIntermediateSkill:
        return ChooseIntermediateMove();
    default:
        return ChooseExpertMove();
    }
}

// A hand holds each card once.
CCardList CMoveChooser::HandWithout(const CCard* card) const
{
    CCardList rest;
    for (const auto& c : Hand())
        if (c.get() != card)
            rest.Add(c.get());
    return rest;
}

// Bounded by the number of seats, so that a mover that does not take part
// (hand-edited settings) cannot make the walk go round for ever.
CSeatList CMoveChooser::SeatsAfterMover() const
{
    CSeatList seats;
    int seat = MoverIndex();
    for (int step = 1; step < kSeatCount; ++step) {
        seat = m_table.NextSeat(seat, kActiveSeatsOnly);
        if (seat == MoverIndex())
            break;
        seats.push_back(seat);
    }
    return seats;
}

// The rule is read once: it cannot change while the cards are asked.
bool CMoveChooser::CollectLegalCards(const CCardPile& pile, CCardList& list) const
{
    const CFaceUpRule rule = m_table.FaceUpRule();
    for (const auto& card : pile)
        list.AddIf(card.get(), rule.IsLegal(card->Suit(), card->Rank()));
    return !list.IsEmpty();
}

bool CMoveChooser::CollectSuitNamers(const CCardList& list, CCardList& namers) const
{
    const CFaceUpRule rule = m_table.FaceUpRule();
    for (CCard* card : list)
        namers.AddIf(card, rule.NamesSuit(card->Rank()));
    return !namers.IsEmpty();
}

// The latest candidate wins each slot; a J under the J rule is taken only
// when no other suit-naming card is there.
CCard* CMoveChooser::PickSuitNamer(const CCardList& list, int preferredSuit) const
{
    CCard* any = nullptr;
    CCard* plain = nullptr;
    CCard* preferred = nullptr;
    const CFaceUpRule rule = m_table.FaceUpRule();
    for (CCard* card : list) {
        if (!rule.NamesSuit(card->Rank()))
            continue;
        any = card;
        if (rule.JackRule && card->IsJack())
            continue;
        plain = card;
        if (card->Suit() == preferredSuit)
            preferred = card;
    }
    if (preferred)
        return preferred;
    return plain ? plain : any;
}

// A lead names the suit of its card. Five cards and four J's mean that a
// leader always holds a card that is not a J; should a hand of J's alone
// ever lead, its first card goes.
CMove CMoveChooser::Lead(CCard* card) const
{
    if (!card)
        card = Hand().FindHighest(SUIT_NONE, 0);
    return CMove::Play(card->Number, card->Suit());
}

// With no suit-naming card among them, every legal card is of the suit in
// play.
CMove CMoveChooser::FollowSuitInPlay(const CCardList& legal) const
{
    CCard* card = legal.FindHighest(SuitInPlay(), 0);
    return CMove::Play(card->Number, card->Suit());
}

// The highest card that is not a J under the J rule, or the first J when
// there is nothing else.
CCard* CMoveChooser::HighestCard(const CCardList& list) const
{
    if (CCard* card = list.FindHighest(SUIT_NONE, IgnoredRank()))
        return card;
    return list.FindHighest(SUIT_NONE, 0);
}

bool CMoveChooser::KeepsSuit(const CCard& namer, int bestSuit, const CCardList& rest) const
{
    if (bestSuit == SuitInPlay())
        return true;
    // A J is not spent on changing the suit while the seat can still follow.
    const bool spendsJack = m_table.JackRule() && namer.IsJack();
    return spendsJack && rest.CountCards(SuitInPlay(), kJackRank) > 0;
}

// Every legal card follows the suit in play or may name a suit, so the kept
// card can always leave the suit as it is.
CMove CMoveChooser::KeepOrChange(const CCardList& legal, CCard* namer, int bestSuit, const CCardList& rest) const
{
    if (KeepsSuit(*namer, bestSuit, rest))
        return CMove::Play(HighestCard(legal)->Number, SuitInPlay());
    return CMove::Play(namer->Number, bestSuit);
}

// Each card weighs 5 while more than three cards are kept, 1 from three down;
// a card of the ignored rank weighs nothing but still counts as kept.
int CMoveChooser::KeptSuitScore(const CHandSummary& kept, int suit) const
{
    const int weight = kept.CardCount() > 3 ? 5 : 1;
    return kept.Count(suit) * weight + kept.SumRanks(suit);
}

namespace {

// The lowest card of each suit, the one nearest the bottom among equals; as
// FindLowest would find them, in one pass instead of four. The ranks are
// kept beside the cards so that they are compared without going to the card.
struct CLowestOfSuits {
    std::array<CCard*, 4> Card{};
    std::array<int, 4> Rank{kNoSuchRank, kNoSuchRank, kNoSuchRank, kNoSuchRank};
    static constexpr int kNoSuchRank = std::numeric_limits<int>::max(); // above every rank
};

CLowestOfSuits LowestOfEachSuit(const CCardPile& hand)
{
    CLowestOfSuits lowest;
    for (const auto& c : hand) {
        if (c->Suit() < 0 || c->Suit() > 3)
            continue;
        const auto suit = static_cast<size_t>(c->Suit());
        if (c->Rank() < lowest.Rank[suit]) {
            lowest.Card[suit] = c.get();
            lowest.Rank[suit] = c->Rank();
        }
    }
    return lowest;
}

} // namespace

// Among the hand's cards of the lowest rank value, the one whose suit holds
// the most cards of `counted`; the lower suit number on equal counts.
CCard* CMoveChooser::LowestOfFullestSuit(const CHandSummary& counted) const
{
    const CLowestOfSuits lowest = LowestOfEachSuit(Hand());
    // The hand's lowest rank is the lowest of its suits' lowest.
    const int lowestRank = *std::min_element(lowest.Rank.begin(), lowest.Rank.end());
    CCard* chosen = nullptr;
    int bestCount = 0;
    for (int suit = 0; suit < 4; ++suit) {
        if (lowest.Rank[static_cast<size_t>(suit)] != lowestRank)
            continue;
        const int count = counted.Count(suit);
        if (count > bestCount) {
            chosen = lowest.Card[static_cast<size_t>(suit)];
            bestCount = count;
        }
    }
    return chosen;
}

// The highest score; the lower suit number on equal scores, clubs when all
// are 0. A select, not a branch: which suit wins is anyone's guess.
int CMoveChooser::BestScoredSuit(const std::array<int, 4>& scores)
{
    int best = 0;
    int bestScore = scores[0];
    for (int suit = 1; suit < 4; ++suit) {
        const bool higher = scores[static_cast<size_t>(suit)] > bestScore;
        best = higher ? suit : best;
        bestScore = higher ? scores[static_cast<size_t>(suit)] : bestScore;
    }
    return best;
}
