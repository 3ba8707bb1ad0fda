/*
 * These tests run the simulator in-process through RunSimulator, with string arguments and
 * captured streams, and judge it by its status and its text. Sim collects a run, Lines and Fields
 * cut the text up, and Shape checks the form of a line before its numbers are used. LogReader
 * replays a whole move log, carrying the seat, the suit in play, the top card and the penalties
 * from line to line, so lines must be read strictly in order. The other tests compare runs with
 * each other, read the summary table, or expect bad arguments to be refused before a match is
 * played.
 */
#include "Simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>
#include <sstream>

namespace {

// Standard output and error are kept apart, so a test can demand that one of them stays empty.
struct Result {
    int status;
    std::string out;
    std::string err;
};

Result Sim(const std::vector<std::string>& args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunSimulator(args, out, err);
    return {status, out.str(), err.str()};
}

std::vector<std::string> Lines(const std::string& text)
{
    // The line break is dropped and a final one adds no empty line: "a\n\nb\n" gives "a", "", "b",
    // and an empty text gives no lines at all.
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Fields(const std::string& line)
{
    std::vector<std::string> f;
    std::istringstream in(line);
    // Runs of white space count as one break, so the spacing is lost here; Shape compares the
    // rejoined words with the line to catch it.
    for (std::string w; in >> w;)
        f.push_back(w);
    return f;
}

// Whether the line is exactly these tokens, one space apart: "#" digits,
// "#-" digits or '-', "seat" 0..3, "suit" -1..3, "up|down", else the word.
bool Shape(const std::string& line, const std::string& pattern)
{
    const auto f = Fields(line);
    const auto p = Fields(pattern);
    // Rejoining the words with single spaces exposes a doubled, leading or trailing space, since
    // the result then differs from the line.
    std::string joined;
    for (const auto& w : f)
        joined += (joined.empty() ? "" : " ") + w;
    if (f.size() != p.size() || joined != line)
        return false;
    auto digits = [](const std::string& w) {
        // all_of is true for an empty range, hence the separate test for an empty word.
        return !w.empty() && std::all_of(w.begin(), w.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
    };
    for (size_t i = 0; i < f.size(); ++i) {
        const std::string& w = f[i];
        const std::string& t = p[i];
        // The first matching token name decides, and a token with no special meaning must equal
        // the word itself. That lets a caller put a value already read from the line into the
        // pattern.
        const bool ok = t == "#"      ? digits(w)
                        : t == "#-"   ? digits(w) || w == "-"
                        : t == "seat" ? w.size() == 1 && w[0] >= '0' && w[0] <= '3'
                        : t == "suit" ? w == "-1" || (w.size() == 1 && w[0] >= '0' && w[0] <= '3')
                        : t == "up|down" ? w == "up" || w == "down"
                                         : w == t;
        if (!ok)
            return false;
    }
    return true;
}

// The flags in `active` are indexed by seat; seats 1 and 3 must be on, as the simulator refuses a
// table without them. `lead` is 0 to 3 and picks the rule for the next deal's leader in ReadDeal.
struct LogCase {
    std::array<int, 4> active;
    int lead;
    int trumpJ;
    int sort;
};

std::vector<std::string> Args(const LogCase& c, const char* seed, const char* matches)
{
    auto list = [](const std::array<int, 4>& a) {
        return std::to_string(a[0]) + "," + std::to_string(a[1]) + "," + std::to_string(a[2]) + "," + std::to_string(a[3]);
    };
    return {"--seed", seed, "--matches", matches, "--skills", "0,1,2,1", "--active", list(c.active), "--lead",
            std::to_string(c.lead), "--trumpj", std::to_string(c.trumpJ), "--sort", std::to_string(c.sort), "--log"};
}

// Reads a move log back and holds it against the rules of the game,
// without a move chooser of its own.
class LogReader {
public:
    explicit LogReader(const LogCase& c) : m_case(c)
    {
        // Ascending order matters: hand lines are expected in it, and the tie rules below depend
        // on which seat is looked at last.
        for (int i = 0; i < 4; ++i)
            if (c.active[static_cast<size_t>(i)])
                m_seats.push_back(i);
    }

    // Replays `matches` matches of twelve deals each, adding every deal's penalties to totals that
    // start again at zero for each match, then checks the match line against them.
    void Read(const std::vector<std::string>& lines, int matches)
    {
        size_t at = 0;
        // Past the end this hands out an empty string, so a log that is cut short fails in Shape
        // instead of reading out of range. The string is static because a reference to it is
        // returned.
        auto next = [&]() -> const std::string& {
            static const std::string none;
            return at < lines.size() ? lines[at++] : none;
        };
        int leader = -1;
        for (int match = 1; match <= matches; ++match) {
            std::array<int, 4> totals{};
            for (int deal = 1; deal <= 12; ++deal) {
                // The leader is carried from one deal to the next, but -1 for the first deal of a
                // match means that any active seat may lead there.
                leader = ReadDeal(next, match, deal, deal == 1 ? -1 : leader, totals);
                // ReadDeal only records failures, so the replay stops here; otherwise one bad line
                // would put all later lines out of step and bury the real cause.
                if (::testing::Test::HasFailure())
                    return;
            }
            const std::string line = next();
            ASSERT_TRUE(Shape(line, "match # winner seat #- #- #- #-")) << line;
            const auto f = Fields(line);
            EXPECT_EQ(f[1], std::to_string(match));
            // The lowest total wins the match, and "<=" gives a tie to the highest seat: totals
            // 30, 25, 40, 25 move the winner from 0 to 1 and then to 3.
            int winner = -1;
            for (int s : m_seats)
                if (winner < 0 || totals[static_cast<size_t>(s)] <= totals[static_cast<size_t>(winner)])
                    winner = s;
            EXPECT_EQ(f[3], std::to_string(winner)) << line;
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(f[static_cast<size_t>(4 + i)],
                          m_case.active[static_cast<size_t>(i)] ? std::to_string(totals[static_cast<size_t>(i)]) : "-");
        }
        EXPECT_EQ(at, lines.size()) << "nothing else on standard output";
    }

private:
    int NextSeat(int seat) const
    {
        // Seats that sit out are skipped: with 1,1,0,1 seat 1 is followed by 3, and 3 by 0. At
        // least one seat must be active or the loop would not end.
        do
            seat = (seat + 1) % 4;
        while (!m_case.active[static_cast<size_t>(seat)]);
        return seat;
    }

    template <class Next>
    int ReadDeal(Next& next, int match, int deal, int leader, std::array<int, 4>& totals)
    {
        // Returns the leader of the next deal, or -1 when a line has the wrong number of fields.
        // Checks here are EXPECT, because the fatal ASSERT macros need a function returning void;
        // the early returns guard the indexing instead.
        const std::string head = next();
        const std::string d = std::to_string(deal);
        EXPECT_TRUE(Shape(head, "deal # # leader seat")) << head;
        auto f = Fields(head);
        if (f.size() != 5)
            return -1;
        EXPECT_EQ(f[1], std::to_string(match));
        EXPECT_EQ(f[2], d);
        const int first = std::stoi(f[4]);
        if (leader >= 0) {
            EXPECT_EQ(first, leader) << "the leader chosen at the end of the last deal";
        }
        EXPECT_TRUE(m_case.active[static_cast<size_t>(first)]);

        // `dealt` remembers each seat's opening hand so the moves can be checked against it, while
        // `seen` spans all hands and catches a card dealt to two seats.
        std::array<std::set<int>, 4> dealt;
        std::set<int> seen;
        for (int s : m_seats) {
            const std::string line = next();
            EXPECT_TRUE(Shape(line, "hand seat # # # # #")) << line;
            f = Fields(line);
            if (f.size() != 7)
                return -1;
            EXPECT_EQ(f[1], std::to_string(s));
            std::vector<int> hand;
            for (size_t k = 2; k < f.size(); ++k)
                hand.push_back(std::stoi(f[k]));
            // Walking the hand backwards and asking for ascending order means the line must run
            // from high to low: 40 31 12 5 0 passes. Seat 3 alone may be unsorted, and only with
            // sorting off.
            if (s != 3 || m_case.sort) {
                EXPECT_TRUE(std::is_sorted(hand.rbegin(), hand.rend())) << line;
            }
            for (int card : hand) {
                EXPECT_TRUE(seen.insert(card).second) << "dealt twice: " << card;
                dealt[static_cast<size_t>(s)].insert(card);
            }
        }

        std::array<int, 4> penalty{};
        std::set<int> played;
        // State of the replay: whose move is due, the suit in play and the last card played up.
        // Both -1 values mean that no card has been played up in this deal yet.
        int seat = first;
        int suit = -1;
        int top = -1;
        // A deal is always 52 moves, whatever the number of seats; as no card may come twice, the
        // moves use up the whole pack.
        for (int moveNo = 1; moveNo <= 52; ++moveNo) {
            const std::string line = next();
            EXPECT_TRUE(Shape(line, "move # # seat # up|down suit")) << line;
            f = Fields(line);
            if (f.size() != 7)
                return -1;
            EXPECT_EQ(f[1], d);
            EXPECT_EQ(f[2], std::to_string(moveNo));
            EXPECT_EQ(f[3], std::to_string(seat)) << line;
            const int card = std::stoi(f[4]);
            const int after = std::stoi(f[6]);
            // The range is tested first, so a number outside the pack never enters the set; a
            // failed insert means the card was already played.
            EXPECT_TRUE(card >= 0 && card < 52 && played.insert(card).second) << line;
            // A card from another seat's opening hand can't turn up here. One that was in no
            // opening hand passes, since the log does not say who drew it.
            for (int other : m_seats) {
                if (other != seat) {
                    EXPECT_EQ(dealt[static_cast<size_t>(other)].count(card), 0u) << "another seat's card: " << line;
                }
            }
            // Cards number 0 to 51 in suits of thirteen: card 23 is rank 23 % 13 + 1 = 11 of suit
            // 23 / 13 = 1.
            const int rank = card % 13 + 1;
            if (f[5] == "up") {
                // A namer goes on any suit and may change the suit in play: a card of rank 11
                // under the J rule, or one of the top card's rank. With card 4 on top, card 30 is
                // a namer, both being rank 5. The first card played up is not one, even a J, so it
                // must set its own suit.
                const bool namer = top >= 0 && ((m_case.trumpJ && rank == 11) || rank == top % 13 + 1);
                // The comparison is with the suit in play, not the top card's own suit, because a
                // namer may have left a different one.
                EXPECT_TRUE(top < 0 || namer || card / 13 == suit) << "illegal: " << line;
                if (!namer) {
                    EXPECT_EQ(after, card / 13) << line;
                }
                EXPECT_NE(after, -1) << line;
                top = card;
            } else {
                // A card put down leaves the suit alone, even while it is still -1, and costs its
                // seat the rank: card 12 adds 13.
                EXPECT_EQ(after, suit) << "a card put down keeps the suit: " << line;
                penalty[static_cast<size_t>(seat)] += rank;
            }
            suit = after;
            seat = NextSeat(seat);
        }

        const std::string end = next();
        EXPECT_TRUE(Shape(end, "end # #- #- #- #- next seat")) << end;
        f = Fields(end);
        if (f.size() != 8)
            return -1;
        EXPECT_EQ(f[1], d);
        // The two ties go opposite ways: "<" keeps the first lowest seat as winner, ">=" takes the
        // last highest as loser. Penalties 20, 35, 20, 35 give winner 0 and loser 3. Note that a
        // tied match total goes to the highest seat instead.
        int loser = -1;
        int winner = -1;
        for (int s : m_seats) {
            const int v = penalty[static_cast<size_t>(s)];
            if (winner < 0 || v < penalty[static_cast<size_t>(winner)])
                winner = s;
            if (loser < 0 || v >= penalty[static_cast<size_t>(loser)])
                loser = s;
            totals[static_cast<size_t>(s)] += v;
        }
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(f[static_cast<size_t>(2 + i)],
                      m_case.active[static_cast<size_t>(i)] ? std::to_string(penalty[static_cast<size_t>(i)]) : "-")
                << end;
        // The logged leader is also the last entry of the table below, so under lead rule 3 the
        // comparison accepts whatever the log says and only the check for an active seat remains.
        const int nextLeader = std::stoi(f[7]);
        // After the 52nd move `seat` is the one after the last mover.
        const int expected[] = {loser, winner, NextSeat(seat), nextLeader};
        // Rule 2 passes over the seat due next: with seats 1, 2 and 3 playing and seat 1 moving
        // last, `seat` is 2 and the expected leader is 3.
        EXPECT_EQ(nextLeader, expected[m_case.lead]) << end;
        EXPECT_TRUE(m_case.active[static_cast<size_t>(nextLeader)]);
        return nextLeader;
    }

    LogCase m_case;
    std::vector<int> m_seats;
};

class MoveLog : public ::testing::TestWithParam<LogCase> {};

} // namespace

inline void PrintTo(const LogCase& c, std::ostream* os)
{
    *os << "active " << c.active[0] << c.active[1] << c.active[2] << c.active[3] << " lead " << c.lead << " J rule "
        << c.trumpJ << " sort " << c.sort;
}

TEST_P(MoveLog, FollowsTheFormatAndTheRules)
{
    // Two matches, so that the replay also crosses a match boundary, where totals restart and the
    // leader is free again.
    const Result r = Sim(Args(GetParam(), "42", "2"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    LogReader(GetParam()).Read(Lines(r.out), 2);
}

// Each lead rule comes up once, the J rule and sorting are each on twice and off twice, and the
// table has four, three, three and two seats.
INSTANTIATE_TEST_SUITE_P(Settings, MoveLog,
                         ::testing::Values(LogCase{{1, 1, 1, 1}, 0, 1, 1}, LogCase{{1, 1, 0, 1}, 1, 0, 0},
                                           LogCase{{0, 1, 1, 1}, 2, 1, 0}, LogCase{{0, 1, 0, 1}, 3, 0, 1}));

TEST(Simulator, SameSeedPlaysTheSameMatches)
{
    const LogCase c{{1, 1, 1, 1}, 0, 1, 1};
    const Result a = Sim(Args(c, "7", "1"));
    EXPECT_EQ(a.out, Sim(Args(c, "7", "1")).out);
    EXPECT_NE(a.out, Sim(Args(c, "8", "1")).out);
    // The generator is seeded once: the second match is not the first again.
    const auto two = Lines(Sim(Args(c, "7", "2")).out);
    const auto one = Lines(a.out);
    // The length of a log depends only on the seats and matches. With four seats a deal takes 1 +
    // 4 + 52 + 1 = 58 lines, so a match takes 12 * 58 + 1 = 697.
    ASSERT_EQ(two.size(), 2 * one.size());
    // Asking for a second match must not disturb the first: the longer run begins with exactly the
    // shorter one.
    EXPECT_TRUE(std::equal(one.begin(), one.end(), two.begin()));
    EXPECT_FALSE(std::equal(one.begin() + 1, one.end(), two.begin() + static_cast<long>(one.size()) + 1));
}

TEST(Simulator, SummaryCountsEveryMatchOnce)
{
    const Result r = Sim({"--seed", "3", "--matches", "20", "--skills", "0,1,2,2", "--active", "1,1,0,1", "--check"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    // Two lines of heading, then one line per seat, so seat s is at index 2 + s; seat 2, which
    // does not play, still has its line at index 4.
    ASSERT_EQ(lines.size(), 6u) << r.out;
    EXPECT_EQ(lines[0].rfind("20 matches", 0), 0u) << lines[0];
    EXPECT_NE(lines[4].find("sits out"), std::string::npos) << lines[4];
    int won = 0;
    // Only the playing seats 0, 1 and 3 have figures to read. Field 3 is the number of matches
    // won, and as each match has one winner the three must add up to 20.
    for (size_t i : {2u, 3u, 5u}) {
        const auto f = Fields(lines[i]);
        ASSERT_GE(f.size(), 6u) << lines[i];
        won += std::stoi(f[3]);
        EXPECT_GT(std::stod(f[5]), 0.0) << "a mean total" << lines[i];
    }
    EXPECT_EQ(won, 20);
}

// `says` is a fragment of the expected message, enough to tell one reason for refusal from another
// without fixing the whole wording.
struct BadInput {
    std::vector<std::string> args;
    const char* says;
};

class Rejects : public ::testing::TestWithParam<BadInput> {};

inline void PrintTo(const BadInput& c, std::ostream* os)
{
    for (const auto& a : c.args)
        *os << a << ' ';
}

TEST_P(Rejects, BadInputWithOneLineAndStatusTwo)
{
    const Result r = Sim(GetParam().args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.out, "") << "nothing played";
    // Counting line breaks pins the message to a single finished line, and the empty output above
    // shows that the arguments are checked before play starts.
    ASSERT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("zelvine-sim: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(GetParam().says), std::string::npos) << r.err;
}

// Several cases sit right at an edge. 4294967296 is one more than the largest seed, and the
// 23-digit seed must be reported as out of range too, not wrap round to a valid one. The trailing
// comma in "0,1,2," makes a fourth, empty value, so the complaint is about the number and not the
// count. The last case has its fault after valid options.
INSTANTIATE_TEST_SUITE_P(
    Cases, Rejects,
    ::testing::Values(BadInput{{"--fast"}, "unknown option"}, BadInput{{"12"}, "unknown option"},
                      BadInput{{"--seed"}, "needs a value"}, BadInput{{"--seed", "-1"}, "--seed"},
                      BadInput{{"--seed", "4294967296"}, "outside"}, BadInput{{"--seed", "12x"}, "not a number"},
                      BadInput{{"--seed", "99999999999999999999999"}, "outside"},
                      BadInput{{"--matches", "0"}, "outside"}, BadInput{{"--matches", ""}, "not a number"},
                      BadInput{{"--skills", "0,1,2"}, "4 values"}, BadInput{{"--skills", "0,1,2,1,0"}, "4 values"},
                      BadInput{{"--skills", "0,1,2,"}, "not a number"}, BadInput{{"--skills", "0,1,4,1"}, "outside"},
                      BadInput{{"--jobs", "0"}, "outside"},
                      BadInput{{"--lead", "4"}, "outside"}, BadInput{{"--trumpj", "2"}, "outside"},
                      BadInput{{"--sort", "yes"}, "not a number"}, BadInput{{"--active", "1,0,1,1"}, "always take part"},
                      BadInput{{"--active", "1,1,1,0"}, "always take part"}, BadInput{{"--active", "1,1,2,1"}, "outside"},
                      BadInput{{"--log", "--matches", "2", "--bogus"}, "unknown option"}));

TEST(Simulator, JobsPlayTheSameMatches)
{
    const std::vector<std::string> args = {"--seed", "77", "--matches", "1", "--skills", "3,1,2,3", "--lead", "3"};
    // Copies the shared arguments for each call, so one run's options don't leak into the next.
    auto with = [&](const char* jobs, bool log) {
        auto a = args;
        a.insert(a.end(), {"--jobs", jobs});
        if (log)
            a.push_back("--log");
        return Sim(a);
    };
    const Result one = with("1", true);
    ASSERT_EQ(one.status, 0) << one.err;
    // The log is compared move by move for 1 and 4 threads, the summary for 1 and 3; the number of
    // jobs may change the speed but not a single character.
    EXPECT_EQ(with("4", true).out, one.out);
    EXPECT_EQ(with("3", false).out, with("1", false).out);
}

TEST(Simulator, SummaryIntervalsHoldTheirEstimates)
{
    const Result r = Sim({"--seed", "9", "--matches", "40", "--skills", "0,1,2,2"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto lines = Lines(r.out);
    ASSERT_EQ(lines.size(), 6u) << r.out;
    for (size_t i = 2; i < 6; ++i) {
        const auto f = Fields(lines[i]);
        ASSERT_EQ(f.size(), 9u) << lines[i];
        const double share = std::stod(f[4]);
        const double mean = std::stod(f[5]);
        // An interval is one word, "low-high". stod stops at the dash, so "12.5-40.0" gives 12.5,
        // and the text after the first dash gives 40.0; this reading needs a low end without a
        // minus sign.
        const auto shareLow = std::stod(f[7]);
        const auto shareHigh = std::stod(f[7].substr(f[7].find('-') + 1));
        const auto meanLow = std::stod(f[8]);
        const auto meanHigh = std::stod(f[8].substr(f[8].find('-') + 1));
        // A share may lie on the edge of its interval, as 0 or 100 percent can't be passed, while
        // the mean must lie strictly inside.
        EXPECT_TRUE(shareLow <= share && share <= shareHigh && shareLow >= 0 && shareHigh <= 100) << lines[i];
        EXPECT_TRUE(meanLow < mean && mean < meanHigh) << lines[i];
        // 40 matches: a share is known to within some 10 to 30 points.
        EXPECT_GT(shareHigh - shareLow, 5.0) << lines[i];
        EXPECT_LT(shareHigh - shareLow, 35.0) << lines[i];
    }
}

TEST(Simulator, AcceptsTheLargestSeedAndEveryOptionTogether)
{
    // 4294967295 is 2^32 - 1, the top of the accepted range; one more is among the rejected cases.
    const Result r = Sim({"--seed", "4294967295", "--matches", "1", "--skills", "2,2,2,2", "--active", "0,1,0,1",
                          "--lead", "3", "--trumpj", "0", "--sort", "0", "--check"});
    EXPECT_EQ(r.status, 0) << r.err;
}

namespace {

bool IsReview(const std::string& line) { return line.rfind("review ", 0) == 0; }

// A cost: an optional minus, digits, a point and one digit.
bool OneDecimal(const std::string& w)
{
    // The point must have a digit's room before it and exactly one character after it: in "-0.5"
    // the start is 1, the point is at 2 and 2 + 2 is the length. ".5" fails because the point is
    // at the start.
    const size_t start = !w.empty() && w[0] == '-' ? 1 : 0;
    const size_t dot = w.find('.');
    return dot != std::string::npos && dot > start && dot + 2 == w.size() &&
           std::all_of(w.begin() + static_cast<std::ptrdiff_t>(start), w.end(),
                       [](char ch) { return ch == '.' || (ch >= '0' && ch <= '9'); });
}

} // namespace

// --review adds one line per move of seat 3 after its deal's end and leaves
// every other line as it was; a match taken up part-way reviews the same,
// its draws kept with it, and the threads change nothing.
TEST(Simulator, ReviewAddsALinePerMoveOfSeatThreeAndChangesNoOther)
{
    const std::vector<std::string> args = {"--seed", "31", "--matches", "1", "--skills", "2,1,2,0", "--log"};
    const Result plain = Sim(args);
    ASSERT_EQ(plain.status, 0) << plain.err;
    auto with = [&](std::vector<std::string> more) {
        auto a = args;
        a.push_back("--review");
        a.insert(a.end(), more.begin(), more.end());
        return Sim(a);
    };
    const Result reviewed = with({});
    ASSERT_EQ(reviewed.status, 0) << reviewed.err;

    std::vector<std::string> others;
    std::vector<std::string> moves; // seat 3's "move" lines of the deal, awaiting their review
    int reviews = 0;
    // Sorts the output into ordinary lines and review lines. Moves of seat 3 queue up and each
    // review takes the oldest, so reviews must come in playing order; a move left without one
    // would shift the queue and fail the deal or move number.
    for (const std::string& line : Lines(reviewed.out)) {
        if (!IsReview(line)) {
            others.push_back(line);
            const auto f = Fields(line);
            if (f[0] == "move" && f[3] == "3")
                moves.push_back(line);
            if (f[0] == "end") {
                EXPECT_FALSE(moves.empty()) << "deal " << f[1] << " has no move of seat 3";
            }
            continue;
        }
        ++reviews;
        const auto f = Fields(line);
        ASSERT_EQ(f.size(), 11u) << line;
        // The cost goes into the pattern as its own literal, so Shape still checks the spacing and
        // all other fields, and OneDecimal judges the cost.
        EXPECT_TRUE(Shape(line, "review # # played # up|down best # up|down cost " + f[10])) << line;
        EXPECT_TRUE(OneDecimal(f[10])) << line;
        ASSERT_FALSE(moves.empty()) << "a review line with no move of seat 3 left: " << line;
        const auto m = Fields(moves.front());
        moves.erase(moves.begin());
        EXPECT_EQ(f[1], m[1]) << line;                       // the deal
        EXPECT_EQ(f[2], m[2]) << line;                       // the move number
        EXPECT_EQ(f[4] + " " + f[5], m[4] + " " + m[5]) << line; // the card played, and how
        // Limited to cards put down, because a review line doesn't show which suit was named by a
        // card played up.
        if (f[4] == f[7] && f[5] == f[8] && f[5] == "down") {
            EXPECT_EQ(f[10], "0.0") << "the same card put down costs nothing: " << line;
        }
    }
    EXPECT_TRUE(moves.empty()) << moves.size() << " moves of seat 3 were not reviewed";
    // A floor against a run that reviews next to nothing: with four seats, seat 3 makes 13 of the
    // 52 moves, 156 in twelve deals, well above 108.
    EXPECT_GT(reviews, 12 * 9);
    EXPECT_EQ(others, Lines(plain.out));

    auto reviewsOf = [&](const Result& r) {
        std::vector<std::string> found;
        for (const std::string& line : Lines(r.out))
            if (IsReview(line))
                found.push_back(line);
        return found;
    };
    const auto lines = reviewsOf(reviewed);
    EXPECT_EQ(reviewsOf(with({"--jobs", "3"})), lines);
    // The interrupted run has "resume" text in its output, so only the review lines are compared.
    // Finding that text first proves that the break really happened.
    const Result broken = with({"--break", "200", "--break-on", "move"});
    ASSERT_EQ(broken.status, 0) << broken.err;
    ASSERT_NE(broken.out.find("resume move"), std::string::npos);
    EXPECT_EQ(reviewsOf(broken), lines);
}
