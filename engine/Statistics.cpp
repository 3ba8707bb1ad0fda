/*
 * Counts the human's matches twice over, in one overall record and in one record per table, and
 * turns the whole into text and back. A finished match goes through RecordMatch into both records;
 * a match broken off adds only its deals, through RecordUnfinished. Both share the id of the last
 * match entered, which is how a repeated call is refused. Parse expects the line order Text writes
 * and checks each record's counts against each other, so a change to the updating, the writing or
 * the checks must be carried through to the others.
 */
#include "engine/Statistics.h"

#include "engine/TextFields.h"
#include "engine/ZelDoc.h"

#include <algorithm>
#include <sstream>

namespace {

constexpr std::string_view kFirstLine = "zelvine-stats 1";
// No table can have this key, since IsTableKey wants three pieces between commas.
constexpr std::string_view kOverallKey = "*";
using Count = CStatsRecord::Count;
constexpr Count kMostPerMatch = CStatsRecord::kMostPerMatch;
// Far more tables than the levels and seats can make; a file with more is
// not one of ours.
constexpr size_t kMostTables = 1000;

using Words = std::vector<std::string_view>;

// The count with n more, or the ceiling where that would pass it.
Count AddUpTo(Count count, Count n, Count ceiling) { return n < ceiling - count ? count + n : ceiling; }

void AddMatch(CStatsRecord& r, const CStatsRecord::Match& m, bool humanWon)
{
    const auto human = static_cast<Count>(m.Human());
    // Low totals are good, so best is a minimum. The first match sets it outright, as min with a
    // starting 0 would stay 0 for good; this must therefore come before matches is raised.
    r.best = r.matches == 0 ? human : std::min(r.best, human);
    r.history.push_back(m);
    while (r.history.size() > CStatsRecord::kHistoryLength)
        r.history.pop_front();
    // A record holding as many matches as it can keeps its counts as they
    // are, so that they still agree with each other.
    if (r.matches == CStatsRecord::kMostMatches)
        return;
    r.matches += 1;
    r.deals = AddUpTo(r.deals, kDealsPerMatch, CStatsRecord::kMostDeals);
    r.sumOfTotals += human;
    r.won += humanWon ? 1 : 0;
    // The run is updated before longestRun looks at it: with both at 3, a win makes both 4, and a
    // loss then leaves 0 and 4.
    r.run = humanWon ? r.run + 1 : 0;
    r.longestRun = std::max(r.longestRun, r.run);
}

std::string TotalWord(int total) { return total < 0 ? "-" : std::to_string(total); }

void WriteRecord(std::ostream& out, std::string_view key, const CStatsRecord& r)
{
    // The number of history lines comes last, so that the reader knows how many "m" lines belong
    // to this record.
    out << "record " << key << ' ' << r.matches << ' ' << r.won << ' ' << r.deals << ' ' << r.best << ' '
        << r.sumOfTotals << ' ' << r.run << ' ' << r.longestRun << ' ' << r.history.size() << '\n';
    for (const auto& m : r.history) {
        out << "m";
        for (int t : m.totals)
            out << ' ' << TotalWord(t);
        out << '\n';
    }
}

bool IsTableKey(std::string_view key)
{
    const Words parts = [&] {
        Words w;
        size_t start = 0;
        // The loop goes one past the last character so that the piece after the final comma is
        // taken too: "0,-,3" gives "0", "-" and "3".
        for (size_t i = 0; i <= key.size(); ++i)
            if (i == key.size() || key[i] == ',') {
                w.push_back(key.substr(start, i - start));
                start = i + 1;
            }
        return w;
    }();
    return parts.size() == kHumanSeat && std::all_of(parts.begin(), parts.end(), [](std::string_view p) {
               return p == "-" || TextFields::Number<unsigned>(p).has_value();
           });
}

// The counts are within their ceilings, agree with each other and with what
// a match can give.
bool Consistent(const CStatsRecord& r)
{
    if (r.matches > CStatsRecord::kMostMatches || r.deals > CStatsRecord::kMostDeals || r.best > kMostPerMatch)
        return false;
    // Broken-off matches add deals but no match, so deals has only a lower bound here. With 2
    // matches and a best of 100, deals must be at least 24 and the sum at least 200.
    if (r.won > r.matches || r.longestRun > r.won || r.run > r.longestRun || r.history.size() > r.matches ||
        r.deals < r.matches * kDealsPerMatch || r.sumOfTotals > r.matches * kMostPerMatch ||
        r.sumOfTotals < r.matches * r.best)
        return false;
    const auto mostPerMatch = static_cast<int>(kMostPerMatch);
    return std::all_of(r.history.begin(), r.history.end(), [&](const CStatsRecord::Match& m) {
        // As best is never below 0, this also refuses a history line without a total for the
        // human, while the other seats may have -1.
        return m.Human() >= static_cast<int>(r.best) && m.Human() <= mostPerMatch &&
               std::all_of(m.totals.begin(), m.totals.end(), [&](int t) { return t >= -1 && t <= mostPerMatch; });
    });
}

// "record <key> <9 numbers>" and its history lines, from line index at.
std::optional<std::pair<std::string, CStatsRecord>> ReadRecord(const std::vector<Words>& lines, size_t& at)
{
    // Moves at past the line even when it is refused; Parse counts on that for the line number in
    // its message.
    const Words& w = lines[at++];
    if (w.size() != 10 || w[0] != "record")
        return std::nullopt;
    CStatsRecord r;
    const auto matches = TextFields::Number<Count>(w[2]);
    const auto won = TextFields::Number<Count>(w[3]);
    const auto deals = TextFields::Number<Count>(w[4]);
    const auto best = TextFields::Number<Count>(w[5]);
    const auto sum = TextFields::Number<Count>(w[6]);
    const auto run = TextFields::Number<Count>(w[7]);
    const auto longest = TextFields::Number<Count>(w[8]);
    const auto count = TextFields::Number<size_t>(w[9]);
    // The count is compared with the lines left, so the loop below cannot run past the end of the
    // list.
    if (!matches || !won || !deals || !best || !sum || !run || !longest || !count ||
        *count > CStatsRecord::kHistoryLength || lines.size() - at < *count)
        return std::nullopt;
    r.matches = *matches;
    r.won = *won;
    r.deals = *deals;
    r.best = *best;
    r.sumOfTotals = *sum;
    r.run = *run;
    r.longestRun = *longest;
    for (size_t i = 0; i < *count; ++i) {
        const Words& m = lines[at++];
        if (m.size() != 1 + kSeatCount || m[0] != "m")
            return std::nullopt;
        CStatsRecord::Match match;
        for (size_t s = 0; s < kSeatCount; ++s) {
            if (m[s + 1] == "-")
                continue;
            const auto t = TextFields::Number<int>(m[s + 1]);
            if (!t)
                return std::nullopt;
            match.totals[s] = *t;
        }
        r.history.push_back(match);
    }
    // Has to wait until the history is read, because the history is checked against best and
    // matches.
    if (!Consistent(r))
        return std::nullopt;
    return std::make_pair(std::string(w[1]), r);
}

} // namespace

double CStatsRecord::Match::OpponentsAverage() const
{
    // Seats without a total count neither in the sum nor in the divisor: 100, -1 and 201 give
    // 150.5, and three empty seats give -1.
    int sum = 0;
    int n = 0;
    for (int i = 0; i < kHumanSeat; ++i) {
        if (totals[static_cast<size_t>(i)] < 0)
            continue;
        sum += totals[static_cast<size_t>(i)];
        ++n;
    }
    return n ? static_cast<double>(sum) / n : -1.0;
}

std::string CStatistics::TableKey(const CGameTable& doc)
{
    std::string key;
    for (int i = 0; i < kHumanSeat; ++i) {
        const CPlayer& seat = doc.Seat(i);
        // Left at level 0, across sitting out and right at level 3 give "0,-,3". The human's own
        // level is not part of the key.
        key += (i ? "," : "") + (seat.bActive ? std::to_string(seat.Skill) : std::string("-"));
    }
    return key;
}

bool CStatistics::RecordMatch(const std::string& table, uint64_t matchId, const std::array<int, kSeatCount>& totals,
                              int winner)
{
    // A human sitting out (settings edited by hand) has no total to record.
    if (matchId == m_lastRecorded || totals[kHumanSeat] < 0)
        return false;
    // Set only once the match is accepted, so a refused call leaves the earlier id in place.
    m_lastRecorded = matchId;
    CStatsRecord::Match m;
    m.totals = totals;
    const bool humanWon = winner == kHumanSeat;
    AddMatch(m_overall, m, humanWon);
    AddMatch(m_tables[table], m, humanWon);
    return true;
}

bool CStatistics::RecordUnfinished(const std::string& table, uint64_t matchId, unsigned dealsPlayed)
{
    // With no deal played the id is not taken, so the same match can still be recorded later. Once
    // deals have been added, RecordMatch refuses this id while it is the last one.
    if (matchId == m_lastRecorded || dealsPlayed == 0)
        return false;
    m_lastRecorded = matchId;
    for (CStatsRecord* r : {&m_overall, &m_tables[table]})
        r->deals = AddUpTo(r->deals, dealsPlayed, CStatsRecord::kMostDeals);
    return true;
}

const CStatsRecord& CStatistics::Table(const std::string& key) const
{
    static const CStatsRecord kNone;
    // Uses find, as asking about an unknown table must not add an empty record that Text would
    // then write.
    const auto it = m_tables.find(key);
    return it == m_tables.end() ? kNone : it->second;
}

std::string CStatistics::Text() const
{
    std::ostringstream out;
    out << kFirstLine << '\n';
    out << "last " << m_lastRecorded << '\n';
    WriteRecord(out, kOverallKey, m_overall);
    for (const auto& [key, record] : m_tables)
        WriteRecord(out, key, record);
    out << "end\n";
    return out.str();
}

std::optional<CStatistics> CStatistics::Parse(const std::string& text, std::string& error)
{
    // The line break is part of the comparison, so a version "10" does not pass for version 1.
    if (text.compare(0, kFirstLine.size() + 1, std::string(kFirstLine) + '\n') != 0) {
        error = "not a statistics file of this version";
        return std::nullopt;
    }
    const auto lines = TextFields::Lines(std::string_view(text).substr(kFirstLine.size() + 1));
    // The least there can be is the "last" line, the overall record and "end".
    if (!lines || lines->size() < 3) {
        error = "a line is broken or missing";
        return std::nullopt;
    }
    CStatistics stats;
    const Words& last = lines->front();
    const auto id = last.size() == 2 && last[0] == "last" ? TextFields::Number<uint64_t>(last[1]) : std::nullopt;
    if (!id) {
        error = "no last match";
        return std::nullopt;
    }
    stats.m_lastRecorded = *id;
    size_t at = 1;
    bool overallSeen = false;
    while (at < lines->size() && (*lines)[at] != Words{"end"}) {
        auto record = ReadRecord(*lines, at);
        if (!record) {
            error = "record before line " + std::to_string(at + 2) + " is damaged";
            return std::nullopt;
        }
        if (!overallSeen) {
            if (record->first != kOverallKey) {
                error = "the overall record does not come first";
                return std::nullopt;
            }
            stats.m_overall = std::move(record->second);
            overallSeen = true;
            continue;
        }
        // The emplace stands last, so a record is added only under a valid key and below the
        // limit; it fails for a key already there.
        if (!IsTableKey(record->first) || stats.m_tables.size() >= kMostTables ||
            !stats.m_tables.emplace(record->first, std::move(record->second)).second) {
            error = "a table is named wrongly or twice";
            return std::nullopt;
        }
    }
    // Here at should be on "end" as the last line. A missing "end" leaves at equal to the size,
    // and lines after it make the size too large; both are refused.
    if (!overallSeen || at + 1 != lines->size()) {
        error = "the file does not end where it should";
        return std::nullopt;
    }
    return stats;
}
