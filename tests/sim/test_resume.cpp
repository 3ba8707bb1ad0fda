// A match ended at any point where the program can end (before a Start or
// a move, or while a question is open) and taken up again from its text in
// a fresh document plays on exactly as without the break.
#include "Simulator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct SimRun {
    int status;
    std::string log;
    std::string err;
};

SimRun Sim(std::vector<std::string> args)
{
    std::ostringstream out;
    std::ostringstream err;
    const int status = RunSimulator(args, out, err);
    return {status, out.str(), err.str()};
}

// The log without the line that says where the break was, and that line.
std::pair<std::string, std::string> SplitResume(const std::string& log)
{
    std::istringstream in(log);
    std::string kept;
    std::string resume;
    for (std::string line; std::getline(in, line);) {
        if (line.rfind("resume ", 0) == 0)
            resume = line.substr(7);
        else
            kept += line + '\n';
    }
    return {kept, resume};
}

// Settings that vary with the seed: levels, who takes part, lead rule, J
// rule and sorting.
std::vector<std::string> Table(uint32_t seed, uint32_t matches)
{
    const char* skills[] = {"0,0,0,0", "2,2,2,2", "1,2,0,1", "2,0,1,2", "0,1,2,2"};
    const char* active[] = {"1,1,1,1", "0,1,1,1", "1,1,0,1", "0,1,0,1"};
    return {"--log", "--check", "--seed", std::to_string(seed), "--matches", std::to_string(matches),
            "--skills", skills[seed % 5], "--active", active[(seed / 5) % 4], "--lead", std::to_string(seed % 4),
            "--trumpj", std::to_string((seed / 3) % 2), "--sort", std::to_string((seed / 7) % 2)};
}

} // namespace

// A random point anywhere in two matches, over many seeds and tables.
TEST(Resume, AtAnyPointPlaysOnWithTheSameMoves)
{
    std::map<std::string, int> kinds;
    for (uint32_t seed = 1; seed <= 400; ++seed) {
        const auto args = Table(seed, 2);
        const SimRun plain = Sim(args);
        ASSERT_EQ(plain.status, 0) << plain.err;
        // Two matches hold about 1,300 points; a point past the end of the
        // run breaks nothing and shows as such.
        auto broken = args;
        const uint64_t point = 1 + (seed * 2654435761u) % 1300;
        broken.insert(broken.end(), {"--break", std::to_string(point)});
        const SimRun resumed = Sim(broken);
        ASSERT_EQ(resumed.status, 0) << "seed " << seed << " point " << point << ": " << resumed.err;
        const auto [log, kind] = SplitResume(resumed.log);
        EXPECT_EQ(log, plain.log) << "seed " << seed << " point " << point << " (" << kind << ")";
        ++kinds[kind.empty() ? "none" : kind];
    }
    // The random points reached both kinds of moves' points and the questions.
    EXPECT_GT(kinds["move"], 300);
    EXPECT_GT(kinds["suit"], 0);
}

// Every kind of point, early and late in the run: the first Start, a later
// match's first Start, the suit chooser, the score table after each deal
// and the play-again question of the first and the last match.
TEST(Resume, AtEveryKindOfPointPlaysOnWithTheSameMoves)
{
    const std::map<std::string, std::vector<uint64_t>> points = {
        {"start", {1, 2}},
        {"move", {1, 52, 53, 600, 1200}},
        {"suit", {1, 5, 20, 60}},
        {"scores", {1, 11, 12, 13, 24}},
        {"again", {1, 2}},
    };
    for (uint32_t seed = 11; seed <= 40; ++seed) {
        const auto args = Table(seed, 2);
        const SimRun plain = Sim(args);
        ASSERT_EQ(plain.status, 0) << plain.err;
        for (const auto& [kind, at] : points) {
            for (uint64_t point : at) {
                auto broken = args;
                broken.insert(broken.end(), {"--break", std::to_string(point), "--break-on", kind});
                const SimRun resumed = Sim(broken);
                ASSERT_EQ(resumed.status, 0) << resumed.err;
                const auto [log, where] = SplitResume(resumed.log);
                EXPECT_EQ(log, plain.log) << "seed " << seed << ", " << kind << " point " << point;
                // Suit questions come with the human's same-rank and J plays;
                // the other kinds are always there.
                if (kind != "suit") {
                    EXPECT_EQ(where, kind) << "seed " << seed << ", " << kind << " point " << point;
                }
            }
        }
    }
}

// The summary counts each match once: a match taken up while its
// play-again question is open ends a second time in the fresh document.
TEST(Resume, TheSummaryCountsAMatchTakenUpAtItsEndOnce)
{
    for (const char* kind : {"again", "scores", "suit"}) {
        for (uint32_t seed = 3; seed <= 8; ++seed) {
            auto args = Table(seed, 3);
            args.erase(args.begin()); // the summary, not the log
            const SimRun plain = Sim(args);
            ASSERT_EQ(plain.status, 0) << plain.err;
            for (const char* point : {"1", "2"}) {
                auto broken = args;
                broken.insert(broken.end(), {"--break", point, "--break-on", kind});
                const SimRun resumed = Sim(broken);
                ASSERT_EQ(resumed.status, 0) << resumed.err;
                EXPECT_EQ(resumed.log, plain.log) << kind << " point " << point << ", seed " << seed;
            }
        }
    }
}

// The 達人 reads the deal's moves so far: taken up part-way through a deal,
// a match with it at the table plays on with the same moves.
TEST(Resume, WithTheMasterAtTheTablePlaysOnWithTheSameMoves)
{
    const char* tables[] = {"3,1,2,0", "0,2,3,3"};
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        auto args = Table(seed, 1);
        const auto skills = std::find(args.begin(), args.end(), "--skills") + 1;
        *skills = tables[seed % 2];
        args.insert(args.end(), {"--jobs", "2"});
        const SimRun plain = Sim(args);
        ASSERT_EQ(plain.status, 0) << plain.err;
        auto broken = args;
        // A point past a deal's first move, so that moves are on record.
        const uint64_t point = 2 + (seed * 7919u) % 500;
        broken.insert(broken.end(), {"--break", std::to_string(point), "--break-on", "move"});
        const SimRun resumed = Sim(broken);
        ASSERT_EQ(resumed.status, 0) << resumed.err;
        const auto [log, where] = SplitResume(resumed.log);
        EXPECT_EQ(where, "move") << "seed " << seed;
        EXPECT_EQ(log, plain.log) << "seed " << seed << " point " << point;
    }
}
