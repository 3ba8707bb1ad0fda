#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the simulator was asked to play.
struct SimOptions {
    std::optional<uint32_t> seed; // none: the calendar time, as the game does
    uint32_t matches = 1;
    std::array<int, 4> skills{0, 0, 0, 0};
    std::array<int, 4> active{1, 1, 1, 1};
    int lead = 0;
    int trumpJ = 1;
    int sort = 1;
    int jobs = 1; // threads for the master's sampling; the results never depend on it
    bool log = false;
    bool check = false;
    // After each deal, seat 3's moves weighed against 達人's choices.
    bool review = false;
    // Take the match up again, through its text form, in a fresh document
    // at this point where the program could have been ended (1 the first):
    // before each Start and each move, and while each question is open.
    std::optional<uint64_t> breakAt;
    // Only a point of this kind counts for breakAt: "start", "move",
    // "suit", "scores" or "again"; empty for any.
    std::string breakOn;
};

// The options from the command line (program name not included), or none
// with a one-line reason in error.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);
