#pragma once

#include <array>
#include <cstdint>

class CSettingsStore;

// The options the application object keeps while the program runs, under
// their stored names. Colours are 0x00BBGGRR.
struct CSettingsRecord {
    uint32_t BkGndColor = 0x00FFFFFF;
    int CurBackID = 0;
    std::array<uint32_t, 16> CustomColor{};
    int ThinkingTime = 10;
    int AnimationSpeed = 8;
    int bAutoStart = 0;
    int bSort = 1;
    int Advise = 1;
    int Lead = 0;
    int TrumpJ = 1;
};

// Reads the options in their fixed order, each with its default and range.
void ReadOptions(CSettingsStore& store, CSettingsRecord& rec, uint32_t systemWindowColor);
// Writes every option back, in range, as held in memory.
void WriteOptions(CSettingsStore& store, const CSettingsRecord& rec);

// The main window's outer size as stored, brought into range for a screen.
struct CWindowSize {
    int cx = 954;
    int cy = 720;
};
CWindowSize ReadWindowSize(CSettingsStore& store, int screenWidth, int screenHeight);
void WriteWindowSize(CSettingsStore& store, int cx, int cy);

constexpr int kMinWindowWidth = 636;
constexpr int kMinWindowHeight = 480;

// What the application object holds for the engine: the options and the
// match fields.
struct CAppState {
    CSettingsRecord Opt;
    unsigned DealNo = 0;     // deal in progress 1..12; 13 after the twelfth
    int bPlaying = 0;        // a deal is being played
    uint32_t LastMoveTick = 0;
};
