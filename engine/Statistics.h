#pragma once

#include "engine/Player.h"

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>

class CGameTable;

// How the human has done: for each table of opponents (who takes part and
// at which level) and over all tables together. Lower totals are better.
struct CStatsRecord {
    // The totals of one finished match, by seat; -1 for a seat that sat out.
    struct Match {
        std::array<int, kSeatCount> totals{-1, -1, -1, -1};
        bool operator==(const Match&) const = default;
        int Human() const { return totals[kHumanSeat]; }
        // The average of the computer seats that took part; -1 with none.
        double OpponentsAverage() const;
    };
    static constexpr size_t kHistoryLength = 100;

    // Counts stop at their ceilings rather than wrap, so that a record
    // always reads back as written. The ceilings keep the sum of totals
    // within the 53 bits a double holds exactly, so that the average is
    // taken of exact values, and no product the reading checks form can
    // wrap.
    using Count = uint64_t;
    static constexpr Count kMostPerMatch = Count{kDealsPerMatch} * kMostPerDeal;
    static constexpr Count kMostMatches = (Count{1} << 53) / kMostPerMatch;
    static constexpr Count kMostDeals = kMostMatches * kDealsPerMatch;

    Count matches = 0; // finished matches
    Count won = 0;     // of them won by the human
    Count deals = 0;   // deals played to the end, finished matches or not
    Count best = 0;    // the human's lowest match total; 0 before any match
    Count sumOfTotals = 0;
    Count run = 0; // matches won in a row up to the last one
    Count longestRun = 0;
    std::deque<Match> history; // oldest first, the last kHistoryLength matches

    double Average() const { return matches ? static_cast<double>(sumOfTotals) / matches : 0.0; }
    bool operator==(const CStatsRecord&) const = default;
};

class CStatistics {
public:
    // The id no match has: the record's "none recorded yet".
    static constexpr uint64_t kNoMatch = 0;

    // The table's key: the computer seats' levels, left to right, "-" for a
    // seat that sits out: "2,1,-".
    static std::string TableKey(const CGameTable& doc);

    // The end of a match, its totals final. A match already recorded (the
    // same id, as when it was taken up again from before its last move)
    // changes nothing; false then.
    bool RecordMatch(const std::string& table, uint64_t matchId, const std::array<int, kSeatCount>& totals, int winner);
    // A match given up before its end (new players or rules): its finished
    // deals count as played. False when it was recorded already.
    bool RecordUnfinished(const std::string& table, uint64_t matchId, unsigned dealsPlayed);

    const CStatsRecord& Overall() const { return m_overall; }
    // The record of one table; an empty one for a table never played.
    const CStatsRecord& Table(const std::string& key) const;
    const std::map<std::string, CStatsRecord>& Tables() const { return m_tables; }
    uint64_t LastRecorded() const { return m_lastRecorded; }
    // Starts the record again. The match recorded last stays known, so that
    // taking it up again does not count it anew.
    void Reset()
    {
        const uint64_t last = m_lastRecorded;
        *this = CStatistics();
        m_lastRecorded = last;
    }

    // The text form, versioned; parsing accepts only that form, with every
    // count and value in range.
    std::string Text() const;
    static std::optional<CStatistics> Parse(const std::string& text, std::string& error);

    bool operator==(const CStatistics&) const = default;

private:
    CStatsRecord m_overall;
    std::map<std::string, CStatsRecord> m_tables;
    uint64_t m_lastRecorded = kNoMatch; // the id of the match recorded last
};
