// The hand sums the move choice reads must answer exactly as the card
// queries they stand for, over hands of every size and with or without an
// ignored rank.

#include "cards/CardPile.h"
#include "cards/Random.h"
#include "players/HandSummary.h"
#include "resources/ResourceIds.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(HandSummary, AnswersAsTheCardQueriesDo)
{
    std::vector<std::unique_ptr<CCard>> pack;
    for (int n = 0; n < kCardCount; ++n)
        pack.push_back(std::make_unique<CCard>(n, kFirstFaceId + n));
    CRandom rng;
    rng.Seed(7);
    for (int trial = 0; trial < 400; ++trial) {
        CCardList hand;
        const int size = trial % 7; // 0 to 6 cards: a hand, the hand less one, with the next draw
        for (int i = 0; i < size; ++i)
            hand.Add(pack[static_cast<size_t>(rng.Next() % kCardCount)].get());
        for (int ignored : {0, kJackRank}) {
            SCOPED_TRACE(testing::Message() << "trial " << trial << ", ignored rank " << ignored);
            // Built in one go, and card by card as the next draw is added.
            std::vector<CHandSummary> summaries{CHandSummary(hand, ignored), CHandSummary(CCardList(), ignored)};
            for (CCard* card : hand)
                summaries.back().Add(*card);
            for (const CHandSummary& summary : summaries) {
                EXPECT_EQ(summary.CardCount(), hand.GetCount());
                EXPECT_EQ(summary.SumRanks(), hand.SumRanks(SUIT_NONE, ignored));
                for (int suit = 0; suit < 4; ++suit) {
                    EXPECT_EQ(summary.Count(suit), hand.CountCards(suit, ignored)) << "suit " << suit;
                    EXPECT_EQ(summary.SumRanks(suit), hand.SumRanks(suit, ignored)) << "suit " << suit;
                }
                // The ignored rank weighs nothing but is still held.
                for (int rank = 0; rank <= 14; ++rank)
                    EXPECT_EQ(summary.HoldsRank(rank), hand.CountRankRange(SUIT_NONE, rank, rank) > 0)
                        << "rank " << rank;
            }
        }
    }
}
