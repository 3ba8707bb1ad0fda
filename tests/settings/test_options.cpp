/*
 * Checks how options and the window's size pass between a settings record and a key store held in
 * memory. Most tests store raw values, read them through the real reading functions and compare
 * the result, and several write it back and look at the stored keys. Read fills the record with
 * marker values before each load, so a field the reader leaves alone shows up as a wrong value.
 * Each case in the tables gets a new store, so no key carries over from one case to the next.
 */
#include "engine/AppState.h"
#include "engine/SettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Ties references, not copies, so the record must outlive the comparison; a temporary lasts to the
// end of the EXPECT_EQ statement, which is enough. A new option must be added here too, or the
// whole-record comparisons pass without looking at it.
auto Fields(const CSettingsRecord& r)
{
    return std::tie(r.BkGndColor, r.CurBackID, r.CustomColor, r.ThinkingTime, r.AnimationSpeed, r.bAutoStart,
                    r.bSort, r.Advise, r.Lead, r.TrumpJ, r.bScaleCards);
}

const std::string kSixteenZeros = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";
// Differs from the 0 that Read puts in BkGndColor, so a match proves the fallback colour was taken
// from the argument.
constexpr uint32_t kSystemColor = 0x00ABCDEF;

CSettingsRecord Read(CMemorySettings& store)
{
    CSettingsRecord rec;
    // Nothing of the record's own initial values may show through.
    rec.BkGndColor = 0;
    // The colour tests expect 0 in every place a text does not fill, so a 7 left there fails them.
    rec.CustomColor.fill(7);
    // No test here expects -99, so an option the reader skips cannot pass by chance.
    rec.CurBackID = rec.ThinkingTime = rec.AnimationSpeed = rec.bAutoStart = rec.bSort = rec.Advise = rec.Lead =
        rec.TrumpJ = rec.bScaleCards = -99;
    ReadOptions(store, rec, kSystemColor);
    return rec;
}

} // namespace

TEST(Options, FirstStartGivesTheDefaultsAndWritesEveryOption)
{
    CMemorySettings store;
    const CSettingsRecord rec = Read(store);
    EXPECT_EQ(rec.BkGndColor, kSystemColor);
    EXPECT_EQ(rec.CurBackID, 0);
    EXPECT_EQ(rec.CustomColor, (std::array<uint32_t, 16>{}));
    EXPECT_EQ(rec.ThinkingTime, 10);
    EXPECT_EQ(rec.AnimationSpeed, 8);
    EXPECT_EQ(rec.bAutoStart, 0);
    EXPECT_EQ(rec.bSort, 1);
    EXPECT_EQ(rec.Advise, 1);
    EXPECT_EQ(rec.Lead, 0);
    EXPECT_EQ(rec.TrumpJ, 1);
    EXPECT_EQ(rec.bScaleCards, 1);

    WriteOptions(store, rec);
    EXPECT_EQ(store.ReadText("View", "CustomColor", ""), kSixteenZeros);
    for (const char* name : {"BkGndColor", "CurBackID", "ThinkingTime", "AnimationSpeed", "bSort", "bAutoStart",
                             "Advise", "bScaleCards"})
        EXPECT_TRUE(store.Has("View", name)) << name;
    EXPECT_TRUE(store.Has("Rule", "Lead"));
    EXPECT_TRUE(store.Has("Rule", "TrumpJ"));
    EXPECT_EQ(store.ReadInt("View", "BkGndColor", 0), static_cast<int>(kSystemColor));
}

// A record that was never read holds what an empty store gives.
TEST(Options, TheRecordStartsAtTheStoredDefaults)
{
    CMemorySettings store;
    CSettingsRecord read = Read(store);
    // Read passes kSystemColor as the fallback, which the record's own initial value cannot know;
    // levelling this field leaves the others to be compared.
    read.BkGndColor = CSettingsRecord{}.BkGndColor; // the system's colour, not a constant
    EXPECT_EQ(Fields(CSettingsRecord{}), Fields(read));
}

TEST(Options, RoundTripKeepsEveryValue)
{
    CSettingsRecord rec;
    // Each value assigned here is in range and differs from its default, so an option lost on the
    // way would come back as the default and fail.
    rec.BkGndColor = 0x00102030;
    rec.CurBackID = 11;
    // The ten colours not listed become 0. Those with the top bit set must be written as unsigned
    // decimals: 0x80000000 as 2147483648, not as a negative number.
    rec.CustomColor = {0x00FFFFFF, 0xFFFFFFFF, 0, 1, 0x80000000, 0x00808080};
    rec.ThinkingTime = 1;
    rec.AnimationSpeed = 0;
    rec.bAutoStart = 1;
    rec.bSort = 0;
    rec.Advise = 0;
    rec.Lead = 3;
    rec.TrumpJ = 0;
    CMemorySettings store;
    WriteOptions(store, rec);
    EXPECT_EQ(store.ReadText("View", "CustomColor", ""),
              "16777215,4294967295,0,1,2147483648,8421504,0,0,0,0,0,0,0,0,0,0,");
    EXPECT_EQ(Fields(Read(store)), Fields(rec));
}

struct StoredNumber {
    const char* section;
    const char* name;
    int stored;
    // Points to the record member that the stored key should end up in, so one loop can check
    // different options.
    int CSettingsRecord::*field;
    int expected;
};

TEST(Options, StoredNumbersAreBroughtIntoRange)
{
    // A negative number goes to the upper limit, not the lower: Lead -1 gives 3, just as 4 does.
    // Only ThinkingTime has a lower limit above 0, so a stored 0 becomes 1.
    const std::vector<StoredNumber> cases = {
        {"View", "CurBackID", 11, &CSettingsRecord::CurBackID, 11},
        {"View", "CurBackID", 12, &CSettingsRecord::CurBackID, 11},
        {"View", "CurBackID", -1, &CSettingsRecord::CurBackID, 11},
        {"View", "CurBackID", INT_MIN, &CSettingsRecord::CurBackID, 11},
        {"View", "ThinkingTime", 0, &CSettingsRecord::ThinkingTime, 1},
        {"View", "ThinkingTime", 1, &CSettingsRecord::ThinkingTime, 1},
        {"View", "ThinkingTime", 25, &CSettingsRecord::ThinkingTime, 10},
        {"View", "ThinkingTime", -1, &CSettingsRecord::ThinkingTime, 10},
        {"View", "AnimationSpeed", 0, &CSettingsRecord::AnimationSpeed, 0},
        {"View", "AnimationSpeed", 11, &CSettingsRecord::AnimationSpeed, 10},
        {"View", "AnimationSpeed", -1, &CSettingsRecord::AnimationSpeed, 10},
        {"Rule", "Lead", 2, &CSettingsRecord::Lead, 2},
        {"Rule", "Lead", 4, &CSettingsRecord::Lead, 3},
        {"Rule", "Lead", -1, &CSettingsRecord::Lead, 3},
        // Flags keep any stored value; non-zero means on.
        {"View", "bSort", 0, &CSettingsRecord::bSort, 0},
        {"View", "bAutoStart", -7, &CSettingsRecord::bAutoStart, -7},
        {"Rule", "TrumpJ", 0, &CSettingsRecord::TrumpJ, 0},
    };
    for (const StoredNumber& c : cases) {
        CMemorySettings store;
        store.WriteInt(c.section, c.name, c.stored);
        const CSettingsRecord rec = Read(store);
        EXPECT_EQ(rec.*c.field, c.expected) << c.name << " stored " << c.stored;

        // Written back in range at the end.
        WriteOptions(store, rec);
        // The fallback -99 is no expected value, so a key missing from the store fails as well.
        EXPECT_EQ(store.ReadInt(c.section, c.name, -99), c.expected) << c.name << " stored " << c.stored;
    }
}

TEST(Options, BackgroundColourKeepsAnyStoredValue)
{
    CMemorySettings store;
    store.WriteInt("View", "BkGndColor", -1);
    // The stored int keeps its bit pattern as an unsigned colour, so -1 reads as 0xFFFFFFFF and is
    // not limited.
    EXPECT_EQ(Read(store).BkGndColor, 0xFFFFFFFFu);
}

struct ColourText {
    std::string text;
    std::vector<uint32_t> leading; // the rest are 0
};

TEST(Options, CustomColourTextOfAnyShapeGivesSixteenColours)
{
    // Empty pieces between commas are skipped and take no place, so ",,1,,2," gives 1, 2. A piece
    // that is not a whole number, or does not fit in 32 bits, gives 0 but keeps its place: in
    // "abc,5,12x,7" the 5 stays second. Colours after the sixteenth are dropped.
    std::vector<ColourText> cases = {
        {"", {}},
        {"1,2,3", {1, 2, 3}},
        {",,1,,2,", {1, 2}},
        {"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15,16,17,18,", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16}},
        {"-1,4294967295,+5", {0xFFFFFFFF, 0xFFFFFFFF, 5}},
        {"abc,5,12x,7,0x10,1.5,8", {0, 5, 0, 7, 0, 0, 8}},
        {"99999999999,4294967296,-2147483649,3", {0, 0, 0, 3}},
        {" 3 , 4\t", {3, 4}},
        {",,,,", {}},
    };
    // Only the first 255 characters count: the number cut at the limit keeps its first digit.
    cases.push_back({std::string(253, ',') + "7,12,5,", {7}});
    // After 254 commas the 1 is character 255, so the 2 is cut off and the colour is 1, not 12.
    cases.push_back({std::string(254, ',') + "12,5,", {1}});
    cases.push_back({std::string(100000, '9'), {}});
    // The explicit length 5 keeps the zero byte and what follows; without it the string would end
    // after "1,". The zero byte counts as a piece that is no number, so 2 comes third.
    cases.push_back({std::string("1,\0,2", 5), {1, 0, 2}});

    for (const ColourText& c : cases) {
        CMemorySettings store;
        store.WriteText("View", "CustomColor", c.text);
        std::array<uint32_t, 16> expected{};
        // Copies without a bounds check, so a case may list at most sixteen colours.
        std::copy(c.leading.begin(), c.leading.end(), expected.begin());
        EXPECT_EQ(Read(store).CustomColor, expected) << c.text.substr(0, 40) << " (" << c.text.size() << ")";
    }
}

TEST(Options, CustomColourStoredAsNumberGivesNoColours)
{
    CMemorySettings store;
    store.WriteInt("View", "CustomColor", 5);
    EXPECT_EQ(Read(store).CustomColor, (std::array<uint32_t, 16>{}));
}

struct WindowCase {
    // Empty means the key is not written, which brings in the default size of 954 by 720.
    std::optional<int> cx, cy;
    int screenW, screenH;
    int expectedW, expectedH;
};

TEST(WindowSize, StoredSizeIsRaisedToTheSmallestThenLoweredToTheScreen)
{
    // The order shows when the screen is smaller than the smallest window: 700 on a 600 wide
    // screen passes the minimum of 636 and is then lowered to 600. Limiting to the screen first
    // would end at 636, wider than the screen.
    const std::vector<WindowCase> cases = {
        {{}, {}, 1920, 1080, 954, 720},
        {{}, {}, 800, 600, 800, 600},
        {500, 300, 1920, 1080, 636, 480},
        {3000, 2000, 1920, 1080, 1920, 1080},
        {-1, INT_MIN, 1920, 1080, 636, 480}, // signed comparisons
        {INT_MAX, 700, 1920, 1080, 1920, 700},
        {700, 500, 600, 400, 600, 400}, // a screen smaller than the smallest window
        {1000, 800, 1920, 1080, 1000, 800},
    };
    for (const WindowCase& c : cases) {
        CMemorySettings store;
        if (c.cx)
            store.WriteInt("View", "WndWidth", *c.cx);
        if (c.cy)
            store.WriteInt("View", "WndHeight", *c.cy);
        const CWindowSize size = ReadWindowSize(store, c.screenW, c.screenH);
        EXPECT_EQ(size.cx, c.expectedW) << c.cx.value_or(-99) << " on " << c.screenW;
        EXPECT_EQ(size.cy, c.expectedH) << c.cy.value_or(-99) << " on " << c.screenH;
    }
}

TEST(WindowSize, ClosedWindowStoresAtLeastTheSmallestSize)
{
    const std::vector<std::tuple<int, int, int, int>> cases = {
        {500, 300, 636, 480},
        {-32000, -32000, 636, 480}, // minimised
        {1000, 800, 1000, 800},
        {636, 480, 636, 480},
    };
    for (const auto& [cx, cy, storedW, storedH] : cases) {
        CMemorySettings store;
        WriteWindowSize(store, {cx, cy});
        EXPECT_EQ(store.ReadInt("View", "WndWidth", 0), storedW) << cx;
        EXPECT_EQ(store.ReadInt("View", "WndHeight", 0), storedH) << cy;
    }
}

TEST(WindowSize, TheMaximisedStateComesBackBesideTheNormalSize)
{
    // A missing key and 0 mean not maximised; any other number, even -7, means maximised.
    const std::vector<std::pair<std::optional<int>, bool>> stored = {{{}, false}, {0, false}, {1, true}, {-7, true}};
    for (const auto& [value, maximised] : stored) {
        CMemorySettings store;
        store.WriteInt("View", "WndWidth", 1000);
        if (value)
            store.WriteInt("View", "bMaximized", *value);
        const CWindowSize size = ReadWindowSize(store, 1920, 1080);
        EXPECT_EQ(size.Maximized, maximised) << value.value_or(-99);
        EXPECT_EQ(size.cx, 1000);
    }
    for (const bool maximised : {true, false}) {
        CMemorySettings store;
        WriteWindowSize(store, {800, 600, maximised});
        // The fallback -1 tells a stored 0 from a key that was never written.
        EXPECT_EQ(store.ReadInt("View", "bMaximized", -1), maximised ? 1 : 0);
        const CWindowSize back = ReadWindowSize(store, 1920, 1080);
        EXPECT_EQ(std::make_tuple(back.cx, back.cy, back.Maximized), std::make_tuple(800, 600, maximised));
    }
}
