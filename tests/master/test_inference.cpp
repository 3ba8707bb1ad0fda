// Reading the play: the hidden cards the master samples must follow what the
// levels' moves this deal have shown, from what its seat may see alone.

#include "players/master/Inference.h"
#include "players/master/Master.h"
#include "players/master/Sampler.h"
#include "players/master/VisibleGame.h"

#include "tests/master/LevelsDeal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace {

std::vector<int> Numbers(const CCardPile& pile)
{
    std::vector<int> numbers;
    for (const auto& c : pile)
        numbers.push_back(c->Number);
    return numbers;
}

// The deal's true course, as the document dealt and drew it.
CDealCourse TrueCourse(const CZelDoc& doc)
{
    CDealCourse course;
    std::vector<CDraw> drawn;
    for (int i = 0; i < kSeatCount; ++i) {
        for (const CDraw& d : doc.Seat(i).Draws)
            if (d.MoveNo == 0)
                course.Hands[static_cast<size_t>(i)].push_back(d.Card);
            else
                drawn.push_back(d);
        course.PutDown[static_cast<size_t>(i)] = Numbers(doc.Seat(i).OwnPile);
    }
    std::sort(drawn.begin(), drawn.end(), [](const CDraw& a, const CDraw& b) { return a.MoveNo > b.MoveNo; });
    course.Deck = Numbers(doc.Deck);
    for (const CDraw& d : drawn)
        course.Deck.push_back(d.Card);
    return course;
}

class PlayReading : public ::testing::Test, protected CLevelsDeal {
protected:
    CGameEvents events; // nothing here listens

    void Deal(uint32_t seed, int trumpJ, std::array<int, 4> skills, int leftActive = 1)
    {
        MakeDoc(events, nullptr, seed, trumpJ, skills, leftActive);
        StartDeal();
    }

    // The view of the seat to move, as a master sees it.
    CVisibleGame MasterView() const
    {
        CVisibleGame view = SeeGame(*doc, doc->CurSeat);
        view.Seats[static_cast<size_t>(doc->CurSeat)].Skill = 3;
        return view;
    }
};

// The course the table really took agrees with every move of every level:
// the replay rebuilds each past table as the levels saw it (hands sorted,
// the next draw, the missed suits, the suit in play), at every stage.
TEST_F(PlayReading, TheTrueCourseAgreesWithEveryMove)
{
    int read = 0;
    int swayed = 0;
    for (uint32_t seed = 1; seed <= 16; ++seed) {
        for (int moves : {1, 9, 30, 38, 51}) {
            Deal(seed, static_cast<int>(seed % 2), {static_cast<int>(seed % 3), 2, 1, 0}, seed % 4 ? 1 : 0);
            Advance(moves);
            const CVisibleGame view = MasterView();
            const CPlayReader reader(view, CDealSampler(view).Unseen());
            CDealCourse course = TrueCourse(*doc);
            EXPECT_EQ(reader.Disagreements(course), 0) << "seed " << seed << " after " << moves << " moves";
            read += reader.HasEvidence() ? 1 : 0;
            // The across seat dealt the deck's first draw in place of a card
            // of its own: its level would often have played otherwise, or
            // the table could not have gone as it went.
            std::swap(course.Hands[1].front(), course.Deck.back());
            swayed += reader.Disagreements(course) != 0 ? 1 : 0;
        }
    }
    EXPECT_GT(read, 70);
    EXPECT_GT(swayed, 30);
}

// A match taken up after a restart knows the table's history but not the
// seat's own draws: the master reads the play without them, so the same
// position is played alike.
TEST_F(PlayReading, AMatchTakenUpWithoutTheSeatsOwnDrawsIsReadAlike)
{
    for (uint32_t seed = 3; seed <= 6; ++seed) {
        for (int moves : {6, 21, 40}) {
            Deal(seed, 1, {2, 1, 0, 2});
            Advance(moves);
            const CVisibleGame view = MasterView();
            ASSERT_TRUE(CDealSampler(view).Reader().HasEvidence());
            CVisibleGame forgotten = view;
            forgotten.MyDraws.clear();
            EXPECT_EQ(ChooseMasterMove(forgotten), ChooseMasterMove(view)) << "seed " << seed << " after " << moves;
        }
    }
}

constexpr int Card(int suit, int rank) { return suit * 13 + rank - 1; }

// Two seats: the across seat, 入門, led 9♥ with the J rule off, and the
// master moves next. 入門 leads its highest card, the highest suit's on
// equal ranks, so none of the four cards it kept was above a 9 or the 9♠;
// only the card it drew may be.
CVisibleGame BeginnerLedNine()
{
    CVisibleGame view;
    view.Me = 3;
    view.MoveNo = 2;
    view.DealNo = 1;
    view.CurSuit = 2;
    view.TrumpJ = 0;
    view.DeckCount = kCardCount - 2 * kHandSize - 1;
    view.Hand = {Card(0, 2), Card(0, 3), Card(1, 4), Card(1, 5), Card(3, 6)};
    view.Centre = {Card(2, 9)};
    view.History = {{1, 1, 1, SUIT_NONE, Card(2, 9)}};
    view.Seats[1] = {1, 1, kBeginnerSkill, kHandSize, 0, {}};
    view.Seats[3] = {1, 1, 3, kHandSize, 0, {}};
    return view;
}

int AboveTheNine(const std::vector<int>& hand)
{
    return static_cast<int>(std::count_if(hand.begin(), hand.end(), [](int n) {
        return RankOf(n) > 9 || n == Card(3, 9);
    }));
}

TEST(PlayReadingFixture, ALeadOfANineLeavesAtMostTheDrawnCardAboveIt)
{
    const CVisibleGame view = BeginnerLedNine();
    const CDealSampler sampler(view);
    ASSERT_TRUE(sampler.Reader().HasEvidence());
    int unread = 0;
    for (int sample = 0; sample < 2 * kMasterSamples; ++sample) {
        std::mt19937_64 rng(static_cast<uint64_t>(sample));
        const CSampledDeal deal = sampler.Sample(sample, rng);
        EXPECT_EQ(sampler.Disagreements(sample), 0) << "sample " << sample;
        ASSERT_EQ(deal.Hands[1].size(), size_t{kHandSize});
        EXPECT_LE(AboveTheNine(deal.Hands[1]), 1) << "sample " << sample;
        unread += AboveTheNine(sampler.Draw(rng).Hands[1]) > 1 ? 1 : 0;
    }
    // Unread, most deals would give it two such cards or more.
    EXPECT_GT(unread, kMasterSamples);
}

} // namespace
