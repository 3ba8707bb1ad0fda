// The master level: it must choose from what its seat may see alone, always
// legally, and play the same whatever the number of threads.

#include "players/master/Endgame.h"
#include "players/master/Master.h"
#include "players/master/MasterLevel.h"
#include "players/master/Playout.h"
#include "players/master/VisibleGame.h"

#include "tests/master/LevelsDeal.h"
#include "tests/support/HiddenCards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

namespace {

struct Choice {
    int card = -1;
    int toCentre = -1;
    int namedSuit = -9;
    bool operator==(const Choice&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Choice& c)
{
    return os << "{card " << c.card << ", toCentre " << c.toCentre << ", suit " << c.namedSuit << "}";
}

// A deal in progress with four computer seats, advanced by the levels' own
// moves through the game step.
class MasterGame : public ::testing::Test, protected CLevelsDeal {
protected:
    CGameEvents events; // nothing here listens
    // Handed to every document dealt; a test may replace or remove it.
    std::optional<CMasterLevel> master{std::in_place};

    void Deal(uint32_t seed, int trumpJ, std::array<int, 4> skills, int leftActive = 1)
    {
        MakeDoc(events, master ? &*master : nullptr, seed, trumpJ, skills, leftActive);
        StartDeal();
    }

    Choice Choose()
    {
        const CMove move = doc->ChooseMove();
        if (move.IsNone())
            return {};
        return {move.Card, move.ToCentre, move.NamedSuit};
    }

    // Deals every card the mover cannot see again, at random, into the same
    // places: the other hands, the deck and the other seats' face-down piles.
    void ShuffleHiddenCards(uint32_t seed) { ::ShuffleHiddenCards(*doc, doc->CurSeat, seed); }
};

std::vector<int> Numbers(const CCardPile& pile)
{
    std::vector<int> numbers;
    for (const auto& c : pile)
        numbers.push_back(c->Number);
    return numbers;
}

// The playout's move does to the table what the game step does to a
// computer seat's: deals of the first three levels, played on from
// positions of every stage with the true hidden cards, end alike on the
// game's document and on a playout table, seat by seat.
TEST_F(MasterGame, APlayoutEndsAsTheGameStepsEnd)
{
    master.reset();
    CPlayoutTable table;
    for (uint32_t seed = 41; seed <= 52; ++seed) {
        for (int moves : {0, 5, 18, 37, 51}) {
            Deal(seed, static_cast<int>(seed % 2), {static_cast<int>(seed % 3), 2, 1, 0}, seed % 4 ? 1 : 0);
            Advance(moves);
            const std::string where = "seed " + std::to_string(seed) + " after " + std::to_string(moves) + " moves";
            doc->Seat(doc->CurSeat).Skill = kExpertSkill; // as the playout plays the searching seat
            const CVisibleGame view = SeeGame(*doc, doc->CurSeat);
            CSampledDeal truth;
            for (int i = 0; i < kSeatCount; ++i) {
                truth.Hands[static_cast<size_t>(i)] = Numbers(doc->Seat(i).Hand);
                truth.Piles[static_cast<size_t>(i)] = Numbers(doc->Seat(i).OwnPile);
            }
            truth.Deck = Numbers(doc->Deck);
            const std::array<int, kSeatCount> penalty = table.PlayOut(view, doc->MissedSuit, truth, doc->ChooseMove());

            while (doc->MoveNo < kLastMove)
                doc->PlayCard(nullptr, 1);
            const CGameTable& end = table.Table();
            ASSERT_EQ(end.MoveNo, doc->MoveNo) << where;
            EXPECT_EQ(end.CurSeat, doc->CurSeat) << where;
            EXPECT_EQ(end.CurSuit, doc->CurSuit) << where;
            EXPECT_EQ(end.MissedSuit, doc->MissedSuit) << where;
            const CMove last = doc->ChooseMove();
            for (int i = 0; i < kSeatCount; ++i) {
                EXPECT_EQ(Numbers(end.Seat(i).Hand), Numbers(doc->Seat(i).Hand)) << where << ", seat " << i;
                int expected = doc->Seat(i).OwnPile.SumRanks(SUIT_NONE, 0);
                expected += i == doc->CurSeat && !last.ToCentre ? RankOf(last.Card) : 0;
                EXPECT_EQ(penalty[static_cast<size_t>(i)], doc->Seat(i).bActive ? expected : 0) << where << ", seat " << i;
            }
        }
    }
}

TEST_F(MasterGame, HiddenCardsDoNotChangeTheChoice)
{
    auto chooseAt = [&](int skill) {
        doc->Seat(doc->CurSeat).Skill = skill;
        return Choose();
    };
    int expertSwayed = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        for (int moves : {0, 7, 19, 33, 46}) {
            Deal(seed, static_cast<int>(seed % 2), {2, 1, 0, 2}, seed % 3 ? 1 : 0);
            Advance(moves);
            const Choice master = chooseAt(3);
            const Choice expert = chooseAt(2);
            for (uint32_t world = 1; world <= 3; ++world) {
                ShuffleHiddenCards(seed * 100 + world);
                EXPECT_EQ(chooseAt(3), master) << "seed " << seed << " after " << moves << " moves, world " << world;
                expertSwayed += chooseAt(2) == expert ? 0 : 1;
            }
        }
    }
    // 名人 reads the other hands and the deck: that it plays otherwise in
    // some of these worlds shows that they really differ.
    EXPECT_GT(expertSwayed, 0);
}

// Near the deal's end the master searches its own later moves on each
// sampled deal. 名人's line is among those searched, so no move may stand
// worse there than when the master plays on as 名人 would; some stand better.
TEST_F(MasterGame, TheSearchToTheEndStandsNoWorseThanPlayingOnAsTheExpert)
{
    master.reset();
    CPlayoutTable table;
    int searched = 0;
    int better = 0;
    for (uint32_t seed = 61; seed <= 72; ++seed) {
        // The deck runs out after 32 moves with four seats, 37 with three.
        for (int moves : {38, 41, 44, 47}) {
            Deal(seed, static_cast<int>(seed % 2), {2, 1, 0, 2}, seed % 4 ? 1 : 0);
            Advance(moves);
            const CVisibleGame view = SeeGame(*doc, doc->CurSeat);
            if (!SearchesToTheEnd(view))
                continue;
            ++searched;
            const CDealSampler sampler(view);
            const std::vector<CMove> choices = MasterCandidates(view);
            std::mt19937_64 rng(seed);
            for (int sample = 0; sample < 4; ++sample) {
                const CSampledDeal deal = sampler.Sample(sample, rng);
                std::vector<int64_t> best(choices.size(), 0);
                AddBestStandings(view, sampler.MissedSuits(), deal, choices, best);
                for (size_t m = 0; m < choices.size(); ++m) {
                    const int64_t played =
                        MasterStanding(view, table.PlayOut(view, sampler.MissedSuits(), deal, choices[m]));
                    EXPECT_LE(best[m], played) << "seed " << seed << " after " << moves << " moves, move " << m;
                    better += best[m] < played ? 1 : 0;
                }
            }
        }
    }
    EXPECT_GT(searched, 24);
    EXPECT_GT(better, 0);
}

// Whole deals with masters at two seats: every choice is a card of the hand,
// legal when played face up, naming a suit it may name.
TEST_F(MasterGame, EveryChoiceIsLegal)
{
    for (uint32_t seed = 11; seed <= 14; ++seed) {
        Deal(seed, static_cast<int>(seed % 2), {3, 2, 1, 3}, seed % 2 ? 1 : 0);
        while (app.bPlaying) {
            const CPlayer& mover = doc->Seat(doc->CurSeat);
            const CMove move = doc->ChooseMove();
            CCard* card = doc->MoverCard(move);
            const int toCentre = move.ToCentre;
            const int namedSuit = move.NamedSuit;
            ASSERT_NE(card, nullptr);
            ASSERT_TRUE(mover.Hand.Contains(card));
            ASSERT_TRUE(toCentre == 0 || toCentre == 1);
            if (toCentre) {
                ASSERT_TRUE(doc->IsLegalPlay(*card)) << card->Number;
                ASSERT_TRUE(namedSuit >= 0 && namedSuit <= 3);
                if (!doc->CanNameSuit(*card)) {
                    EXPECT_EQ(namedSuit, card->Suit());
                }
            } else {
                EXPECT_EQ(namedSuit, SUIT_NONE);
            }
            doc->PlayCard(nullptr, 1);
        }
    }
}

TEST_F(MasterGame, ThreadsDoNotChangeTheChoice)
{
    std::vector<Choice> alone;
    std::vector<Choice> shared;
    for (int threads : {1, 4}) {
        master.reset();
        master.emplace(threads);
        auto& out = threads == 1 ? alone : shared;
        for (uint32_t seed = 21; seed <= 23; ++seed) {
            Deal(seed, 1, {2, 2, 2, 2});
            for (int moves : {3, 15, 28}) {
                Advance(moves);
                doc->Seat(doc->CurSeat).Skill = 3;
                out.push_back(Choose());
                doc->Seat(doc->CurSeat).Skill = 2;
            }
        }
    }
    EXPECT_EQ(alone, shared);
}

// Skill 3 is the search level's while the document has one, and 名人's once
// it is taken back; the positions are ones where the two levels differ.
TEST_F(MasterGame, SkillThreeIsTheSearchLevelsWhileTheDocumentHasIt)
{
    int differ = 0;
    for (uint32_t seed = 31; seed <= 36; ++seed) {
        for (int moves : {2, 12, 25, 40}) {
            master.emplace();
            Deal(seed, static_cast<int>(seed % 2), {2, 2, 2, 2});
            Advance(moves);
            doc->Seat(doc->CurSeat).Skill = 3;
            const CMove search = ChooseMasterMove(SeeGame(*doc, doc->CurSeat));
            const Choice searched{search.Card, search.ToCentre, search.NamedSuit};
            EXPECT_EQ(Choose(), searched) << "seed " << seed << " after " << moves << " moves";

            doc->SetSearchLevel(nullptr);
            master.reset();
            const Choice unaided = Choose();
            doc->Seat(doc->CurSeat).Skill = 2;
            EXPECT_EQ(unaided, Choose()) << "seed " << seed << " after " << moves << " moves";
            differ += unaided == searched ? 0 : 1;
        }
    }
    EXPECT_GT(differ, 0);
}

// The table's record of the deal: a card put down is seen only as a card.
TEST_F(MasterGame, TheHistoryKeepsFaceDownCardsHidden)
{
    Deal(5, 1, {2, 2, 2, 2});
    Advance(52);
    ASSERT_EQ(app.bPlaying, 0);
    // The deal ended and the next was dealt: its record starts empty.
    EXPECT_TRUE(doc->History.empty());

    Deal(5, 1, {2, 2, 2, 2});
    int faceDown = 0;
    for (unsigned move = 1; move <= 30; ++move) {
        const int seat = doc->CurSeat;
        const int suit = doc->CurSuit;
        doc->PlayCard(nullptr, 1);
        ASSERT_EQ(doc->History.size(), move);
        const CMoveRecord& r = doc->History.back();
        EXPECT_EQ(r.Seat, seat);
        EXPECT_EQ(r.MoveNo, move);
        EXPECT_EQ(r.SuitBefore, suit);
        if (r.FaceUp) {
            EXPECT_EQ(r.Card, doc->Centre.TopCard()->Number);
        } else {
            EXPECT_EQ(r.Card, -1);
            ++faceDown;
        }
    }
    EXPECT_GT(faceDown, 0) << "the seed should give a face-down move";
}

// A seat remembers the cards it was dealt and drew, at which move, and
// the view of one seat holds its own draws only: every card of its hand is
// among them, and none that another seat drew.
TEST_F(MasterGame, ASeatSeesItsOwnDrawsOnly)
{
    Deal(9, 1, {2, 1, 0, 2});
    for (unsigned move = 1; move <= 40 && app.bPlaying; ++move) {
        const int mover = doc->CurSeat;
        const int deck = doc->Deck.GetCount();
        doc->PlayCard(nullptr, 1);
        const CVisibleGame view = SeeGame(*doc, mover);
        ASSERT_FALSE(view.MyDraws.empty());
        if (deck > 0) {
            EXPECT_EQ(view.MyDraws.back().MoveNo, move);
            EXPECT_EQ(view.MyDraws.back().Card, doc->Seat(mover).Draws.back().Card);
        }
        for (int card : view.Hand)
            EXPECT_TRUE(std::any_of(view.MyDraws.begin(), view.MyDraws.end(),
                                    [card](const CDraw& d) { return d.Card == card; }))
                << "card " << card << " came from nowhere";
        for (int other = 0; other < kSeatCount; ++other) {
            if (other == mover)
                continue;
            for (const CDraw& d : doc->Seat(other).Draws) {
                EXPECT_TRUE(std::none_of(view.MyDraws.begin(), view.MyDraws.end(),
                                         [&](const CDraw& mine) { return mine.Card == d.Card; }));
            }
        }
    }
    const size_t dealt = std::count_if(doc->Seat(kHumanSeat).Draws.begin(), doc->Seat(kHumanSeat).Draws.end(),
                                       [](const CDraw& d) { return d.MoveNo == 0; });
    EXPECT_EQ(dealt, static_cast<size_t>(kHandSize));
}

} // namespace
