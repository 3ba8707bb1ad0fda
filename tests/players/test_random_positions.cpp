// Whole deals from seeded shuffles, advanced by a mix of the levels' own
// moves and random legal ones; at every turn each level must give a card of
// the hand, and a face-up card must be legal and name a suit it may name.

#include "tests/players/Position.h"

#include <tuple>

namespace {

class RandomDeal {
public:
    RandomDeal(CZelDoc& doc, uint32_t seed) : m_doc(doc)
    {
        m_rng.Seed(seed);
        m_doc.App().Opt.TrumpJ = static_cast<int>(seed % 2);
        m_doc.Seat(0).bActive = Draw(3) != 0;
        m_doc.Seat(2).bActive = Draw(3) != 0;
        m_sortHuman = Draw(2) != 0;
        m_doc.Deck.Shuffle(m_rng);
        for (int seat = 0; seat < kSeatCount; ++seat)
            for (int i = 0; i < 5 && m_doc.Seat(seat).bActive; ++i)
                DrawCard(seat);
        m_doc.CurSeat = m_doc.NextSeat(Draw(kSeatCount), kActiveSeatsOnly);
        m_doc.CurSuit = SUIT_NONE;
        m_doc.MissedSuit.fill(SUIT_NONE);
    }

    bool Over() const { return m_doc.Seat(m_doc.CurSeat).Hand.IsEmpty(); }

    // No document here is given a search level, so 達人 must play exactly as
    // 名人 does.
    void CheckEveryLevel()
    {
        CPlayer& mover = m_doc.Seat(m_doc.CurSeat);
        std::tuple<CCard*, int, int> expert;
        for (int skill = kBeginnerSkill; skill <= kMasterSkill; ++skill) {
            mover.Skill = skill;
            const CMove move = m_doc.ChooseMove();
            CCard* card = m_doc.MoverCard(move);
            const int toCentre = move.ToCentre;
            const int namedSuit = move.NamedSuit;
            if (skill == kExpertSkill)
                expert = {card, toCentre, namedSuit};
            if (skill == kMasterSkill) {
                EXPECT_EQ(std::make_tuple(card, toCentre, namedSuit), expert) << Where(skill);
            }
            ASSERT_NE(card, nullptr) << Where(skill);
            ASSERT_TRUE(mover.Hand.Contains(card)) << Where(skill);
            ASSERT_TRUE(toCentre == 0 || toCentre == 1) << Where(skill);
            if (toCentre == 0) {
                EXPECT_EQ(namedSuit, SUIT_NONE) << Where(skill);
                continue;
            }
            ASSERT_TRUE(m_doc.IsLegalPlay(*card)) << CardName(card) << Where(skill);
            ASSERT_TRUE(namedSuit >= 0 && namedSuit <= 3) << Where(skill);
            if (!m_doc.CanNameSuit(*card)) {
                EXPECT_EQ(namedSuit, card->Suit()) << CardName(card) << Where(skill);
            }
        }
    }

    // Mostly a level's own move, sometimes any card with a random face.
    void Advance()
    {
        CPlayer& mover = m_doc.Seat(m_doc.CurSeat);
        int toCentre = 0;
        int namedSuit = SUIT_NONE;
        CCard* card = nullptr;
        if (Draw(10) < 7) {
            mover.Skill = Draw(3);
            const CMove move = m_doc.ChooseMove();
            card = m_doc.MoverCard(move);
            toCentre = move.ToCentre;
            namedSuit = move.NamedSuit;
        } else {
            card = mover.Hand.At(Draw(mover.Hand.GetCount()));
            toCentre = m_doc.IsLegalPlay(*card) && Draw(2) ? 1 : 0;
            namedSuit = Draw(4);
        }
        Apply(card, toCentre, namedSuit);
    }

private:
    int Draw(int n) { return m_rng.Next() % n; }

    std::string Where(int skill) const
    {
        return " skill " + std::to_string(skill) + " seat " + std::to_string(m_doc.CurSeat) + " move " +
               std::to_string(m_moves) + " J rule " + std::to_string(m_doc.App().Opt.TrumpJ);
    }

    void DrawCard(int seat)
    {
        if (m_doc.Deck.IsEmpty())
            return;
        CCardPile& hand = m_doc.Seat(seat).Hand;
        hand.AddCard(m_doc.Deck.TakeTop());
        if (seat != kHumanSeat || m_sortHuman)
            hand.SortCards();
    }

    void Apply(CCard* card, int toCentre, int namedSuit)
    {
        const int seat = m_doc.CurSeat;
        const bool names = m_doc.CanNameSuit(*card);
        auto taken = m_doc.Seat(seat).Hand.RemoveCard(card);
        if (toCentre) {
            m_doc.CurSuit = names ? namedSuit : card->Suit();
            m_doc.Centre.AddCard(std::move(taken));
            if (m_doc.MissedSuit[static_cast<size_t>(seat)] == m_doc.CurSuit)
                m_doc.MissedSuit[static_cast<size_t>(seat)] = SUIT_NONE;
        } else {
            m_doc.Seat(seat).OwnPile.AddCard(std::move(taken));
            m_doc.MissedSuit[static_cast<size_t>(seat)] = m_doc.CurSuit;
        }
        DrawCard(seat);
        m_doc.CurSeat = m_doc.NextSeat(seat, kActiveSeatsOnly);
        ++m_moves;
    }

    CZelDoc& m_doc;
    CRandom m_rng;
    bool m_sortHuman = true;
    int m_moves = 0;
};

TEST_F(Position, EveryLevelChoosesALegalCardOfTheHand)
{
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        CZelDoc deal(app, store, events, questions, clock, seed);
        RandomDeal game(deal, seed);
        while (!game.Over() && !HasFatalFailure()) {
            game.CheckEveryLevel();
            game.Advance();
        }
        ASSERT_FALSE(HasFatalFailure()) << "seed " << seed;
        int played = deal.Centre.GetCount();
        for (const CPlayer& p : deal.Seats)
            played += p.OwnPile.GetCount();
        EXPECT_EQ(played, kCardCount) << "seed " << seed;
    }
}

} // namespace

namespace {

// No deal gives a leader J's alone (five cards, four J's), but should one
// lead, every level still plays a card: the first.
TEST_F(Position, LeadWithJacksAloneStillPlaysACard)
{
    Hand(0, "JS JD");
    for (int skill = 0; skill < 3; ++skill)
        EXPECT_EQ(Choose(0, skill), Up("JS", SUIT_SPADES)) << skill;
}

// The game step stops on no move: no card, nothing named.
TEST_F(Position, EmptyHandGivesNoMove)
{
    Top("5C", SUIT_CLUBS);
    for (int skill = 0; skill < 3; ++skill)
        EXPECT_EQ(Choose(0, skill), (Move{"none", 0, SUIT_NONE})) << skill;
}

// A mover that does not take part (only hand-edited settings could make
// one) must not send the expert's walk round the table for ever.
TEST_F(Position, ExpertWalkEndsForMoverSittingOut)
{
    EmptyDeck();
    Top("5C", SUIT_CLUBS);
    Hand(kHumanSeat, "5H 9D 3S 2S");
    SitOut(kHumanSeat);
    EXPECT_EQ(Choose(kHumanSeat, 2).card, "5H");
}

} // namespace
