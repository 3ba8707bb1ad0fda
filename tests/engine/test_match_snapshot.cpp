#include "engine/MatchSnapshot.h"

#include "tests/engine/EngineTable.h"

#include <gmock/gmock.h>

#include <functional>
#include <optional>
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
