/*
 * Checks how a game document loads its seats from a settings store, picks the next or a random
 * seat, and saves itself. Each test may write keys under "Players" first, then builds a document,
 * which reads them as it is constructed. Its destructor writes values back to the same store, so
 * tests of saving end the document's scope before they look. Stored keys count seats from 1,
 * Seat() from 0: "Skill1" belongs to Seat(0).
 */
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "tests/support/FakeGame.h"

#include <gtest/gtest.h>

namespace {

struct DocFixture : ::testing::Test {
    CAppState app;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;

    // The caller's document must be destroyed before the fixture, because its destructor still
    // writes to store.
    std::unique_ptr<CZelDoc> MakeDoc(uint32_t seed = 1)
    {
        return std::make_unique<CZelDoc>(app, store, events, questions, clock, seed);
    }
};

} // namespace

TEST_F(DocFixture, DefaultSeatsWithEmptyStore)
{
    auto doc = MakeDoc();
    const char* names[] = {"あや", "かずこ", "さゆり", "わたし"};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(doc->Seat(i).Name, names[i]);
        EXPECT_EQ(doc->Seat(i).SeatNo, i + 1);
        EXPECT_EQ(doc->Seat(i).bActive, 1);
        EXPECT_EQ(doc->Seat(i).Skill, 0);
        EXPECT_EQ(doc->Seat(i).bComputer, i < 3 ? 1 : 0);
    }
    EXPECT_EQ(doc->ActiveCount(), 4);
    EXPECT_EQ(doc->Deck.GetCount(), 52);
}

TEST_F(DocFixture, StoredSkillOutOfRangeReadsAsExpert)
{
    const std::pair<int, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 2}, {5, 2}, {-1, 2}, {-4, 2}};
    for (const auto& [stored, read] : cases) {
        // Written anew on each pass, since the previous document saved its own skill under this
        // key when it was destroyed.
        store.WriteInt("Players", "Skill1", stored);
        auto doc = MakeDoc();
        EXPECT_EQ(doc->Seat(0).Skill, read) << stored;
    }
}

TEST_F(DocFixture, AMasterIsWrittenBackAsThree)
{
    {
        auto doc = MakeDoc();
        doc->Seat(0).Skill = 3;
        doc->Seat(3).Skill = 3;
    }
    // The fallback -5 is no skill, so a key that was never written fails here.
    EXPECT_EQ(store.ReadInt("Players", "Skill1", -5), 3);
    EXPECT_EQ(store.ReadInt("Players", "Skill4", -5), 3);
    EXPECT_EQ(MakeDoc()->Seat(3).Skill, 3);
}

TEST_F(DocFixture, TurnOrderSkipsSeatsThatSitOut)
{
    store.WriteInt("Players", "Active1", 0);
    auto doc = MakeDoc();
    EXPECT_EQ(doc->NextSeat(1, kActiveSeatsOnly), 2);
    EXPECT_EQ(doc->NextSeat(2, kActiveSeatsOnly), 3);
    // After 3 the order wraps to 0, which sits out, so 1 follows.
    EXPECT_EQ(doc->NextSeat(3, kActiveSeatsOnly), 1);
    EXPECT_EQ(doc->NextSeat(3, kAnySeat), 0);
    for (int i = 0; i < 50; ++i)
        EXPECT_NE(doc->RandomSeat(kActiveSeatsOnly), 0);
}

TEST_F(DocFixture, NoSeatTakingPartNeverHangs)
{
    for (int n = 1; n <= 4; ++n)
        store.WriteInt("Players", "Active" + std::to_string(n), 0);
    auto doc = MakeDoc();
    EXPECT_EQ(doc->ActiveCount(), 0);
    // With nobody active the search gives the plain neighbour: 3 wraps to 0, and 1 gives 2.
    EXPECT_EQ(doc->NextSeat(3, kActiveSeatsOnly), 0);
    EXPECT_EQ(doc->NextSeat(1, kActiveSeatsOnly), 2);
    const int r = doc->RandomSeat(kActiveSeatsOnly);
    EXPECT_GE(r, 0);
    EXPECT_LT(r, 4);
}

TEST_F(DocFixture, DestroyingTheDocumentSavesNamesSkillsAndTwoActiveFlags)
{
    {
        auto doc = MakeDoc();
        doc->Seat(2).Name = "ゆき";
        doc->Seat(3).Skill = 2;
        doc->Seat(2).bActive = 0;
    }
    for (int n = 1; n <= 4; ++n) {
        EXPECT_TRUE(store.Has("Players", "Player" + std::to_string(n)));
        EXPECT_TRUE(store.Has("Players", "Skill" + std::to_string(n)));
    }
    EXPECT_TRUE(store.Has("Players", "Active1"));
    EXPECT_TRUE(store.Has("Players", "Active3"));
    // The store began empty, so a key found here could only have come from the document.
    EXPECT_FALSE(store.Has("Players", "Active2"));
    EXPECT_FALSE(store.Has("Players", "Active4"));
    EXPECT_EQ(store.ReadText("Players", "Player3", ""), "ゆき");
    EXPECT_EQ(store.ReadInt("Players", "Skill4", -5), 2);
    EXPECT_EQ(store.ReadInt("Players", "Active3", -5), 0);
}

TEST_F(DocFixture, ClearScoresZeroesEveryEntry)
{
    auto doc = MakeDoc();
    doc->Seat(1).DealScore[11] = 7;
    doc->ClearScores();
    for (int i = 0; i < 4; ++i)
        for (unsigned v : doc->Seat(i).DealScore)
            EXPECT_EQ(v, 0u);
}
