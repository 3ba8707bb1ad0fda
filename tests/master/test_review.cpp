// The review of a seat's moves: it must see what the seat saw at each move
// and nothing else, name the master's own choice, come out the same every
// time, and stop when told.

#include "players/master/Review.h"

#include "players/master/Master.h"

#include "tests/master/LevelsDeal.h"
#include "tests/support/HiddenCards.h"

#include <gtest/gtest.h>

#include <future>
#include <optional>
#include <random>

inline bool operator==(const CMoveReview& a, const CMoveReview& b)
{
    return a.MoveNo == b.MoveNo && a.Played == b.Played && a.Best == b.Best && a.Cost == b.Cost &&
           a.Error == b.Error;
}

inline std::ostream& operator<<(std::ostream& os, const CMove& m)
{
    return os << "{card " << m.Card << ", up " << m.ToCentre << ", suit " << m.NamedSuit << "}";
}

namespace {

// What seat 3 sees, kept as the table shows each card landing: the app's
// review takes its view the same way, before the deal's end gathers the
// face-down cards.
class CSeatWatch : public CGameEvents {
public:
    const CZelDoc* doc = nullptr;
    std::optional<CVisibleGame> seen;
    void CardMoved(const CCard&, const CCardPile&, const CCardPile&) override
    {
        if (doc && doc->App().bPlaying)
            seen = SeeGame(*doc, kHumanSeat);
    }
};

class ReviewGame : public ::testing::Test, protected CLevelsDeal {
protected:
    CSeatWatch watch;

    void Deal(uint32_t seed, int trumpJ, std::array<int, 4> skills, int leftActive = 1)
    {
        MakeDoc(watch, nullptr, seed, trumpJ, skills, leftActive);
        watch.doc = doc.get();
        StartDeal();
    }

    // Every card seat 3 cannot see, dealt again at random into the same places.
    void ShuffleHiddenCards(uint32_t seed) { ::ShuffleHiddenCards(*doc, kHumanSeat, seed); }
};

// Over whole deals: the view rebuilt for each move of seat 3 is the very
// view it had (every fact, its draws included), the move read back is the
// move it made, and the master's choice named is the one it would make.
TEST_F(ReviewGame, EachMoveIsSeenAsTheSeatSawIt)
{
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        Deal(seed, static_cast<int>(seed % 2), {2, 1, 2, static_cast<int>(seed % 3)}, seed % 2 ? 1 : 0);
        std::vector<CVisibleGame> live;
        std::vector<CMove> made;
        while (app.bPlaying) {
            const bool mine = doc->CurSeat == kHumanSeat;
            if (mine)
                live.push_back(SeeGame(*doc, kHumanSeat));
            doc->PlayCard(nullptr, 1);
            if (!mine)
                continue;
            // The deal's last move gathers the piles; it is read from the watch.
            const CVisibleGame after = app.bPlaying ? SeeGame(*doc, kHumanSeat) : *watch.seen;
            const CMoveRecord& r = after.History.back();
            made.push_back(r.FaceUp ? CMove{r.Card, 1, after.CurSuit} : CMove{after.OwnPile.back(), 0, -1});
        }
        ASSERT_TRUE(watch.seen);
        const auto views = ViewsBeforeOwnMoves(*watch.seen);
        ASSERT_TRUE(views);
        ASSERT_EQ(views->size(), live.size()) << "seed " << seed;
        for (size_t k = 0; k < live.size(); ++k) {
            const CVisibleGame& v = (*views)[k];
            EXPECT_EQ(v.Digest(), live[k].Digest()) << "seed " << seed << ", move " << live[k].MoveNo;
            EXPECT_EQ(v.MyDraws, live[k].MyDraws) << "seed " << seed << ", move " << live[k].MoveNo;
            EXPECT_EQ(MovePlayed(*watch.seen, v), made[k]) << "seed " << seed << ", move " << live[k].MoveNo;
        }
        // A few choices are enough to show the master's is the one named.
        const std::atomic<bool> go{false};
        for (size_t k = 0; k < live.size(); k += 5) {
            const auto review = ReviewMove((*views)[k], made[k], go);
            ASSERT_TRUE(review);
            EXPECT_EQ(review->Best, ChooseMasterMove(live[k])) << "seed " << seed << ", move " << live[k].MoveNo;
        }
    }
}

// Fair and reproducible: other hands, other face-down cards and another
// deck order give the same review, and so does asking again.
TEST_F(ReviewGame, HiddenCardsDoNotChangeTheReview)
{
    const std::atomic<bool> go{false};
    for (uint32_t seed : {3u, 8u}) {
        Deal(seed, 1, {2, 2, 2, 0});
        Advance(22);
        const auto first = ReviewDeal(SeeGame(*doc, kHumanSeat), go);
        ASSERT_TRUE(first);
        ASSERT_GE(first->Moves.size(), 4u);
        for (uint32_t world = 1; world <= 2; ++world) {
            ShuffleHiddenCards(seed * 10 + world);
            const auto again = ReviewDeal(SeeGame(*doc, kHumanSeat), go);
            ASSERT_TRUE(again);
            EXPECT_EQ(again->Moves, first->Moves) << "seed " << seed << ", world " << world;
            EXPECT_EQ(again->Total, first->Total);
        }
    }
}

// The master's own move costs nothing; putting down a high card while a
// card may be played costs points, estimated to well under their size.
TEST_F(ReviewGame, AMoveCostsWhatItGivesAway)
{
    const std::atomic<bool> go{false};
    int blunders = 0;
    for (uint32_t seed = 1; seed <= 6 && blunders < 2; ++seed) {
        Deal(seed, 1, {2, 2, 2, 2});
        Advance(12);
        while (app.bPlaying && doc->CurSeat != kHumanSeat)
            doc->PlayCard(nullptr, 1);
        const CVisibleGame view = SeeGame(*doc, kHumanSeat);
        const CMove best = ChooseMasterMove(view);
        const auto agreed = ReviewMove(view, best, go);
        ASSERT_TRUE(agreed);
        EXPECT_EQ(agreed->Best, best);
        EXPECT_EQ(agreed->Cost, 0.0);
        EXPECT_EQ(agreed->Error, 0.0);

        int highest = view.Hand.front();
        for (int card : view.Hand)
            if (RankOf(card) > RankOf(highest))
                highest = card;
        if (!best.ToCentre || RankOf(highest) < 10)
            continue;
        ++blunders;
        const auto review = ReviewMove(view, {highest, 0, -1}, go);
        ASSERT_TRUE(review);
        EXPECT_EQ(review->Best, best);
        EXPECT_GT(review->Cost, 3.0) << "seed " << seed;
        EXPECT_GT(review->Error, 0.0);
        EXPECT_LT(review->Error, review->Cost / 3) << "seed " << seed;
    }
    EXPECT_GT(blunders, 0) << "the seeds should give a seat a card to play and a high one";
}

TEST_F(ReviewGame, CancellingStopsIt)
{
    Deal(4, 1, {2, 2, 2, 0});
    Advance(40);
    const CVisibleGame seen = SeeGame(*doc, kHumanSeat);
    const std::atomic<bool> stop{true};
    EXPECT_FALSE(ReviewDeal(seen, stop));

    // Set from another thread while it runs: the review gives up, at once
    // or after the move at hand, and hears of no move after.
    std::atomic<bool> cancel{false};
    std::atomic<int> heard{0};
    auto running = std::async(std::launch::async, [&] {
        return ReviewDeal(seen, cancel, [&](const CMoveReview&) {
            if (++heard == 1)
                cancel = true;
        });
    });
    EXPECT_FALSE(running.get());
    EXPECT_EQ(heard.load(), 1);
}

} // namespace
