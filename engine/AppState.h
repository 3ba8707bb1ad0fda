#pragma once

#include "resources/ResourceIds.h"

#include <array>
#include <climits>
#include <cstdint>

class CSettingsStore;

// One stored integer option: where it is stored, its default, and the range
// it is brought into on reading. The upper limit compares as unsigned, so a
// negative stored number reads as the upper limit; the lower limit compares
// as signed and applies after it.
struct CIntOption {
    int Section;
    int Name;
    int Default;
    int Min = INT_MIN;
    unsigned Max = UINT_MAX;

    constexpr int Limit(int stored) const
    {
        const int atMost = static_cast<unsigned>(stored) > Max ? static_cast<int>(Max) : stored;
        return atMost < Min ? Min : atMost;
    }
};

// The options as stored. Flags keep any value (non-zero means on).
namespace Option {
inline constexpr CIntOption CurBackID{IDS_SEC_VIEW, IDS_VAL_CURBACKID, 0, 0, kCustomBackId};
inline constexpr CIntOption ThinkingTime{IDS_SEC_VIEW, IDS_VAL_THINKINGTIME, 10, 1, 10}; // times 200 ms
inline constexpr CIntOption AnimationSpeed{IDS_SEC_VIEW, IDS_VAL_ANIMATIONSPEED, 8, 0, 10}; // 0: no glide
inline constexpr CIntOption bAutoStart{IDS_SEC_VIEW, IDS_VAL_AUTOSTART, 0};
inline constexpr CIntOption bSort{IDS_SEC_VIEW, IDS_VAL_SORT, 1};
inline constexpr CIntOption Advise{IDS_SEC_VIEW, IDS_VAL_ADVISE, 1};
// The table and its cards grow with the window.
inline constexpr CIntOption bScaleCards{IDS_SEC_VIEW, IDS_VAL_SCALECARDS, 1};
inline constexpr CIntOption Lead{IDS_SEC_RULE, IDS_VAL_LEAD, 0, 0, 3};
inline constexpr CIntOption TrumpJ{IDS_SEC_RULE, IDS_VAL_TRUMPJ, 1};
// Any colour; read with the system's window colour as its default.
inline constexpr CIntOption BkGndColor{IDS_SEC_VIEW, IDS_VAL_BKGNDCOLOR, 0x00FFFFFF};
// The main window's outer size; the screen is the upper limit.
inline constexpr CIntOption WndWidth{IDS_SEC_VIEW, IDS_VAL_WNDWIDTH, 954, 636};
inline constexpr CIntOption WndHeight{IDS_SEC_VIEW, IDS_VAL_WNDHEIGHT, 720, 480};
// Whether the window was maximised at its close; the size above stays the
// one it has when not.
inline constexpr CIntOption bMaximized{IDS_SEC_VIEW, IDS_VAL_MAXIMIZED, 0};
// Whether the review of the human's moves opens by itself after each deal.
inline constexpr CIntOption bAutoReview{IDS_SEC_VIEW, IDS_VAL_AUTOREVIEW, 0};
} // namespace Option

// The options the application object keeps while the program runs, under
// their stored names. Colours are 0x00BBGGRR.
struct CSettingsRecord {
    uint32_t BkGndColor = static_cast<uint32_t>(Option::BkGndColor.Default);
    int CurBackID = Option::CurBackID.Default;
    std::array<uint32_t, 16> CustomColor{};
    int ThinkingTime = Option::ThinkingTime.Default;
    int AnimationSpeed = Option::AnimationSpeed.Default;
    int bAutoStart = Option::bAutoStart.Default;
    int bSort = Option::bSort.Default;
    int Advise = Option::Advise.Default;
    int bScaleCards = Option::bScaleCards.Default;
    int Lead = Option::Lead.Default;
    int TrumpJ = Option::TrumpJ.Default;
    int bAutoReview = Option::bAutoReview.Default;
};

// Reads the options in their fixed order, each with its default and range.
void ReadOptions(CSettingsStore& store, CSettingsRecord& rec, uint32_t systemWindowColor);
// Writes every option back, in range, as held in memory.
void WriteOptions(CSettingsStore& store, const CSettingsRecord& rec);

// The main window's outer size as stored, brought into range for a screen,
// and whether it opens maximised.
struct CWindowSize {
    int cx = Option::WndWidth.Default;
    int cy = Option::WndHeight.Default;
    bool Maximized = Option::bMaximized.Default != 0;
};
CWindowSize ReadWindowSize(CSettingsStore& store, int screenWidth, int screenHeight);
void WriteWindowSize(CSettingsStore& store, const CWindowSize& size);

constexpr int kMinWindowWidth = Option::WndWidth.Min;
constexpr int kMinWindowHeight = Option::WndHeight.Min;

// What the application object holds for the engine: the options and the
// match fields.
struct CAppState {
    CSettingsRecord Opt;
    unsigned DealNo = 0;     // deal in progress 1..12; 13 after the twelfth
    int bPlaying = 0;        // a deal is being played
    uint32_t LastMoveTick = 0;
};
