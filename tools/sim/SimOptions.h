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
};

// The options from the command line (program name not included), or none
// with a one-line reason in error.
std::optional<SimOptions> ParseSimOptions(const std::vector<std::string>& args, std::string& error);
