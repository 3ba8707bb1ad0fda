/*
 * Checks what a single move does to a CZelDoc, through PlayCard and, for a move made again,
 * through ReplayMove. A test lays out a position with MidDeal first, then Top, Hand and NextDraw,
 * makes the move and reads back the piles, the suit in play, the move number and the seat.
 * PlayCard's second argument sends the card face up to the centre (1) or face down to the mover's
 * own pile (0). The questions object answers the suit chooser and can run a callback while it is
 * open; the events object keeps a text log in which order matters. The human is seat 3.
 */
#include "tests/engine/EngineTable.h"

#include <algorithm>

namespace {

using PlayCard = EngineTable;

struct LegalityCase {
    const char* top; // "" for an empty centre
    // Held apart from the top card because a named suit outlives the card that named it: with 9C
    // on top and hearts in play, 2H is legal and 2C is not.
    int suitInPlay;
    int trumpJ;
    const char* card;
    bool legal;
    // True when the card matches by rank or is a J under the J rule. Matching the suit as well
    // does not take the right away: 8C on 8D with clubs in play still names.
    bool namesSuit;
};
// Found by GoogleTest through the argument's namespace, so a failing case is printed in words
// instead of raw bytes.
inline void PrintTo(const LegalityCase& c, std::ostream* os) { *os << c.card << " on " << (*c.top ? c.top : "nothing") << " J rule " << c.trumpJ; }


class Legality : public EngineTable, public ::testing::WithParamInterface<LegalityCase> {};

} // namespace

TEST_P(Legality, FollowsSuitRankAndTheJRule)
{
    const LegalityCase& c = GetParam();
    app.Opt.TrumpJ = c.trumpJ;
    MidDeal(kHumanSeat, 2);
    // An empty string skips Top and leaves the centre without a card, the position of a deal's
    // first move.
    if (*c.top)
        Top(c.top, c.suitInPlay);
    const CCard& card = *Card(c.card);
    EXPECT_EQ(Doc().IsLegalPlay(card), c.legal);
    EXPECT_EQ(Doc().CanNameSuit(card), c.namesSuit);
}

// The three JS rows on hearts separate the two reasons a J may be played: on 4H it needs the J
// rule, while on JH it matches by rank and names a suit even with the rule off.
INSTANTIATE_TEST_SUITE_P(
    Rules, Legality,
    ::testing::Values(LegalityCase{"", SUIT_NONE, 1, "JD", true, false}, // first card: anything, names nothing
                      LegalityCase{"9C", SUIT_CLUBS, 1, "2C", true, false},
                      LegalityCase{"7C", SUIT_CLUBS, 1, "7H", true, true},
                      LegalityCase{"8D", SUIT_CLUBS, 1, "8C", true, true}, // suit and rank at once
                      LegalityCase{"9C", SUIT_HEARTS, 1, "2H", true, false}, // the suit in play, not the top's
                      LegalityCase{"9C", SUIT_HEARTS, 1, "2C", false, false},
                      LegalityCase{"4H", SUIT_HEARTS, 1, "JS", true, true},
                      LegalityCase{"4H", SUIT_HEARTS, 0, "JS", false, false}, // without the rule a J is plain
                      LegalityCase{"JH", SUIT_HEARTS, 0, "JS", true, true},
                      LegalityCase{"4S", SUIT_SPADES, 0, "JS", true, false}));

// 2H matches neither the clubs in play nor the rank of 9C, so the move is refused before any pile,
// counter or seat changes.
TEST_F(PlayCard, IllegalFaceUpPlayBeepsAndChangesNothingButHints)
{
    CZelDoc& d = Doc();
    MidDeal(kHumanSeat, 5);
    Top("9C", SUIT_CLUBS);
    Hand(kHumanSeat, "2H 3H 4D 5S 6S");
    // The mark sits on a card other than the one played, which shows that a refused move clears
    // hints across the hand and not just on the clicked card.
    Card("4D")->Hint = HINT_PLAY;
    const auto hand = Numbers(d.Human().Hand);
    const int deck = d.Deck.GetCount();

    d.PlayCard(Card("2H"), 1);
    // The whole log is compared, so a stray moving, sorted or turn event would fail here too.
    ASSERT_EQ(events.log, (std::vector<std::string>{"illegal 3 2H"}));
    EXPECT_EQ(Numbers(d.Human().Hand), hand);
    EXPECT_EQ(d.Centre.GetCount(), 1);
    EXPECT_EQ(d.Deck.GetCount(), deck);
    EXPECT_EQ(d.CurSuit, SUIT_CLUBS);
    EXPECT_EQ(d.MoveNo, 5u);
    EXPECT_EQ(d.CurSeat, kHumanSeat);
    EXPECT_EQ(Card("4D")->Hint, HINT_NONE);
}

struct HumanPlayCase {
    const char* top;
    int suitInPlay;
    const char* card;
    unsigned moveNo;
    // Set even where no question is expected. In those rows it differs from suitAfter, so an
    // answer used by mistake would show.
    int answer;
    bool asked;
    // The chosen answer when the player is asked, otherwise the suit of the card played.
    int suitAfter;
};
inline void PrintTo(const HumanPlayCase& c, std::ostream* os) { *os << c.card << " on " << (*c.top ? c.top : "nothing") << " move " << c.moveNo; }


class HumanPlay : public EngineTable, public ::testing::WithParamInterface<HumanPlayCase> {};

// The position is read at one of two moments. On move 52 the scores are shown from inside PlayCard
// and the state is read there; on other moves it is read after PlayCard returns.
TEST_P(HumanPlay, SuitChooserOnlyWhenTheCardNamesASuitBeforeTheLastMove)
{
    const HumanPlayCase& c = GetParam();
    CZelDoc& d = Doc();
    MidDeal(kHumanSeat, c.moveNo);
    if (*c.top)
        Top(c.top, c.suitInPlay);
    Hand(kHumanSeat, c.card);
    // On the last move no cards are left elsewhere, so the deck is emptied and seat 0 gets
    // nothing. Earlier on, seat 0 is the next to move and holds a card.
    if (c.moveNo == 52)
        EmptyDeck();
    else
        Hand(0, "2D");
    questions.suitAnswer = c.answer;
    // The -9 here and below means "not seen yet": if a callback never runs, the comparison at the
    // end fails instead of passing by luck.
    int suitSeen = -9;
    // Runs inside PlayCard while the chooser is open, the one moment that shows whether the card
    // has already reached the centre.
    questions.onChooseSuit = [&] { suitSeen = d.Centre.TopCard()->Number; };

    // The deal's last move ends the deal: look before the next one is dealt.
    int suitAfter = -9;
    int topAfter = -9;
    auto look = [&] {
        suitAfter = d.CurSuit;
        topAfter = d.Centre.TopCard()->Number;
        EXPECT_EQ(d.Centre.TopCard()->bFaceUp, 1);
    };
    questions.onShowScores = look;
    d.PlayCard(Card(c.card), 1);
    EXPECT_EQ(questions.scoreShowings, c.moveNo == 52 ? 1 : 0);
    // No score showing means look has not run yet, and the next deal has not replaced the position
    // either.
    if (questions.scoreShowings == 0)
        look();
    EXPECT_EQ(questions.suitQuestions, c.asked ? 1 : 0);
    if (c.asked) {
        EXPECT_EQ(suitSeen, CardNo(c.card)) << "the card lies on the centre pile while the suit is chosen";
        EXPECT_EQ(events.Of("named"), (std::vector<std::string>{"named 3 " + std::to_string(c.answer)}));
    } else {
        EXPECT_EQ(events.Count("named"), 0);
    }
    EXPECT_EQ(suitAfter, c.suitAfter);
    EXPECT_EQ(topAfter, CardNo(c.card));
}

// 7H on 7C appears with three outcomes. On move 6 the answer decides, even if it is clubs, the
// suit already in play; on move 52 nobody is asked and the suit becomes hearts.
INSTANTIATE_TEST_SUITE_P(
    Cases, HumanPlay,
    ::testing::Values(HumanPlayCase{"", SUIT_NONE, "7H", 1, SUIT_SPADES, false, SUIT_HEARTS},
                      HumanPlayCase{"7C", SUIT_CLUBS, "7H", 6, SUIT_CLUBS, true, SUIT_CLUBS},
                      HumanPlayCase{"7C", SUIT_CLUBS, "7H", 6, SUIT_HEARTS, true, SUIT_HEARTS},
                      HumanPlayCase{"8D", SUIT_CLUBS, "8C", 6, SUIT_SPADES, true, SUIT_SPADES},
                      HumanPlayCase{"4H", SUIT_HEARTS, "JS", 6, SUIT_DIAMONDS, true, SUIT_DIAMONDS},
                      HumanPlayCase{"9C", SUIT_CLUBS, "5C", 6, SUIT_SPADES, false, SUIT_CLUBS},
                      HumanPlayCase{"7C", SUIT_CLUBS, "7H", 52, SUIT_SPADES, false, SUIT_HEARTS}));

// The drawn card's glide passes over the suit indicator: the suit just named
// is told before the drawn card moves.
TEST_F(PlayCard, SuitNamedIsToldBeforeTheDrawnCardMoves)
{
    CZelDoc& d = Doc();
    MidDeal(kHumanSeat, 6);
    Top("7C", SUIT_CLUBS);
    Hand(kHumanSeat, "7H 2S");
    Hand(0, "2D");
    // Fixes the card the human will draw, so the log can be compared word for word.
    NextDraw("KS");
    questions.suitAnswer = SUIT_DIAMONDS;
    // The chooser writes into the same log as the engine's events, which puts the question and the
    // moves in one order.
    questions.onChooseSuit = [&] { events.log.push_back("choose"); };
    d.PlayCard(Card("7H"), 1);
    ASSERT_EQ(d.CurSuit, SUIT_DIAMONDS);
    // "named 3 1" is seat 3 naming diamonds. The "moved" line for 7H follows the answer, so the
    // card is reported as arrived only once the suit is settled.
    const std::vector<std::string> expected{"moving 7H hand3>centre", "choose",         "named 3 1",
                                            "moved 7H hand3>centre",  "moving KS deck>hand3", "moved KS deck>hand3",
                                            "sorted 3", "turn 0 7"};
    EXPECT_EQ(events.log, expected);
}

// Follows one ordinary move from end to end: card to the centre, one card drawn, hand sorted,
// hints cleared, turn passed.
TEST_F(PlayCard, HumanMoveDrawsPassesTheTurnAndNamesTheNextSeat)
{
    app.Opt.bSort = 1;
    CZelDoc& d = Doc();
    MidDeal(kHumanSeat, 8);
    Top("9C", SUIT_CLUBS);
    Hand(kHumanSeat, "2C 5H 6S 4D 3H");
    Hand(0, "KD");
    NextDraw("KS");
    // Placed on a card that stays in the hand, since a mark on the played card would leave with
    // it.
    Card("6S")->Hint = HINT_DISCARD;
    clock.now = 123456;

    d.PlayCard(Card("2C"), 1);
    EXPECT_EQ(d.Centre.TopCard()->Number, CardNo("2C"));
    EXPECT_EQ(d.CurSuit, SUIT_CLUBS);
    const CCardPile& hand = d.Human().Hand;
    // Sorting puts spades first, then hearts, diamonds and clubs, high to low within a suit: KS
    // 6S, 5H 3H, 4D. The drawn KS therefore moves from the end to the front.
    EXPECT_EQ(Numbers(hand), (std::vector<int>{CardNo("KS"), CardNo("6S"), CardNo("5H"), CardNo("3H"), CardNo("4D")}));
    for (const auto& c : hand) {
        EXPECT_EQ(c->bFaceUp, 1);
        EXPECT_EQ(c->Hint, HINT_NONE);
    }
    EXPECT_EQ(d.MoveNo, 9u);
    // The turn goes from seat 3 round to seat 0.
    EXPECT_EQ(d.CurSeat, 0);
    // The move stamps the clock's time, from which the pause before the next computer move is
    // measured.
    EXPECT_EQ(app.LastMoveTick, 123456u);
    EXPECT_EQ(events.log, (std::vector<std::string>{"moving 2C hand3>centre", "moved 2C hand3>centre", "moving KS deck>hand3",
                                                "moved KS deck>hand3", "sorted 3", "turn 0 9"}));
}

TEST_F(PlayCard, UnsortedHumanHandTakesTheDrawnCardOnTop)
{
    app.Opt.bSort = 0;
    CZelDoc& d = Doc();
    MidDeal(kHumanSeat, 8);
    Hand(kHumanSeat, "2C 5H 6S");
    Hand(0, "KD");
    NextDraw("KS");
    d.PlayCard(Card("5H"), 0);
    // The remaining cards keep their order and the drawn card is added at the end; sorting would
    // have put KS first.
    EXPECT_EQ(Numbers(d.Human().Hand), (std::vector<int>{CardNo("2C"), CardNo("6S"), CardNo("KS")}));
}

// What is recorded is the suit in play at the time, not the suit of the card put down.
TEST_F(PlayCard, FaceDownRecordsTheSuitNotFollowed)
{
    CZelDoc& d = Doc();
    MidDeal(kHumanSeat, 1);
    Hand(kHumanSeat, "2C 5H");
    Hand(0, "KD");
    // The first card of a deal may go down too; no suit was in play yet.
    d.PlayCard(Card("5H"), 0);
    EXPECT_EQ(d.MissedSuit[kHumanSeat], SUIT_NONE);

    // A second MidDeal starts afresh: the own pile holds one card below, not the 5H from the first
    // half as well.
    MidDeal(kHumanSeat, 6);
    Top("9C", SUIT_CLUBS);
    Hand(kHumanSeat, "2C 5H");
    Hand(0, "KD");
    d.PlayCard(Card("2C"), 0); // a playable card may be put down
    ASSERT_EQ(d.Human().OwnPile.GetCount(), 1);
    EXPECT_EQ(d.Human().OwnPile.TopCard()->Number, CardNo("2C"));
    EXPECT_EQ(d.Human().OwnPile.TopCard()->bFaceUp, 0);
    // Clubs is noted although 2C would have followed clubs; putting a card down counts as not
    // following, whatever the card is.
    EXPECT_EQ(d.MissedSuit[kHumanSeat], SUIT_CLUBS);
    EXPECT_EQ(d.CurSuit, SUIT_CLUBS);
    EXPECT_EQ(d.Centre.GetCount(), 1);
    EXPECT_EQ(events.Count("named"), 0);
    EXPECT_EQ(events.Count("illegal"), 0);
}

// With no card to draw, the log holds neither a deck move nor a "sorted" line, and the turn still
// passes.
TEST_F(PlayCard, EmptyDeckDrawsNothing)
{
    CZelDoc& d = Doc();
    MidDeal(kHumanSeat, 40);
    Hand(kHumanSeat, "2C 5H");
    Hand(0, "KD");
    EmptyDeck();
    d.PlayCard(Card("5H"), 0);
    EXPECT_EQ(d.Human().Hand.GetCount(), 1);
    EXPECT_EQ(events.log, (std::vector<std::string>{"moving 5H hand3>own3", "moved 5H hand3>own3", "turn 0 41"}));
    EXPECT_EQ(d.CurSeat, 0);
}

TEST_F(PlayCard, OverflowingOwnPileIsLaidOutTighter)
{
    CZelDoc& d = Doc();
    MidDeal(kHumanSeat, 30);
    CPlayer& human = d.Human();
    // The seat is 120 pixels high and a card 96, which leaves 24 for the steps. Nine cards at step
    // 3 need 8 * 3 = 24 and just fit; a tenth would need 27, so the step drops to 2 and takes 18.
    human.SetArea({357, 510, 597, 630});
    for (const char* c : {"AC", "2C", "3C", "4C", "5C", "6C", "7C", "8C"})
        MoveCard(c, human.OwnPile);
    Hand(kHumanSeat, "9C TC");
    Hand(0, "KD");

    d.PlayCard(Card("9C"), 0); // the ninth ends exactly at the seat's bottom
    EXPECT_EQ(human.OwnPile.Step(), (CPoint{0, 3}));
    EXPECT_EQ(events.Count("tightened"), 0);

    // The first move passed the turn to seat 0; without this the second PlayCard would not be the
    // human's.
    d.CurSeat = kHumanSeat;
    d.PlayCard(Card("TC"), 0);
    EXPECT_EQ(human.OwnPile.Step(), (CPoint{0, 2}));
    EXPECT_EQ(events.Of("tightened"), (std::vector<std::string>{"tightened 3"}));
    EXPECT_LE(human.OwnPile.GetPileRect(false).bottom, human.Area.bottom);
}

// A null card asks for advice instead of making a move: at most one card gets marked, and the
// piles, move number and seat stay as they were.
TEST_F(PlayCard, NoCardShowsTheAdvisorsHintAndPlaysNothing)
{
    CZelDoc& d = Doc();
    MidDeal(kHumanSeat, 6);
    Top("9C", SUIT_CLUBS);
    Hand(kHumanSeat, "2C 5H 6S 4D 3H");
    Hand(0, "KD");

    app.Opt.Advise = 0;
    d.PlayCard(nullptr, 1);
    for (const auto& c : d.Human().Hand)
        EXPECT_EQ(c->Hint, HINT_NONE);

    app.Opt.Advise = 1;
    d.PlayCard(nullptr, 1);
    // Showing a hint changes nothing the advisor judges by, so asking again here should give the
    // same move as the mark on the card.
    const CMove advice = d.ChooseMove();
    const CCard* advised = d.MoverCard(advice);
    const int toCentre = advice.ToCentre;
    ASSERT_NE(advised, nullptr);
    // Walks the whole hand, so it checks both that the advised card has the right kind of mark and
    // that the others have none.
    const auto onlyAdvisedMarked = [&] {
        for (const auto& c : d.Human().Hand)
            EXPECT_EQ(c->Hint, c.get() == advised ? (toCentre ? HINT_PLAY : HINT_DISCARD) : HINT_NONE);
    };
    onlyAdvisedMarked();
    EXPECT_EQ(d.Human().Hand.GetCount(), 5);
    EXPECT_EQ(d.MoveNo, 6u);
    EXPECT_EQ(d.CurSeat, kHumanSeat);

    // A mark from other advice (a kept match taken up by an advisor that
    // judges otherwise) gives way: one card carries a mark at most.
    CCard* other = d.Human().Hand.At(d.Human().Hand.At(0) == advised ? 1 : 0);
    // The stray mark goes on a card that is not the advised one; otherwise the next request could
    // not be seen to remove it.
    other->Hint = HINT_PLAY;
    d.PlayCard(nullptr, 1);
    onlyAdvisedMarked();
}

TEST_F(PlayCard, ClickWhileTheSuitChooserIsOpenDoesNothing)
{
    CZelDoc& d = Doc();
    MidDeal(kHumanSeat, 6);
    Top("7C", SUIT_CLUBS);
    Hand(kHumanSeat, "7H 5H 6S 4D 3H");
    Hand(0, "KD");
    NextDraw("QS");
    // Three calls made from within the outer PlayCard: a card put down, a card played and a
    // request for advice. While the outer move is in its step they must all return without effect.
    questions.onChooseSuit = [&] {
        d.PlayCard(Card("5H"), 0);
        d.PlayCard(Card("6S"), 1);
        d.PlayCard(nullptr, 1);
    };
    d.PlayCard(Card("7H"), 1);

    EXPECT_EQ(questions.suitQuestions, 1);
    EXPECT_TRUE(d.Human().OwnPile.IsEmpty());
    EXPECT_EQ(d.Centre.GetCount(), 2);
    // Five cards, less 7H, plus the one drawn. A nested move getting through would upset this
    // count, the move number or the piles.
    EXPECT_EQ(d.Human().Hand.GetCount(), 5);
    EXPECT_EQ(d.MoveNo, 7u);
    EXPECT_EQ(d.CurSeat, 0);
    for (const auto& c : d.Human().Hand)
        EXPECT_EQ(c->Hint, HINT_NONE);

    // Once the step is over the game takes moves again.
    questions.onChooseSuit = nullptr;
    // The seat is set back by hand, so the 5H below is again the human's move and shows that the
    // block ended with the step.
    d.CurSeat = kHumanSeat;
    d.PlayCard(Card("5H"), 0);
    EXPECT_EQ(d.Human().OwnPile.GetCount(), 1);
}

TEST_F(PlayCard, CardsOutsideTheMoversHandAndMovesOutsideADealAreIgnored)
{
    CZelDoc& d = Doc();
    MidDeal(kHumanSeat, 6);
    Hand(kHumanSeat, "7H 5H");
    Hand(0, "KD");
    // KD belongs to seat 0 while the human is to move, so it stays where it is.
    d.PlayCard(Card("KD"), 0);
    d.PlayCard(Card("QS"), 1); // still in the deck
    EXPECT_EQ(d.Seat(0).Hand.GetCount(), 1);
    EXPECT_EQ(d.MoveNo, 6u);

    // With no deal running, even a card from the mover's own hand is left alone.
    app.bPlaying = 0;
    d.PlayCard(Card("7H"), 1);
    EXPECT_EQ(d.Human().Hand.GetCount(), 2);
    EXPECT_EQ(d.MoveNo, 6u);
}

// The computer seats play at the beginner's level here, whose choices in
// these positions are forced.
TEST_F(PlayCard, ComputerChangingTheSuitBeepsExceptOnTheFirstMove)
{
    // Switched off to show that the option governs the human's hand only.
    app.Opt.bSort = 0;
    CZelDoc& d = Doc();
    MidDeal(0, 6);
    Top("7H", SUIT_HEARTS);
    Hand(0, "7S KC QC 2D 3D"); // clubs strongest; only the 7 is legal
    Hand(1, "KH");
    NextDraw("2S");
    // Planted so that naming clubs has something to clear.
    d.MissedSuit[0] = SUIT_CLUBS;
    d.PlayCard(Card("QS"), 0); // the card argument is ignored for a computer

    EXPECT_EQ(d.Centre.TopCard()->Number, CardNo("7S"));
    EXPECT_EQ(d.CurSuit, SUIT_CLUBS);
    EXPECT_EQ(d.MissedSuit[0], SUIT_NONE) << "naming the missed suit clears it";
    // Seat 0 naming suit 0, clubs. The computer picks the suit itself, so the chooser is not
    // opened.
    EXPECT_EQ(events.Of("named"), (std::vector<std::string>{"named 0 0"}));
    EXPECT_EQ(questions.suitQuestions, 0);
    // The drawn card lies face down and the hand is sorted whatever bSort says.
    const CCardPile& hand = d.Seat(0).Hand;
    EXPECT_EQ(Numbers(hand), (std::vector<int>{CardNo("2S"), CardNo("3D"), CardNo("2D"), CardNo("KC"), CardNo("QC")}));
    for (const auto& c : hand)
        EXPECT_EQ(c->bFaceUp, 0);

    // The "named" line of the first half would otherwise be counted in the check at the end.
    events.log.clear();
    MidDeal(0, 1);
    Hand(0, "7S KC QC 2D 3D");
    Hand(1, "KH");
    d.PlayCard(nullptr, 1);
    // The test leaves open which card the computer leads and only requires that its suit comes
    // into play.
    EXPECT_EQ(d.CurSuit, d.Centre.TopCard()->Suit());
    EXPECT_EQ(events.Count("named"), 0) << "the first card sets the suit";
}

// A move made again after the program ended during it: the computer's card
// and suit are the ones given, not chosen anew; the human is asked for the
// suit as in any move. A move that is not the seat to move's does nothing.
TEST_F(PlayCard, AMoveMadeAgainIsCarriedOutAsGiven)
{
    CZelDoc& d = Doc();
    MidDeal(0, 5);
    Top("7C", SUIT_CLUBS);
    Hand(0, "2C 7H 9S KD QD");
    Hand(1, "2S 3S 4S 5S 6S");
    Hand(2, "2D 3D 4D 5D 6D");
    Hand(kHumanSeat, "7D 2H 3H 4H 5H");
    const int deck = d.Deck.GetCount();
    // The fields are seat, card number, to the centre or not, and suit named. This move fails
    // because seat 0 is to move; the next has the right seat, but 7C lies on the centre and not in
    // the hand.
    d.ReplayMove({1, Card("7H")->Number, 1, SUIT_SPADES});
    d.ReplayMove({0, Card("7C")->Number, 1, SUIT_SPADES});
    EXPECT_EQ(d.MoveNo, 5u) << "a move of another seat or card was made";

    d.ReplayMove({0, Card("7H")->Number, 1, SUIT_SPADES});
    EXPECT_EQ(d.Centre.TopCard()->Number, Card("7H")->Number);
    EXPECT_EQ(d.CurSuit, SUIT_SPADES);
    EXPECT_EQ(d.MoveNo, 6u);
    EXPECT_EQ(d.Deck.GetCount(), deck - 1);
    EXPECT_FALSE(d.MoveInStep()) << "the move under way outlived its step";

    d.CurSeat = kHumanSeat;
    questions.suitAnswer = SUIT_DIAMONDS;
    // Keeps the first reading only, since the callback fires again when the drawn card moves.
    std::optional<CStepMove> underWay;
    events.onCardMoving = [&](const CCard&, const CCardPile&, const CCardPile&) {
        if (!underWay)
            underWay = d.MoveInStep();
    };
    d.ReplayMove({kHumanSeat, Card("7D")->Number, 1, SUIT_NONE});
    EXPECT_EQ(d.CurSuit, SUIT_DIAMONDS) << "the human was not asked";
    // The suit is still SUIT_NONE when the card sets off, because the question comes after that;
    // diamonds shows up only in CurSuit.
    EXPECT_EQ(underWay, (CStepMove{kHumanSeat, Card("7D")->Number, 1, SUIT_NONE}));
}

// The suit chooser hears the suit the advisor named with the card, when
// that very card is played face up while the advice is on; otherwise none.
TEST_F(PlayCard, TheSuitQuestionCarriesTheAdvisorsSuitForItsOwnCardOnly)
{
    struct Case {
        const char* what;
        bool adviseOn;
        bool playTheAdvisedCard;
        bool advised;
    };
    for (const Case c : {Case{"the advised card", true, true, true}, Case{"another card", true, false, false},
                         Case{"advice switched off", false, true, false}}) {
        SCOPED_TRACE(c.what);
        CZelDoc& d = Doc();
        MidDeal(kHumanSeat, 5);
        Top("7C", SUIT_CLUBS);
        Hand(0, "2S 3S 4S 5S 6S");
        Hand(1, "2D 3D 4D 5D 6D");
        Hand(2, "2H 3H 4H 5H 6H");
        app.Opt.TrumpJ = 1;
        // The three 7s match 7C by rank and the two Js come under the J rule, so whichever card
        // the advisor picks, the chooser opens.
        Hand(kHumanSeat, "7H 7D 7S JC JH"); // every card names the suit
        app.Opt.Advise = 1;
        d.PlayCard(nullptr, 1); // the hint
        const CMove move = d.ChooseMove();
        CCard* advice = d.MoverCard(move);
        const int toCentre = move.ToCentre;
        const int suit = move.NamedSuit;
        ASSERT_TRUE(advice && toCentre && d.CanNameSuit(*advice)) << "the advisor did not play a card that names";
        ASSERT_EQ(advice->Hint, HINT_PLAY);
        // Switched off only after the hint was given, which shows that earlier advice is not
        // passed on once the option is off.
        if (!c.adviseOn)
            d.ToggleHint();
        // For "another card" the loop ends on the last 7 that is not the advised card. At most one
        // of the three can be advised, so there is always one to take.
        CCard* played = advice;
        for (const char* other : {"7H", "7D", "7S"})
            if (!c.playTheAdvisedCard && Card(other) != advice)
                played = Card(other);
        // Overwrites the value left by the previous case, so a question that is never put cannot
        // pass on an old answer.
        questions.lastAdvisedSuit = -2;
        questions.suitAnswer = SUIT_HEARTS;
        d.PlayCard(played, 1);
        EXPECT_EQ(questions.lastAdvisedSuit, c.advised ? suit : SUIT_NONE);
    }
}
