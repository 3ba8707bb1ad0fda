#include "engine/MatchSnapshot.h"

#include "tests/engine/EngineTable.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
#include <random>
#include <sstream>
// GCC 12 with the sanitizers warns about the standard library's own regex
// code.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <regex>

namespace {

struct Snapshot : EngineTable {
    // A deal in play part-way: every kind of pile holds cards, the human's
    // hand may carry a hint.
    std::string MidDealText(int moves = 23)
    {
        CZelDoc& d = Doc();
        d.NewGame();
        d.StartDeal();
        for (int i = 0; i < moves; ++i)
            PlayNextMove();
        return SnapshotText(TakeSnapshot(d, 4242));
    }

    // The first position of real play, dealt or in play, that has what a
    // case needs; deals are played from the start until one turns up.
    std::optional<CMatchSnapshot> Find(const std::function<bool(const CMatchSnapshot&)>& has)
    {
        CZelDoc& d = Doc();
        for (int deal = 0; deal < 100; ++deal) {
            app.DealNo = 1;
            d.NewGame();
            if (has(TakeSnapshot(d, 1)))
                return TakeSnapshot(d, 1);
            d.StartDeal();
            while (app.bPlaying) {
                const CMatchSnapshot s = TakeSnapshot(d, 1);
                if (has(s))
                    return s;
                PlayNextMove();
            }
        }
        return std::nullopt;
    }
};

// What a position shows of its last moves.
bool LastMoveFaceUp(const CMatchSnapshot& s) { return !s.moves.empty() && s.moves.back().card >= 0; }
bool LastMovePutDown(const CMatchSnapshot& s) { return !s.moves.empty() && s.moves.back().card < 0; }
bool TopIsJack(const CMatchSnapshot& s) { return !s.centre.empty() && RankOf(s.centre.back().number) == kJackRank; }
// The top card matches the rank of the card under it, or is a J under the
// J rule: it could have named any suit.
bool TopCouldName(const CMatchSnapshot& s)
{
    const size_t n = s.centre.size();
    return n >= 2 && (RankOf(s.centre[n - 1].number) == RankOf(s.centre[n - 2].number) || (s.trumpJ && TopIsJack(s)));
}
int OtherSuit(int suit) { return (suit + 1) % 4; }

// The last move a seat made that put a card down; none when it has not.
const CMatchSnapshot::Move* LastPutDown(const CMatchSnapshot& s, int seat)
{
    for (auto m = s.moves.rbegin(); m != s.moves.rend(); ++m)
        if (m->seat == seat && m->card < 0)
            return &*m;
    return nullptr;
}

// A position that play never produces, made from one it does: refused with
// its reason.
struct Unreachable {
    const char* what;
    int trumpJ;
    std::function<bool(const CMatchSnapshot&)> has; // what the position to change needs
    std::function<void(CMatchSnapshot&)> change;
    const char* reason; // a part of the error
};

const Unreachable kUnreachable[] = {
    {"a seat drew a card that lies in the deck", 1,
     [](const CMatchSnapshot& s) { return s.playing && !s.deck.empty() && s.seats[kHumanSeat].draws.size() > 5; },
     [](CMatchSnapshot& s) { s.seats[kHumanSeat].draws.back().Card = s.deck.back().number; },
     "seat 3's draws are not what its moves leave"},
    {"a seat drew after another seat's move", 1,
     [](const CMatchSnapshot& s) { return s.playing && s.seats[0].draws.size() > 5 && s.seats[0].active; },
     [](CMatchSnapshot& s) { s.seats[0].draws.back().MoveNo += 1; }, "seat 0's draws are not what its moves leave"},
    {"a seat kept no draw of its last move", 1,
     [](const CMatchSnapshot& s) { return s.playing && s.seats[2].draws.size() > 5 && s.seats[2].active; },
     [](CMatchSnapshot& s) { s.seats[2].draws.pop_back(); }, "seat 2's draws are not what its moves leave"},
    {"the deal's first card names a suit", 1,
     [](const CMatchSnapshot& s) { return s.centre.size() == 1 && LastMoveFaceUp(s); },
     [](CMatchSnapshot& s) { s.curSuit = OtherSuit(s.curSuit); }, "cannot name the suit in play after it"},
    {"a card of another rank names a suit", 1,
     [](const CMatchSnapshot& s) { return s.centre.size() >= 2 && LastMoveFaceUp(s) && !TopCouldName(s); },
     [](CMatchSnapshot& s) { s.curSuit = OtherSuit(s.curSuit); }, "cannot name the suit in play after it"},
    {"a J names a suit without the J rule", 0,
     [](const CMatchSnapshot& s) { return LastMoveFaceUp(s) && TopIsJack(s) && !TopCouldName(s); },
     [](CMatchSnapshot& s) { s.curSuit = OtherSuit(s.curSuit); }, "cannot name the suit in play after it"},
    {"a card put down changes the suit in play", 1,
     [](const CMatchSnapshot& s) { return !s.centre.empty() && LastMovePutDown(s); },
     [](CMatchSnapshot& s) { s.curSuit = OtherSuit(s.curSuit); }, "puts a card down and changes the suit in play"},
    {"a later move's suit before that the deal's first card did not leave", 1,
     [](const CMatchSnapshot& s) { return s.moves.size() >= 2 && s.moves[0].card >= 0; },
     [](CMatchSnapshot& s) { s.moves[1].suitBefore = OtherSuit(s.moves[1].suitBefore); },
     "move 1 plays a card that cannot name the suit in play after it"},
    {"a card played that follows neither suit nor rank", 1,
     [](const CMatchSnapshot& s) { return s.centre.size() >= 2 && LastMoveFaceUp(s) && !TopCouldName(s); },
     // The top card becomes one of another suit and rank, no J, from the deck
     // or a hand: still one pack, the moves still the centre's.
     [](CMatchSnapshot& s) {
         CMatchSnapshot::Card& top = s.centre.back();
         const CMatchSnapshot::Card& under = s.centre[s.centre.size() - 2];
         std::vector<CMatchSnapshot::Pile*> piles{&s.deck};
         for (auto& seat : s.seats)
             piles.push_back(&seat.hand);
         for (CMatchSnapshot::Pile* pile : piles)
             for (CMatchSnapshot::Card& c : *pile)
                 if (SuitOf(c.number) != s.moves.back().suitBefore && RankOf(c.number) != RankOf(under.number) &&
                     RankOf(c.number) != kJackRank) {
                     std::swap(c.number, top.number);
                     s.moves.back().card = top.number;
                     return;
                 }
     },
     "plays a card the rules do not allow"},
    {"a missed suit for a seat that put nothing down", 1,
     [](const CMatchSnapshot& s) { return s.curSuit != SUIT_NONE && s.seats[1].ownPile.empty(); },
     [](CMatchSnapshot& s) { s.missedSuit[1] = s.curSuit; }, "seat 1's missed suit"},
    {"a missed suit that was not in play when the seat put a card down", 1,
     [](const CMatchSnapshot& s) { return s.missedSuit[kHumanSeat] != SUIT_NONE; },
     [](CMatchSnapshot& s) { s.missedSuit[kHumanSeat] = OtherSuit(s.missedSuit[kHumanSeat]); }, "seat 3's missed suit"},
    {"a computer's missed suit kept after it named that suit itself", 1,
     [](const CMatchSnapshot& s) {
         return LastPutDown(s, 0) && LastPutDown(s, 0)->suitBefore != SUIT_NONE && s.missedSuit[0] == SUIT_NONE;
     },
     [](CMatchSnapshot& s) { s.missedSuit[0] = LastPutDown(s, 0)->suitBefore; }, "seat 0's missed suit"},
    {"two advisor marks in play", 1,
     [](const CMatchSnapshot& s) { return s.playing && s.seats[kHumanSeat].hand.size() >= 2; },
     [](CMatchSnapshot& s) {
         s.seats[kHumanSeat].hand[0].hint = HINT_PLAY;
         s.seats[kHumanSeat].hand[1].hint = HINT_DISCARD;
     },
     "more than one card carries the advisor's mark"},
    {"two advisor marks between deals", 1, [](const CMatchSnapshot& s) { return !s.playing; },
     [](CMatchSnapshot& s) {
         s.seats[kHumanSeat].hand[3].hint = HINT_PLAY;
         s.seats[kHumanSeat].hand[4].hint = HINT_PLAY;
     },
     "more than one card carries the advisor's mark"},
};

// One change to a good text per case: each must be refused, whether by the
// reading or by the check against the table.
struct Damage {
    const char* what;
    std::function<std::string(std::string)> apply;
};

std::string Replace(std::string text, const std::string& pattern, const std::string& with)
{
    return std::regex_replace(text, std::regex(pattern), with, std::regex_constants::format_first_only);
}

// The words of the moves line after its count, by triples of seat, suit
// before and card, changed by edit.
std::string EditMoves(std::string text, const std::function<void(std::vector<std::string>&)>& edit)
{
    const size_t at = text.find("\nmoves ");
    const size_t end = text.find('\n', at + 1);
    std::istringstream in(text.substr(at + 7, end - at - 7));
    std::vector<std::string> words;
    for (std::string w; in >> w;)
        words.push_back(w);
    edit(words);
    std::string line = "moves";
    for (const std::string& w : words)
        line += " " + w;
    return text.replace(at + 1, end - at - 1, line);
}

// The index of the first move's card that is (faceUp) or is not a card played.
size_t FirstCard(const std::vector<std::string>& words, bool faceUp)
{
    for (size_t i = 3; i < words.size(); i += 3)
        if ((words[i] != "-1") == faceUp)
            return i;
    return 0;
}

const Damage kDamages[] = {
    {"empty", [](std::string) { return std::string(); }},
    {"another version", [](std::string t) { return Replace(t, "^zelvine-match 1", "zelvine-match 2"); }},
    {"cut short", [](std::string t) { return t.substr(0, t.size() / 2); }},
    {"no last line break", [](std::string t) { return t.substr(0, t.size() - 1); }},
    {"junk appended", [](std::string t) { return t + "hello\n"; }},
    {"junk in place of a line", [](std::string t) { return Replace(t, "random [0-9]+", "random soon"); }},
    {"lines swapped", [](std::string t) { return Replace(t, "(random [0-9]+\n)(rules [0-9 ]+\n)", "$2$1"); }},
    {"carriage returns", [](std::string t) { return Replace(t, "\nrules", "\r\nrules"); }},
    {"two spaces", [](std::string t) { return Replace(t, "rules ", "rules  "); }},
    {"a leading zero", [](std::string t) { return Replace(t, "random ", "random 0"); }},
    {"a negative state", [](std::string t) { return Replace(t, "random ", "random -"); }},
    {"match 0, which is no match", [](std::string t) { return Replace(t, "\nmatch [0-9]+", "\nmatch 0"); }},
    {"a state past 32 bits", [](std::string t) { return Replace(t, "random [0-9]+", "random 4294967296"); }},
    {"a card twice", [](std::string t) { return Replace(t, "(deck [0-9]+ )([0-9]+)d ([0-9]+)d", "$1$2d $2d"); }},
    {"a card missing", [](std::string t) { return Replace(t, "(deck )([0-9]+) ([0-9]+d )", "$1$2 "); }},
    {"a card beyond the pack", [](std::string t) { return Replace(t, "(deck [0-9]+ )[0-9]+d", "${1}52d"); }},
    {"a count that is not the cards'", [](std::string t) { return Replace(t, "deck ([0-9]+)", "deck 1$1"); }},
    {"deal 13", [](std::string t) { return Replace(t, "deal [0-9]+", "deal 13"); }},
    {"deal 0", [](std::string t) { return Replace(t, "deal [0-9]+", "deal 0"); }},
    {"seat 4 to move", [](std::string t) { return Replace(t, "(deal [0-9]+ 1) [0-9]", "$1 4"); }},
    {"suit 4", [](std::string t) { return Replace(t, "(deal [0-9]+ 1 [0-9] [0-9]+) [-0-9]+", "$1 4"); }},
    {"a move number the piles do not show",
     [](std::string t) { return Replace(t, "(deal [0-9]+ 1 [0-9]) [0-9]+", "$1 40"); }},
    {"not in play, cards played", [](std::string t) { return Replace(t, "(deal [0-9]+) 1", "$1 0"); }},
    {"a score of a deal not played", [](std::string t) { return Replace(t, "(seat 0 [01] [0-9]+) 0", "$1 7"); }},
    {"a missed suit of 9", [](std::string t) { return Replace(t, "missed [-0-9]+", "missed 9"); }},
    {"another level", [](std::string t) { return Replace(t, "seat 0 1 0", "seat 0 1 3"); }},
    {"a seat sitting out with cards", [](std::string t) { return Replace(t, "seat 0 1", "seat 0 0"); }},
    {"other rules", [](std::string t) { return Replace(t, "rules 0 1", "rules 0 0"); }},
    {"a deck card face up", [](std::string t) { return Replace(t, "(deck [0-9]+ [0-9]+)d", "$1u"); }},
    {"a hint on a computer's card", [](std::string t) { return Replace(t, "(hand 0 [0-9]+ [0-9]+d)", "$1p"); }},
    {"seats out of order", [](std::string t) { return Replace(t, "hand 1", "hand 2"); }},
    {"more after the end", [](std::string t) { return t + "end\n"; }},
    {"a move fewer than counted", [](std::string t) { return EditMoves(t, [](auto& w) { w.resize(w.size() - 3); }); }},
    {"a move fewer", [](std::string t) {
         return EditMoves(t, [](auto& w) {
             w.resize(w.size() - 3);
             w[0] = std::to_string(std::stoi(w[0]) - 1);
         });
     }},
    {"a move out of turn", [](std::string t) {
         return EditMoves(t, [](auto& w) { w[1] = std::to_string((std::stoi(w[1]) + 1) % 4); });
     }},
    {"a seat beyond the table", [](std::string t) { return EditMoves(t, [](auto& w) { w[1] = "4"; }); }},
    {"a suit in play before the first card", [](std::string t) { return EditMoves(t, [](auto& w) { w[2] = "0"; }); }},
    {"a card played face up that is not the centre's", [](std::string t) {
         return EditMoves(t, [](auto& w) {
             const size_t i = FirstCard(w, true);
             w[i] = std::to_string((std::stoi(w[i]) + 1) % 52);
         });
     }},
    {"a card put down shown as played", [](std::string t) {
         return EditMoves(t, [](auto& w) { w[FirstCard(w, false)] = "0"; });
     }},
};

} // namespace

TEST_F(Snapshot, ReadsBackAsWrittenAndFitsItsTable)
{
    const std::string text = MidDealText();
    std::string error;
    const auto read = ParseSnapshot(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, TakeSnapshot(Doc(), 4242));
    EXPECT_EQ(SnapshotText(*read), text);
    EXPECT_TRUE(SnapshotFits(*read, Doc(), error)) << error;
}

TEST_F(Snapshot, EveryDamageIsRefusedAndChangesNothing)
{
    const std::string good = MidDealText();
    // Cards played and put down both, so that every case of the moves bites.
    EditMoves(good, [](auto& w) {
        EXPECT_NE(FirstCard(w, true), 0u);
        EXPECT_NE(FirstCard(w, false), 0u);
    });
    for (const Damage& damage : kDamages) {
        const std::string bad = damage.apply(good);
        ASSERT_NE(bad, good) << damage.what << ": the case changes nothing";
        std::string error;
        const auto read = ParseSnapshot(bad, error);
        if (!read)
            continue;
        EXPECT_FALSE(SnapshotFits(*read, Doc(), error)) << damage.what;
        const CMatchSnapshot before = TakeSnapshot(Doc(), 4242);
        EXPECT_FALSE(Doc().RestoreMatch(*read)) << damage.what;
        EXPECT_EQ(TakeSnapshot(Doc(), 4242), before) << damage.what << ": the table changed";
    }
}

// Into a document of its own: the same cards in the same places, told to
// the listeners as a deal laid out at once whose turn begins where it
// stood, the pause starting afresh.
TEST_F(Snapshot, TakenUpInAFreshDocumentLaysTheTableOutAsItWas)
{
    app.DealNo = 4;
    const std::string text = MidDealText(9);
    const CZelDoc& d = Doc();
    std::vector<CPoint> places;
    for (const auto& c : d.Seat(kHumanSeat).Hand)
        places.push_back(c->Pos);

    CAppState app2;
    app2.Opt.AnimationSpeed = 0;
    CFakeEvents events2;
    CFakeQuestions questions2;
    CFakeClock clock2;
    clock2.now = 90000;
    CZelDoc fresh(app2, store, events2, questions2, clock2, 99);
    fresh.LayoutTable(954, 640);
    std::string error;
    const auto read = ParseSnapshot(text, error);
    ASSERT_TRUE(read) << error;
    ASSERT_TRUE(fresh.RestoreMatch(*read));
    EXPECT_EQ(TakeSnapshot(fresh, 4242), *read);
    const std::vector<std::string> told{"dealing 4", "dealt", "turn " + std::to_string(d.CurSeat) + " 10"};
    EXPECT_EQ(events2.log, told);
    EXPECT_EQ(app2.LastMoveTick, 90000u);
    EXPECT_EQ(app2.bPlaying, 1);
    std::vector<CPoint> now;
    for (const auto& c : fresh.Seat(kHumanSeat).Hand)
        now.push_back(c->Pos);
    EXPECT_EQ(now, places);
}

// Each seat's draws come back with the match; a match kept before they
// were is taken up all the same, with none.
TEST_F(Snapshot, TheDrawsComeBackAndAMatchKeptWithoutThemStillFits)
{
    const std::string text = MidDealText(17);
    const CZelDoc& d = Doc();
    std::string error;
    const auto read = ParseSnapshot(text, error);
    ASSERT_TRUE(read) << error;
    CAppState app2;
    CFakeEvents events2;
    CFakeQuestions questions2;
    CZelDoc fresh(app2, store, events2, questions2, clock, 3);
    ASSERT_TRUE(fresh.RestoreMatch(*read));
    for (int i = 0; i < kSeatCount; ++i) {
        EXPECT_GE(d.Seat(i).Draws.size(), static_cast<size_t>(kHandSize));
        EXPECT_EQ(fresh.Seat(i).Draws, d.Seat(i).Draws) << "seat " << i;
    }

    const std::string older = std::regex_replace(text, std::regex("draws [^\n]*\n"), "");
    ASSERT_NE(older, text);
    const auto old = ParseSnapshot(older, error);
    ASSERT_TRUE(old) << error;
    CZelDoc fresh2(app2, store, events2, questions2, clock, 3);
    ASSERT_TRUE(fresh2.RestoreMatch(*old));
    EXPECT_TRUE(fresh2.Seat(kHumanSeat).Draws.empty());
}

// Between deals: dealt and waiting for Start, no turn begun.
TEST_F(Snapshot, ADealWaitingForStartWaitsAgain)
{
    Doc().NewGame();
    const CMatchSnapshot s = TakeSnapshot(Doc(), 1);
    std::string error;
    ASSERT_TRUE(SnapshotFits(s, Doc(), error)) << error;
    CAppState app2;
    CFakeEvents events2;
    CFakeQuestions questions2;
    CZelDoc fresh(app2, store, events2, questions2, clock, 3);
    ASSERT_TRUE(fresh.RestoreMatch(s));
    EXPECT_EQ(app2.bPlaying, 0);
    const std::vector<std::string> told{"dealing 1", "dealt"};
    EXPECT_EQ(events2.log, told);
}

// The move under way when the program ended reads back with the position
// before it; one the position does not allow is refused.
TEST_F(Snapshot, TheMoveUnderWayIsKeptAndChecked)
{
    MidDealText();
    CZelDoc& d = Doc();
    CMatchSnapshot s = TakeSnapshot(d, 4242);
    const CPlayer& mover = d.Seat(d.CurSeat);
    const bool human = !mover.bComputer;
    const int inHand = mover.Hand.At(0)->Number;
    s.stepMove = CStepMove{d.CurSeat, inHand, 0, SUIT_NONE};
    std::string error;
    const auto read = ParseSnapshot(SnapshotText(s), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, s);
    EXPECT_TRUE(SnapshotFits(*read, d, error)) << error;

    const int elsewhere = d.Centre.TopCard()->Number;
    int illegal = -1;
    for (const auto& c : mover.Hand)
        if (!d.IsLegalPlay(*c))
            illegal = c->Number;
    struct Case {
        const char* what;
        CStepMove move;
    };
    std::vector<Case> cases = {
        {"another seat's", {(d.CurSeat + 1) % kSeatCount, inHand, 0, SUIT_NONE}},
        {"a card not in the hand", {d.CurSeat, elsewhere, 0, SUIT_NONE}},
        {"neither face up nor down", {d.CurSeat, inHand, 2, SUIT_NONE}},
        {"a suit with a card put down", {d.CurSeat, inHand, 0, SUIT_HEARTS}},
        {"a suit out of range", {d.CurSeat, inHand, 1, 4}},
    };
    if (human)
        cases.push_back({"a suit the human was not yet asked for", {d.CurSeat, inHand, 1, SUIT_HEARTS}});
    if (illegal >= 0)
        cases.push_back({"a card the rules do not allow face up", {d.CurSeat, illegal, 1, SUIT_NONE}});
    for (const Case& c : cases) {
        s.stepMove = c.move;
        EXPECT_FALSE(SnapshotFits(s, d, error)) << c.what;
    }
    s.stepMove = CStepMove{d.CurSeat, inHand, 0, SUIT_NONE};
    s.playing = 0;
    EXPECT_FALSE(SnapshotFits(s, d, error)) << "a move under way between deals";
}

TEST_F(Snapshot, PositionsPlayNeverProducesAreRefusedWithTheirReason)
{
    for (const Unreachable& c : kUnreachable) {
        app.Opt.TrumpJ = c.trumpJ;
        const std::optional<CMatchSnapshot> found = Find(c.has);
        ASSERT_TRUE(found) << c.what << ": no such position in the deals played";
        std::string error;
        ASSERT_TRUE(SnapshotFits(*found, Doc(), error)) << c.what << ": " << error;
        CMatchSnapshot changed = *found;
        c.change(changed);
        ASSERT_NE(changed, *found) << c.what << ": the case changes nothing";
        EXPECT_FALSE(SnapshotFits(changed, Doc(), error)) << c.what;
        EXPECT_THAT(error, ::testing::HasSubstr(c.reason)) << c.what;
    }
}

namespace {

// One table of the sweep below: its rules, who sits out, the levels and the
// options, all from the number of the setting.
struct PlayedTable {
    CAppState app;
    CMemorySettings store;
    CGameEvents quiet;
    CFakeQuestions questions;
    CFakeClock clock;
    std::unique_ptr<CZelDoc> doc;
    std::string name;

    PlayedTable(int setting, std::mt19937& random)
    {
        app.Opt.AnimationSpeed = 0;
        app.Opt.TrumpJ = setting & 1;
        app.Opt.Lead = (setting >> 1) & 3;
        const int sitOut = (setting >> 3) & 3; // bit 0 the left seat, bit 1 the right
        app.Opt.bSort = (setting >> 5) & 1;
        app.Opt.Advise = (setting >> 6) & 1;
        app.Opt.bAutoStart = static_cast<int>(random() % 2);
        store.WriteInt("Players", "Active1", sitOut & 1 ? 0 : 1);
        store.WriteInt("Players", "Active3", sitOut & 2 ? 0 : 1);
        std::ostringstream levels;
        for (int seat = 1; seat <= kSeatCount; ++seat) {
            const int skill = static_cast<int>(random() % 3);
            store.WriteInt("Players", "Skill" + std::to_string(seat), skill);
            levels << skill;
        }
        questions.playAgainAnswer = true;
        doc = std::make_unique<CZelDoc>(app, store, quiet, questions, clock, static_cast<uint32_t>(setting) + 1);
        doc->LayoutTable(954, 640);
        app.DealNo = 1;
        doc->NewGame();
        name = "J rule " + std::to_string(app.Opt.TrumpJ) + ", lead " + std::to_string(app.Opt.Lead) +
               ", sitting out " + std::to_string(sitOut) + ", sort " + std::to_string(app.Opt.bSort) + ", hint " +
               std::to_string(app.Opt.Advise) + ", auto start " + std::to_string(app.Opt.bAutoStart) +
               ", levels " + levels.str();
    }

    CCard* AnyCard(const CCardPile& hand, std::mt19937& random, const std::function<bool(const CCard&)>& fits)
    {
        std::vector<CCard*> cards;
        for (const auto& c : hand)
            if (fits(*c))
                cards.push_back(c.get());
        return cards.empty() ? nullptr : cards[random() % cards.size()];
    }

    // The human as a careless player: asks for hints, switches sorting and
    // hints, clicks cards the rules refuse, puts down cards it could play and
    // names any suit; else it takes the advisor's move.
    void HumanStep(std::mt19937& random)
    {
        CZelDoc& d = *doc;
        const CCardPile& hand = d.Human().Hand;
        questions.suitAnswer = static_cast<int>(random() % 4);
        switch (random() % 8) {
        case 0:
            d.PlayCard(nullptr, 1);
            return;
        case 1:
            d.ToggleSort();
            return;
        case 2:
            d.ToggleHint();
            return;
        case 3:
            if (CCard* card = AnyCard(hand, random, [&](const CCard& c) { return !d.IsLegalPlay(c); }))
                d.PlayCard(card, 1);
            return;
        case 4:
            d.PlayCard(AnyCard(hand, random, [](const CCard&) { return true; }), 0);
            return;
        case 5:
            d.PlayCard(AnyCard(hand, random, [&](const CCard& c) { return d.IsLegalPlay(c); }), 1);
            return;
        default: {
            const CMove move = d.ChooseMove();
            d.PlayCard(d.MoverCard(move), move.ToCentre);
        }
        }
    }

    void Step(std::mt19937& random)
    {
        CZelDoc& d = *doc;
        if (!app.bPlaying)
            d.StartDeal();
        else if (d.Seat(d.CurSeat).bComputer)
            d.PlayCard(nullptr, 1);
        else
            HumanStep(random);
    }
};

// What the sweep has seen, so that it is known to reach the positions a
// strict check could wrongly refuse.
struct Seen {
    bool namedByJack = false;
    bool namedByRank = false;
    bool putDownAfterNaming = false;
    bool missedSuitCleared = false;
    bool humanMissedSuit = false;
    bool hintMark = false;
    bool betweenDeals = false;

    void Note(const CMatchSnapshot& s)
    {
        const size_t n = s.centre.size();
        const int top = n ? s.centre.back().number : -1;
        const bool topNamed = n >= 2 && s.curSuit != SuitOf(top);
        namedByJack |= topNamed && s.trumpJ && RankOf(top) == kJackRank;
        namedByRank |= topNamed && RankOf(top) == RankOf(s.centre[n - 2].number);
        putDownAfterNaming |= topNamed && !s.moves.empty() && s.moves.back().card < 0;
        for (int seat = 0; seat < kHumanSeat; ++seat)
            missedSuitCleared |= LastPutDown(s, seat) && LastPutDown(s, seat)->suitBefore != SUIT_NONE &&
                                 s.missedSuit[static_cast<size_t>(seat)] == SUIT_NONE;
        humanMissedSuit |= s.missedSuit[kHumanSeat] != SUIT_NONE;
        for (const auto& c : s.seats[kHumanSeat].hand)
            hintMark |= c.hint != HINT_NONE;
        betweenDeals |= !s.playing && s.dealNo > 1;
    }
};

} // namespace

// Every position of a whole match and the next match's first deal, after
// every step and between deals, at every setting of the J rule, the lead
// rule, who sits out, sorting and hints: each one fits its table and reads
// back from its text, so that no match real play leaves is ever thrown away.
TEST(SnapshotOfPlay, EveryPositionPlayReachesFits)
{
    std::mt19937 random(20240611);
    Seen seen;
    for (int setting = 0; setting < 128; ++setting) {
        PlayedTable t(setting, random);
        for (;;) {
            const CMatchSnapshot s = TakeSnapshot(*t.doc, 77);
            std::string error;
            ASSERT_TRUE(SnapshotFits(s, *t.doc, error))
                << t.name << ", deal " << s.dealNo << ", move " << s.moveNo << ": " << error;
            const auto read = ParseSnapshot(SnapshotText(s), error);
            ASSERT_TRUE(read && *read == s) << t.name << ": " << error;
            seen.Note(s);
            // The match is over and the next one dealt.
            if (t.questions.playAgainQuestions > 0)
                break;
            t.Step(random);
        }
    }
    EXPECT_TRUE(seen.namedByJack);
    EXPECT_TRUE(seen.namedByRank);
    EXPECT_TRUE(seen.putDownAfterNaming);
    EXPECT_TRUE(seen.missedSuitCleared);
    EXPECT_TRUE(seen.humanMissedSuit);
    EXPECT_TRUE(seen.hintMark);
    EXPECT_TRUE(seen.betweenDeals);
}
