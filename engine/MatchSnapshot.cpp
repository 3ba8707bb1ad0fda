#include "engine/MatchSnapshot.h"

#include "engine/Statistics.h"
#include "engine/TextFields.h"
#include "engine/ZelDoc.h"

#include <algorithm>
#include <numeric>
#include <sstream>

namespace {

constexpr std::string_view kFirstLine = "zelvine-match 1";
constexpr unsigned kMovesPerDeal = kCardCount;

using Words = std::vector<std::string_view>;

CMatchSnapshot::Pile PileOf(const CCardPile& pile)
{
    CMatchSnapshot::Pile out;
    out.reserve(static_cast<size_t>(pile.GetCount()));
    for (const auto& c : pile)
        out.push_back({c->Number, c->bFaceUp, c->Hint});
    return out;
}

// --- Text form ---------------------------------------------------------------

// A card as one word: its number, "u" face up or "d" face down, then "p"
// for the advice to play it or "x" for the advice to put it down.
std::string CardWord(const CMatchSnapshot::Card& card)
{
    std::string w = std::to_string(card.number) + (card.faceUp ? 'u' : 'd');
    if (card.hint == HINT_PLAY)
        w += 'p';
    else if (card.hint == HINT_DISCARD)
        w += 'x';
    return w;
}

std::optional<CMatchSnapshot::Card> ParseCard(std::string_view w)
{
    CMatchSnapshot::Card card;
    if (w.size() >= 2 && (w.back() == 'p' || w.back() == 'x')) {
        card.hint = w.back() == 'p' ? HINT_PLAY : HINT_DISCARD;
        w.remove_suffix(1);
    }
    if (w.empty() || (w.back() != 'u' && w.back() != 'd'))
        return std::nullopt;
    card.faceUp = w.back() == 'u' ? 1 : 0;
    w.remove_suffix(1);
    const auto number = TextFields::Number<int>(w);
    if (!number)
        return std::nullopt;
    card.number = *number;
    return card;
}

void WritePile(std::ostream& out, const CMatchSnapshot::Pile& pile)
{
    out << ' ' << pile.size();
    for (const auto& c : pile)
        out << ' ' << CardWord(c);
    out << '\n';
}

// Takes the lines one after the other; the first fault stops the reading.
class CLineReader {
public:
    CLineReader(const std::vector<Words>& lines, std::string& error) : m_lines(lines), m_error(error) {}

    bool Ok() const { return !m_failed; }
    bool AtEnd() const { return m_next == m_lines.size(); }

    // The next line, which must begin with the keyword and hold exactly
    // count more words (any number when count is negative).
    const Words* Line(std::string_view keyword, int count)
    {
        if (m_failed)
            return nullptr;
        if (m_next >= m_lines.size())
            return Fail("the file ends before \"" + std::string(keyword) + "\""), nullptr;
        const Words& w = m_lines[m_next++];
        if (w.front() != keyword)
            return Fail("line " + std::to_string(m_next) + " is not \"" + std::string(keyword) + "\""), nullptr;
        if (count >= 0 && w.size() != static_cast<size_t>(count) + 1)
            return Fail("line " + std::to_string(m_next) + " has the wrong number of words"), nullptr;
        return &w;
    }

    template <class T> void Read(const Words& w, size_t index, T& out)
    {
        if (m_failed)
            return;
        const auto value = TextFields::Number<T>(w[index]);
        if (!value)
            return Fail("line " + std::to_string(m_next) + ": \"" + std::string(w[index]) + "\" is not a number");
        out = *value;
    }

    // "<keyword> [<seat>] <count> <card>..."
    void ReadPile(std::string_view keyword, int seat, CMatchSnapshot::Pile& pile)
    {
        const Words* w = Line(keyword, -1);
        if (!w)
            return;
        size_t at = 1;
        if (seat >= 0) {
            int given = -1;
            if (w->size() > at)
                Read(*w, at++, given);
            if (Ok() && given != seat)
                return Fail("line " + std::to_string(m_next) + " is not seat " + std::to_string(seat));
        }
        size_t count = 0;
        if (w->size() <= at)
            return Fail("line " + std::to_string(m_next) + " gives no count");
        Read(*w, at++, count);
        if (!Ok())
            return;
        if (count > static_cast<size_t>(kCardCount) || w->size() != at + count)
            return Fail("line " + std::to_string(m_next) + " does not hold the cards it counts");
        for (size_t i = 0; i < count; ++i) {
            const auto card = ParseCard((*w)[at + i]);
            if (!card)
                return Fail("line " + std::to_string(m_next) + ": \"" + std::string((*w)[at + i]) + "\" is no card");
            pile.push_back(*card);
        }
    }

    // "moves <count>", then the seat, the suit before and the card of each.
    void ReadMoves(std::vector<CMatchSnapshot::Move>& moves)
    {
        const Words* w = Line("moves", -1);
        if (!w)
            return;
        size_t count = 0;
        if (w->size() < 2)
            return Fail("line " + std::to_string(m_next) + " gives no count");
        Read(*w, 1, count);
        if (!Ok())
            return;
        if (count > kMovesPerDeal || w->size() != 2 + 3 * count)
            return Fail("line " + std::to_string(m_next) + " does not hold the moves it counts");
        moves.resize(count);
        for (size_t i = 0; i < count; ++i) {
            Read(*w, 2 + 3 * i, moves[i].seat);
            Read(*w, 3 + 3 * i, moves[i].suitBefore);
            Read(*w, 4 + 3 * i, moves[i].card);
        }
    }

    // "draws <seat> <count>", then the move and the card of each; the four
    // lines are missing from a match kept before they were.
    void ReadDraws(std::array<CMatchSnapshot::Seat, kSeatCount>& seats)
    {
        if (m_failed || m_next >= m_lines.size() || m_lines[m_next].front() != "draws")
            return;
        for (int i = 0; i < kSeatCount && Ok(); ++i) {
            const Words* w = Line("draws", -1);
            if (!w)
                return;
            int given = -1;
            size_t count = 0;
            if (w->size() < 3)
                return Fail("line " + std::to_string(m_next) + " gives no seat and count");
            Read(*w, 1, given);
            Read(*w, 2, count);
            if (Ok() && given != i)
                return Fail("line " + std::to_string(m_next) + " is not seat " + std::to_string(i));
            if (!Ok())
                return;
            if (count > static_cast<size_t>(kCardCount) || w->size() != 3 + 2 * count)
                return Fail("line " + std::to_string(m_next) + " does not hold the draws it counts");
            auto& draws = seats[static_cast<size_t>(i)].draws;
            draws.resize(count);
            for (size_t k = 0; k < count; ++k) {
                Read(*w, 3 + 2 * k, draws[k].MoveNo);
                Read(*w, 4 + 2 * k, draws[k].Card);
            }
        }
    }

    // "step <seat> <card> <face up> <named suit>", present only when a move
    // was under way.
    void ReadStepMove(std::optional<CStepMove>& move)
    {
        if (m_failed || m_next >= m_lines.size() || m_lines[m_next].front() != "step")
            return;
        const Words* w = Line("step", 4);
        if (!w)
            return;
        CStepMove m;
        Read(*w, 1, m.Seat);
        Read(*w, 2, m.Move.Card);
        Read(*w, 3, m.Move.ToCentre);
        Read(*w, 4, m.Move.NamedSuit);
        if (Ok())
            move = m;
    }

    void Fail(const std::string& why)
    {
        if (!m_failed)
            m_error = why;
        m_failed = true;
    }

private:
    const std::vector<Words>& m_lines;
    std::string& m_error;
    size_t m_next = 0;
    bool m_failed = false;
};

// --- Checks --------------------------------------------------------------------

bool InRange(int v, int lo, int hi) { return v >= lo && v <= hi; }

// How the rules of play leave the cards: the human's hand face up, the
// other hands, the deck and the own piles face down, the centre face up;
// only the human's hand carries the advisor's marks.
bool FacesAsPlayed(const CMatchSnapshot::Pile& pile, int faceUp, bool mayHint)
{
    return std::all_of(pile.begin(), pile.end(), [&](const CMatchSnapshot::Card& c) {
        return c.faceUp == faceUp && InRange(c.hint, HINT_NONE, HINT_PLAY) && (mayHint || c.hint == HINT_NONE);
    });
}

bool EveryCardOnce(const CMatchSnapshot& s)
{
    std::array<int, kCardCount> seen{};
    bool ok = true;
    const auto count = [&](const CMatchSnapshot::Pile& pile) {
        for (const auto& c : pile) {
            if (!InRange(c.number, 0, kCardCount - 1))
                ok = false;
            else
                ++seen[static_cast<size_t>(c.number)];
        }
    };
    count(s.deck);
    count(s.centre);
    for (const auto& seat : s.seats) {
        count(seat.hand);
        count(seat.ownPile);
    }
    return ok && std::all_of(seen.begin(), seen.end(), [](int n) { return n == 1; });
}

// The deals finished so far carry scores a deal can give; the rest are 0.
bool ScoresFit(const CMatchSnapshot& s)
{
    for (size_t deal = 0; deal < kDealsPerMatch; ++deal) {
        unsigned sum = 0;
        for (const auto& seat : s.seats) {
            const unsigned v = seat.dealScore[deal];
            if (v > kMostPerDeal || (deal + 1 >= s.dealNo && v != 0) || (!seat.active && v != 0))
                return false;
            sum += v;
        }
        if (sum > kMostPerDeal)
            return false;
    }
    return true;
}

// A deal dealt and waiting for Start: nothing played, five cards a seat.
bool DealtPositionFits(const CMatchSnapshot& s, int taking, std::string& error)
{
    if (s.moveNo != 0 || s.curSuit != SUIT_NONE || !s.centre.empty())
        return error = "a deal not yet started has cards played", false;
    for (const auto& seat : s.seats)
        if (!seat.ownPile.empty() || (seat.active && seat.hand.size() != kHandSize))
            return error = "a deal not yet started is not dealt out", false;
    if (std::any_of(s.missedSuit.begin(), s.missedSuit.end(), [](int m) { return m != SUIT_NONE; }))
        return error = "a deal not yet started has a missed suit", false;
    if (s.deck.size() != static_cast<size_t>(kCardCount - kHandSize * taking))
        return error = "the deck does not hold what dealing leaves", false;
    return true;
}

// The seat after seat that takes part; none when no other does.
int NextTaking(const CMatchSnapshot& s, int seat)
{
    for (int step = 1; step <= kSeatCount; ++step) {
        const int next = (seat + step) % kSeatCount;
        if (s.seats[static_cast<size_t>(next)].active)
            return next;
    }
    return -1;
}

// The moves are the deal's as the piles show it: in turn order up to the
// seat to move, the cards played face up those of the centre in order,
// each seat's cards put down as many as its own pile holds, and no suit in
// play before the first card face up.
bool MovesFit(const CMatchSnapshot& s, std::string& error)
{
    if (s.moves.size() != (s.playing ? s.moveNo - 1 : 0))
        return error = "the moves do not match the move number", false;
    std::array<size_t, kSeatCount> putDown{};
    size_t faceUp = 0;
    for (size_t i = 0; i < s.moves.size(); ++i) {
        const auto& m = s.moves[i];
        if (!InRange(m.seat, 0, kSeatCount - 1) || !InRange(m.suitBefore, SUIT_NONE, SUIT_SPADES) ||
            !InRange(m.card, -1, kCardCount - 1))
            return error = "a move is out of range", false;
        const int next = i + 1 < s.moves.size() ? s.moves[i + 1].seat : s.curSeat;
        if (NextTaking(s, m.seat) != next)
            return error = "the moves are not in turn order", false;
        if ((m.suitBefore == SUIT_NONE) != (faceUp == 0))
            return error = "a move's suit in play does not match the cards before it", false;
        if (m.card < 0) {
            ++putDown[static_cast<size_t>(m.seat)];
            continue;
        }
        if (faceUp >= s.centre.size() || s.centre[faceUp].number != m.card)
            return error = "the cards played face up are not the centre's", false;
        ++faceUp;
    }
    if (faceUp != s.centre.size())
        return error = "the cards played face up are not the centre's", false;
    for (size_t i = 0; i < kSeatCount; ++i)
        if (putDown[i] != s.seats[i].ownPile.size())
            return error = "the cards put down are not the own piles'", false;
    return true;
}

// The suit in play after move i: the next move's suit before, or the suit
// in play now after the last.
int SuitAfter(const CMatchSnapshot& s, size_t i)
{
    return i + 1 < s.moves.size() ? s.moves[i + 1].suitBefore : s.curSuit;
}

// Each card played face up was one the rules allowed and left its own suit
// in play or, when it could name one (a rank matched, a J under the J rule;
// never the deal's first card), any suit; a card put down left the suit as
// it was. Before the deal's first card face up there is none (MovesFit).
bool SuitsFollowTheCards(const CMatchSnapshot& s, std::string& error)
{
    int under = -1; // the centre's top card before the move
    for (size_t i = 0; i < s.moves.size(); ++i) {
        const CMatchSnapshot::Move& m = s.moves[i];
        const int after = SuitAfter(s, i);
        const std::string move = "move " + std::to_string(i + 1);
        if (m.card < 0) {
            if (after != m.suitBefore)
                return error = move + " puts a card down and changes the suit in play", false;
            continue;
        }
        const CFaceUpRule rule{under < 0 ? 0 : RankOf(under), m.suitBefore, s.trumpJ != 0};
        if (!rule.IsLegal(SuitOf(m.card), RankOf(m.card)))
            return error = move + " plays a card the rules do not allow", false;
        if (after != SuitOf(m.card) && !rule.NamesSuit(RankOf(m.card)))
            return error = move + " plays a card that cannot name the suit in play after it", false;
        under = m.card;
    }
    return true;
}

// A seat's missed suit is the suit in play when it last put a card down,
// none before that; a computer seat that names that suit itself clears it.
bool MissedSuitsFollowTheMoves(const CMatchSnapshot& s, const CGameTable& doc, std::string& error)
{
    std::array<int, kSeatCount> missed{};
    missed.fill(SUIT_NONE);
    for (size_t i = 0; i < s.moves.size(); ++i) {
        const CMatchSnapshot::Move& m = s.moves[i];
        int& seatMissed = missed[static_cast<size_t>(m.seat)];
        if (m.card < 0)
            seatMissed = m.suitBefore;
        else if (doc.Seat(m.seat).bComputer && seatMissed == SuitAfter(s, i))
            seatMissed = SUIT_NONE;
    }
    for (size_t i = 0; i < kSeatCount; ++i)
        if (s.missedSuit[i] != missed[i])
            return error = "seat " + std::to_string(i) + "'s missed suit is not what its moves leave", false;
    return true;
}

// The advisor marks one card at a time.
bool OneMarkAtMost(const CMatchSnapshot::Pile& hand)
{
    const auto marked = [](const CMatchSnapshot::Card& c) { return c.hint != HINT_NONE; };
    return std::count_if(hand.begin(), hand.end(), marked) <= 1;
}

// A deal in play before move moveNo: moveNo - 1 cards have left the hands
// and as many been drawn while the deck lasted.
bool PlayPositionFits(const CMatchSnapshot& s, int taking, std::string& error)
{
    if (s.moveNo < 1 || s.moveNo > kMovesPerDeal)
        return error = "move number " + std::to_string(s.moveNo), false;
    size_t played = s.centre.size();
    for (const auto& seat : s.seats)
        played += seat.ownPile.size();
    if (played != s.moveNo - 1)
        return error = "the cards played do not match the move number", false;
    const int left = kCardCount - kHandSize * taking - static_cast<int>(played);
    if (s.deck.size() != static_cast<size_t>(std::max(left, 0)))
        return error = "the deck does not hold what the moves leave", false;
    for (const auto& seat : s.seats) {
        if (seat.hand.size() > kHandSize || (seat.active && !s.deck.empty() && seat.hand.size() != kHandSize))
            return error = "a hand holds the wrong number of cards", false;
    }
    if (s.seats[static_cast<size_t>(s.curSeat)].hand.empty())
        return error = "the seat to move holds no card", false;
    if (s.centre.empty() != (s.curSuit == SUIT_NONE))
        return error = "the suit in play does not match the centre pile", false;
    return true;
}

// The move under way is the seat to move's, with a card of its hand that
// the rules let it play that way; only a computer's card played face up
// carries the suit it names, the human is asked.
// A seat's draws, when kept, are its five cards dealt and then one after
// each of its moves while the deck lasted, and every card it holds, put
// down or played face up came to it so.
bool SeatDrawsFit(const CMatchSnapshot& s, int seat, int taking)
{
    const auto& drew = s.seats[static_cast<size_t>(seat)];
    std::vector<unsigned> moves(kHandSize, 0);
    const auto lastDraw = static_cast<unsigned>(kCardCount - kHandSize * taking);
    std::vector<int> cards;
    for (size_t i = 0; i < s.moves.size(); ++i) {
        if (s.moves[i].seat != seat)
            continue;
        if (i + 1 <= lastDraw)
            moves.push_back(static_cast<unsigned>(i + 1));
        if (s.moves[i].card >= 0)
            cards.push_back(s.moves[i].card);
    }
    for (const auto& pile : {drew.hand, drew.ownPile})
        for (const auto& c : pile)
            cards.push_back(c.number);
    std::vector<int> drawn;
    if (drew.draws.size() != moves.size())
        return false;
    for (size_t k = 0; k < moves.size(); ++k) {
        if (drew.draws[k].MoveNo != moves[k])
            return false;
        drawn.push_back(drew.draws[k].Card);
    }
    std::sort(cards.begin(), cards.end());
    std::sort(drawn.begin(), drawn.end());
    return cards == drawn;
}

bool DrawsFollowTheMoves(const CMatchSnapshot& s, int taking, std::string& error)
{
    for (int i = 0; i < kSeatCount; ++i) {
        const auto& seat = s.seats[static_cast<size_t>(i)];
        if (!seat.draws.empty() && (!seat.active || !SeatDrawsFit(s, i, taking)))
            return error = "seat " + std::to_string(i) + "'s draws are not what its moves leave", false;
    }
    return true;
}

bool StepMoveFits(const CMatchSnapshot& s, std::string& error)
{
    const CStepMove& step = *s.stepMove;
    const CMove& m = step.Move;
    if (!s.playing || step.Seat != s.curSeat)
        return error = "the move under way is not the seat to move's", false;
    const auto& hand = s.seats[static_cast<size_t>(step.Seat)].hand;
    if (std::none_of(hand.begin(), hand.end(), [&](const CMatchSnapshot::Card& c) { return c.number == m.Card; }))
        return error = "the card under way is not in the mover's hand", false;
    if (!InRange(m.ToCentre, 0, 1))
        return error = "the move under way is out of range", false;
    const bool human = step.Seat == kHumanSeat;
    const bool names = m.ToCentre && !human;
    if (names ? !InRange(m.NamedSuit, SUIT_NONE, SUIT_SPADES) : m.NamedSuit != SUIT_NONE)
        return error = "the suit named with the move under way is out of range", false;
    const CFaceUpRule rule{s.centre.empty() ? 0 : RankOf(s.centre.back().number), s.curSuit, s.trumpJ != 0};
    if (m.ToCentre && !rule.IsLegal(SuitOf(m.Card), RankOf(m.Card)))
        return error = "the card under way may not be played face up", false;
    return true;
}

} // namespace

CMatchSnapshot TakeSnapshot(const CGameTable& doc, uint64_t matchId)
{
    const CAppState& app = doc.App();
    CMatchSnapshot s;
    s.matchId = matchId;
    s.dealNo = app.DealNo;
    s.playing = app.bPlaying ? 1 : 0;
    s.curSeat = doc.CurSeat;
    s.moveNo = doc.MoveNo;
    s.curSuit = doc.CurSuit;
    s.missedSuit = doc.MissedSuit;
    s.randomState = doc.Random.State();
    s.lead = app.Opt.Lead;
    s.trumpJ = doc.JackRule();
    s.deck = PileOf(doc.Deck);
    s.centre = PileOf(doc.Centre);
    for (int i = 0; i < kSeatCount; ++i) {
        const CPlayer& p = doc.Seat(i);
        CMatchSnapshot::Seat& seat = s.seats[static_cast<size_t>(i)];
        seat.active = p.bActive ? 1 : 0;
        seat.skill = p.Skill;
        seat.dealScore = p.DealScore;
        seat.hand = PileOf(p.Hand);
        seat.ownPile = PileOf(p.OwnPile);
        seat.draws = p.Draws;
    }
    for (const CMoveRecord& m : doc.History)
        s.moves.push_back({m.Seat, m.SuitBefore, m.FaceUp ? m.Card : -1});
    return s;
}

std::string SnapshotText(const CMatchSnapshot& s)
{
    std::ostringstream out;
    out << kFirstLine << '\n';
    out << "match " << s.matchId << '\n';
    out << "deal " << s.dealNo << ' ' << s.playing << ' ' << s.curSeat << ' ' << s.moveNo << ' ' << s.curSuit << '\n';
    out << "random " << s.randomState << '\n';
    out << "rules " << s.lead << ' ' << s.trumpJ << '\n';
    out << "missed";
    for (int m : s.missedSuit)
        out << ' ' << m;
    out << '\n';
    for (int i = 0; i < kSeatCount; ++i) {
        const auto& seat = s.seats[static_cast<size_t>(i)];
        out << "seat " << i << ' ' << seat.active << ' ' << seat.skill;
        for (unsigned v : seat.dealScore)
            out << ' ' << v;
        out << '\n';
    }
    out << "deck";
    WritePile(out, s.deck);
    out << "centre";
    WritePile(out, s.centre);
    for (int i = 0; i < kSeatCount; ++i) {
        out << "hand " << i;
        WritePile(out, s.seats[static_cast<size_t>(i)].hand);
        out << "own " << i;
        WritePile(out, s.seats[static_cast<size_t>(i)].ownPile);
    }
    out << "moves " << s.moves.size();
    for (const auto& m : s.moves)
        out << ' ' << m.seat << ' ' << m.suitBefore << ' ' << m.card;
    out << '\n';
    for (int i = 0; i < kSeatCount; ++i) {
        const CDrawHistory& draws = s.seats[static_cast<size_t>(i)].draws;
        out << "draws " << i << ' ' << draws.size();
        for (const CDraw& d : draws)
            out << ' ' << d.MoveNo << ' ' << d.Card;
        out << '\n';
    }
    if (const auto& m = s.stepMove)
        out << "step " << m->Seat << ' ' << m->Move.Card << ' ' << m->Move.ToCentre << ' ' << m->Move.NamedSuit << '\n';
    out << "end\n";
    return out.str();
}

std::optional<CMatchSnapshot> ParseSnapshot(const std::string& text, std::string& error)
{
    if (text.compare(0, kFirstLine.size() + 1, std::string(kFirstLine) + '\n') != 0) {
        error = "not a match file of this version";
        return std::nullopt;
    }
    const auto lines = TextFields::Lines(std::string_view(text).substr(kFirstLine.size() + 1));
    if (!lines) {
        error = "a line is broken";
        return std::nullopt;
    }
    CMatchSnapshot s;
    CLineReader in(*lines, error);
    if (const Words* w = in.Line("match", 1)) {
        in.Read(*w, 1, s.matchId);
        // The record would take the match for none and never count its end.
        if (in.Ok() && s.matchId == CStatistics::kNoMatch)
            in.Fail("the match id is 0, which stands for no match");
    }
    if (const Words* w = in.Line("deal", 5)) {
        in.Read(*w, 1, s.dealNo);
        in.Read(*w, 2, s.playing);
        in.Read(*w, 3, s.curSeat);
        in.Read(*w, 4, s.moveNo);
        in.Read(*w, 5, s.curSuit);
    }
    if (const Words* w = in.Line("random", 1))
        in.Read(*w, 1, s.randomState);
    if (const Words* w = in.Line("rules", 2)) {
        in.Read(*w, 1, s.lead);
        in.Read(*w, 2, s.trumpJ);
    }
    if (const Words* w = in.Line("missed", kSeatCount))
        for (size_t i = 0; i < kSeatCount; ++i)
            in.Read(*w, i + 1, s.missedSuit[i]);
    for (int i = 0; i < kSeatCount; ++i) {
        auto& seat = s.seats[static_cast<size_t>(i)];
        const Words* w = in.Line("seat", 3 + kDealsPerMatch);
        if (!w)
            break;
        int given = -1;
        in.Read(*w, 1, given);
        if (in.Ok() && given != i)
            in.Fail("the seats are out of order");
        in.Read(*w, 2, seat.active);
        in.Read(*w, 3, seat.skill);
        for (size_t d = 0; d < kDealsPerMatch; ++d)
            in.Read(*w, 4 + d, seat.dealScore[d]);
    }
    in.ReadPile("deck", -1, s.deck);
    in.ReadPile("centre", -1, s.centre);
    for (int i = 0; i < kSeatCount; ++i) {
        in.ReadPile("hand", i, s.seats[static_cast<size_t>(i)].hand);
        in.ReadPile("own", i, s.seats[static_cast<size_t>(i)].ownPile);
    }
    in.ReadMoves(s.moves);
    in.ReadDraws(s.seats);
    in.ReadStepMove(s.stepMove);
    in.Line("end", 0);
    if (in.Ok() && !in.AtEnd())
        in.Fail("more follows the end");
    if (!in.Ok())
        return std::nullopt;
    return s;
}

bool SnapshotFits(const CMatchSnapshot& s, const CGameTable& doc, std::string& error)
{
    if (s.dealNo < 1 || s.dealNo > kDealsPerMatch || !InRange(s.playing, 0, 1) ||
        !InRange(s.curSeat, 0, kSeatCount - 1) || !InRange(s.curSuit, SUIT_NONE, SUIT_SPADES) ||
        !InRange(s.lead, 0, 3) || !InRange(s.trumpJ, 0, 1))
        return error = "a value is out of range", false;
    if (std::any_of(s.missedSuit.begin(), s.missedSuit.end(), [](int m) { return !InRange(m, SUIT_NONE, SUIT_SPADES); }))
        return error = "a missed suit is out of range", false;
    if (s.lead != doc.App().Opt.Lead || s.trumpJ != doc.JackRule())
        return error = "the rules have changed", false;
    for (int i = 0; i < kSeatCount; ++i) {
        const auto& seat = s.seats[static_cast<size_t>(i)];
        const CPlayer& p = doc.Seat(i);
        if (seat.active != (p.bActive ? 1 : 0) || seat.skill != p.Skill)
            return error = "the players have changed", false;
    }
    if (!EveryCardOnce(s))
        return error = "the cards are not one pack", false;
    if (!ScoresFit(s))
        return error = "a score is out of range", false;
    int taking = 0;
    for (int i = 0; i < kSeatCount; ++i) {
        const auto& seat = s.seats[static_cast<size_t>(i)];
        taking += seat.active;
        const bool human = i == kHumanSeat;
        if (!seat.active && (!seat.hand.empty() || !seat.ownPile.empty()))
            return error = "a seat that sits out holds cards", false;
        if (!FacesAsPlayed(seat.hand, human ? 1 : 0, human) || !FacesAsPlayed(seat.ownPile, 0, false))
            return error = "a hand or own pile lies the wrong way up", false;
    }
    if (!FacesAsPlayed(s.deck, 0, false) || !FacesAsPlayed(s.centre, 1, false))
        return error = "the deck or the centre lies the wrong way up", false;
    if (!OneMarkAtMost(s.seats[static_cast<size_t>(kHumanSeat)].hand))
        return error = "more than one card carries the advisor's mark", false;
    if (!s.seats[static_cast<size_t>(s.curSeat)].active)
        return error = "the seat to move sits out", false;
    if (!(s.playing ? PlayPositionFits(s, taking, error) : DealtPositionFits(s, taking, error)))
        return false;
    if (s.stepMove && !StepMoveFits(s, error))
        return false;
    return MovesFit(s, error) && SuitsFollowTheCards(s, error) &&
           MissedSuitsFollowTheMoves(s, doc, error) && DrawsFollowTheMoves(s, taking, error);
}

namespace {

// Lays the cards of a snapshot pile, taken from the pool, onto an empty pile.
void Lay(CCardPile& pile, const CMatchSnapshot::Pile& cards, std::array<std::unique_ptr<CCard>, kCardCount>& pool)
{
    for (const auto& c : cards) {
        std::unique_ptr<CCard> card = std::move(pool[static_cast<size_t>(c.number)]);
        card->bFaceUp = c.faceUp;
        card->Hint = c.hint;
        pile.AddCard(std::move(card));
    }
}

void Gather(CCardPile& pile, std::array<std::unique_ptr<CCard>, kCardCount>& pool)
{
    while (!pile.IsEmpty()) {
        std::unique_ptr<CCard> card = pile.TakeTop();
        const auto n = static_cast<size_t>(card->Number);
        pool[n] = std::move(card);
    }
}

} // namespace

bool CZelDoc::RestoreMatch(const CMatchSnapshot& s)
{
    std::string error;
    if (m_inStep || !SnapshotFits(s, *this, error))
        return false;
    std::array<std::unique_ptr<CCard>, kCardCount> pool;
    Gather(Deck, pool);
    Gather(Centre, pool);
    for (CPlayer& seat : Seats) {
        Gather(seat.Hand, pool);
        Gather(seat.OwnPile, pool);
    }
    Lay(Deck, s.deck, pool);
    Lay(Centre, s.centre, pool);
    for (int i = 0; i < kSeatCount; ++i) {
        CPlayer& seat = Seat(i);
        Lay(seat.Hand, s.seats[static_cast<size_t>(i)].hand, pool);
        Lay(seat.OwnPile, s.seats[static_cast<size_t>(i)].ownPile, pool);
        seat.DealScore = s.seats[static_cast<size_t>(i)].dealScore;
    }
    CurSeat = s.curSeat;
    MoveNo = s.moveNo;
    CurSuit = s.curSuit;
    MissedSuit = s.missedSuit;
    Random.Seed(s.randomState);
    History.clear();
    for (int i = 0; i < kSeatCount; ++i)
        Seat(i).Draws = s.seats[static_cast<size_t>(i)].draws;
    m_advice.reset(); // the mark, if any, is taken up; its suit comes with the next hint
    for (size_t i = 0; i < s.moves.size(); ++i) {
        const auto& m = s.moves[i];
        History.push_back({m.seat, static_cast<unsigned>(i + 1), m.card >= 0 ? 1 : 0, m.suitBefore, m.card});
    }
    m_app.DealNo = s.dealNo;
    m_app.bPlaying = s.playing;
    // The computer's pause starts afresh, as after any move.
    m_app.LastMoveTick = m_clock.TickCount();

    // The piles' steps follow their counts: the table is laid out afresh.
    LayoutTable(m_tableSize.cx, m_tableSize.cy);
    // To the listeners the deal is laid out at once, as it stands, and with
    // a deal in play the turn begins: caption, status bar and table follow.
    m_events.DealStarting(m_app.DealNo);
    m_events.DealDealt();
    if (m_app.bPlaying)
        m_events.TurnBegins(CurSeat, MoveNo);
    return true;
}
