#include "engine/Statistics.h"

#include "tests/engine/EngineTable.h"

namespace {

using Totals = std::array<int, kSeatCount>;
const std::string kTable = "2,1,-";

// The human's seat is 3; a total of -1 is a seat sitting out.
Totals Match(int human, int left = 100, int across = 100, int right = -1) { return {left, across, right, human}; }

// The counts of a record, in the order the text gives them.
struct Counts {
    uint64_t matches, won, deals, best, sum, run, longestRun;
    bool operator==(const Counts&) const = default;
};

void PrintTo(const Counts& c, std::ostream* os)
{
    *os << c.matches << ' ' << c.won << ' ' << c.deals << ' ' << c.best << ' ' << c.sum << ' ' << c.run << ' '
        << c.longestRun;
}

Counts CountsOf(const CStatsRecord& r)
{
    return {r.matches, r.won, r.deals, r.best, r.sumOfTotals, r.run, r.longestRun};
}

// A record file holding only the overall record, with no history.
std::string RecordText(const Counts& c)
{
    return "zelvine-stats 1\nlast 9\nrecord * " + std::to_string(c.matches) + ' ' + std::to_string(c.won) + ' ' +
           std::to_string(c.deals) + ' ' + std::to_string(c.best) + ' ' + std::to_string(c.sum) + ' ' +
           std::to_string(c.run) + ' ' + std::to_string(c.longestRun) + " 0\nend\n";
}

constexpr uint64_t k32 = uint64_t{1} << 32;
constexpr uint64_t kFull = CStatsRecord::kMostMatches;

} // namespace

TEST(Statistics, AMatchCountsOnceHoweverOftenItEnds)
{
    CStatistics stats;
    EXPECT_TRUE(stats.RecordMatch(kTable, 7, Match(80), kHumanSeat));
    EXPECT_FALSE(stats.RecordMatch(kTable, 7, Match(80), kHumanSeat));
    EXPECT_EQ(stats.Overall().matches, 1u);
    EXPECT_EQ(stats.Table(kTable).matches, 1u);
    EXPECT_EQ(stats.Overall().deals, 12u);
    // Starting the record again does not make the last match new.
    stats.Reset();
    EXPECT_FALSE(stats.RecordMatch(kTable, 7, Match(80), kHumanSeat));
    EXPECT_EQ(stats.Overall().matches, 0u);
}

TEST(Statistics, WinsRunsBestAndAverageByTableAndOverall)
{
    CStatistics stats;
    const std::string other = "0,0,0";
    uint64_t id = 1;
    // Won, won, lost, won, won, won at kTable; one loss at another table
    // between them breaks the overall run only.
    const int human[] = {50, 40, 90, 70, 30, 60};
    const bool won[] = {true, true, false, true, true, true};
    for (int i = 0; i < 6; ++i) {
        stats.RecordMatch(kTable, id++, Match(human[i]), won[i] ? kHumanSeat : 0);
        if (i == 3)
            stats.RecordMatch(other, id++, Match(200), 1);
    }
    const CStatsRecord& t = stats.Table(kTable);
    EXPECT_EQ(t.matches, 6u);
    EXPECT_EQ(t.won, 5u);
    EXPECT_EQ(t.best, 30u);
    EXPECT_DOUBLE_EQ(t.Average(), (50 + 40 + 90 + 70 + 30 + 60) / 6.0);
    EXPECT_EQ(t.run, 3u);
    EXPECT_EQ(t.longestRun, 3u);
    const CStatsRecord& all = stats.Overall();
    EXPECT_EQ(all.matches, 7u);
    EXPECT_EQ(all.run, 2u);
    EXPECT_EQ(all.longestRun, 2u);
    EXPECT_EQ(all.best, 30u);
    EXPECT_EQ(stats.Table(other).won, 0u);
    EXPECT_EQ(t.history.back().totals, Match(60));
    EXPECT_DOUBLE_EQ(t.history.back().OpponentsAverage(), 100.0);
}

TEST(Statistics, HistoryKeepsTheLastHundredAndUnfinishedMatchesCountTheirDeals)
{
    CStatistics stats;
    for (uint64_t id = 1; id <= 130; ++id)
        stats.RecordMatch(kTable, id, Match(static_cast<int>(id)), 0);
    ASSERT_EQ(stats.Table(kTable).history.size(), 100u);
    EXPECT_EQ(stats.Table(kTable).history.front().Human(), 31);
    EXPECT_EQ(stats.Table(kTable).matches, 130u);

    EXPECT_TRUE(stats.RecordUnfinished(kTable, 500, 5));
    EXPECT_FALSE(stats.RecordUnfinished(kTable, 500, 5));
    EXPECT_EQ(stats.Table(kTable).deals, 130u * 12 + 5);
    EXPECT_EQ(stats.Overall().matches, 130u);
}

TEST(Statistics, TableKeyNamesTheComputerSeatsLevelsAndWhoSitsOut)
{
    CAppState app;
    CMemorySettings store;
    store.WriteInt("Players", "Skill1", 2);
    store.WriteInt("Players", "Skill2", 1);
    store.WriteInt("Players", "Active3", 0);
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    CZelDoc doc(app, store, events, questions, clock, 1);
    EXPECT_EQ(CStatistics::TableKey(doc), "2,1,-");
    // A level the settings may hold later is just its number.
    doc.Seat(0).Skill = 3;
    EXPECT_EQ(CStatistics::TableKey(doc), "3,1,-");
}

TEST(Statistics, TextReadsBackAndDamageIsRefused)
{
    CStatistics stats;
    stats.RecordMatch(kTable, 3, Match(80), kHumanSeat);
    stats.RecordMatch("0,0,0", 4, Match(120, 90, 100, 110), 1);
    stats.RecordUnfinished("0,0,0", 5, 4);
    const std::string text = stats.Text();
    std::string error;
    const auto read = CStatistics::Parse(text, error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(*read, stats);

    const std::pair<std::string, std::string> damages[] = {
        {"zelvine-stats 1", "zelvine-stats 9"},
        {"last 5", "last x"},
        {"record * 2 1", "record * 2 3"},   // more won than played
        {"record * 2", "record * 1"},       // fewer matches than history
        {"record 2,1,-", "record 2,1"},     // not a table
        {"record 2,1,-", "record 0,0,0"},   // a table twice
        {"m 100 100 - 80", "m 100 100 - 99999"}, // a total no match gives
        {"m 100 100 - 80", "m 100 100 -"},
        {"\nend\n", "\n"},
    };
    for (const auto& [from, to] : damages) {
        std::string bad = text;
        const size_t at = bad.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        bad.replace(at, from.size(), to);
        EXPECT_FALSE(CStatistics::Parse(bad, error)) << from << " -> " << to;
    }
    EXPECT_FALSE(CStatistics::Parse(text.substr(0, text.size() / 2), error));
    EXPECT_FALSE(CStatistics::Parse(text + "end\n", error));
}

// However large the counts a record holds, one more match and some deals of
// an unfinished one add exactly, or leave a count at its ceiling, and the
// record then reads back as written.
TEST(Statistics, LargeCountsGrowWithoutWrappingAndReadBack)
{
    struct Case {
        const char* what;
        Counts before;
        Counts after; // one match won with a total of 80, then 5 deals given up
    };
    const uint64_t m = k32 - 1;
    const Case cases[] = {
        {"deals just below 2^32", {1, 0, k32 - 6, 100, 100, 0, 0}, {2, 1, k32 + 11, 80, 180, 1, 1}},
        {"matches, wins and runs at 2^32 - 1", {m, m, 12 * m, 100, 100 * m, m, m},
         {m + 1, m + 1, 12 * m + 17, 80, 100 * m + 80, m + 1, m + 1}},
        {"the deals at their ceiling", {1, 0, CStatsRecord::kMostDeals, 100, 100, 0, 0},
         {2, 1, CStatsRecord::kMostDeals, 80, 180, 1, 1}},
        {"as many matches as a record holds", {kFull, 3, CStatsRecord::kMostDeals, 90, 100 * kFull, 1, 2},
         {kFull, 3, CStatsRecord::kMostDeals, 80, 100 * kFull, 1, 2}},
    };
    for (const Case& c : cases) {
        std::string error;
        auto stats = CStatistics::Parse(RecordText(c.before), error);
        ASSERT_TRUE(stats) << c.what << ": " << error;
        ASSERT_EQ(CountsOf(stats->Overall()), c.before) << c.what;
        stats->RecordMatch(kTable, 11, Match(80), kHumanSeat);
        stats->RecordUnfinished(kTable, 12, 5);
        EXPECT_EQ(CountsOf(stats->Overall()), c.after) << c.what;
        const auto read = CStatistics::Parse(stats->Text(), error);
        ASSERT_TRUE(read) << c.what << ": " << error;
        EXPECT_EQ(*read, *stats) << c.what;
    }
}

// Past the ceilings a record is not one the program writes; below them no
// sum or product the checks form can wrap.
TEST(Statistics, CountsPastTheirCeilingsAreRefused)
{
    const uint64_t over = kFull + 1;
    const Counts refused[] = {
        {over, 0, 12 * over, 100, 100 * over, 0, 0},
        {1, 0, CStatsRecord::kMostDeals + 1, 100, 100, 0, 0},
        // matches * best would wrap to 0 in 64 bits and pass for any sum.
        {uint64_t{1} << 61, 0, uint64_t{3} << 62, 8, 0, 0, 0},
    };
    std::string error;
    for (const Counts& c : refused)
        EXPECT_FALSE(CStatistics::Parse(RecordText(c), error)) << RecordText(c);
}
