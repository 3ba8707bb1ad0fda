#include "engine/AppState.h"
#include "engine/SettingsStore.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

constexpr unsigned kLastBackID = 11;
constexpr unsigned kMaxThinkingTime = 10;
constexpr int kMinThinkingTime = 1;
constexpr unsigned kMaxAnimationSpeed = 10;
constexpr unsigned kLastLeadRule = 3;

constexpr int kDefaultWidth = 954;
constexpr int kDefaultHeight = 720;

// The colour list was read into a fixed buffer of 256 characters; anything
// beyond its first 255 characters never counted.
constexpr std::size_t kCustomColorChars = 255;
const char* const kNoCustomColors = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";

// The stored limits compare as unsigned numbers, so a negative value
// reads as the upper limit.
int AtMostUnsigned(int value, unsigned limit)
{
    return static_cast<unsigned>(value) > limit ? static_cast<int>(limit) : value;
}

std::string_view Trimmed(std::string_view s)
{
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string_view::npos)
        return {};
    const auto last = s.find_last_not_of(" \t");
    return s.substr(first, last - first + 1);
}

// One colour of the list as signed decimal. The program writes colours as
// unsigned decimal, so both spellings of a 32-bit value read back alike.
// A piece that is not wholly such a number gives black.
uint32_t ColorFromPiece(std::string_view piece)
{
    piece = Trimmed(piece);
    if (piece.size() > 1 && piece[0] == '+' && piece[1] >= '0' && piece[1] <= '9')
        piece.remove_prefix(1);
    long long n = 0;
    const auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), n);
    if (ec != std::errc() || end != piece.data() + piece.size())
        return 0;
    if (n < INT32_MIN || n > static_cast<long long>(UINT32_MAX))
        return 0;
    return static_cast<uint32_t>(n);
}

// Pieces between commas, empty ones skipped; colours without a piece stay black.
std::array<uint32_t, 16> ParseCustomColors(const std::string& text)
{
    std::array<uint32_t, 16> colors{};
    const std::string_view list = std::string_view(text).substr(0, kCustomColorChars);
    std::size_t next = 0;
    std::size_t pos = 0;
    while (pos <= list.size() && next < colors.size()) {
        const std::size_t comma = std::min(list.find(',', pos), list.size());
        if (comma > pos)
            colors[next++] = ColorFromPiece(list.substr(pos, comma - pos));
        pos = comma + 1;
    }
    return colors;
}

std::string FormatCustomColors(const std::array<uint32_t, 16>& colors)
{
    std::string text;
    for (const uint32_t c : colors)
        text += std::to_string(c) + ",";
    return text;
}

} // namespace

void ReadOptions(CSettingsStore& store, CSettingsRecord& rec, uint32_t systemWindowColor)
{
    rec.CustomColor = ParseCustomColors(ReadTextSetting(store, IDS_SEC_VIEW, IDS_VAL_CUSTOMCOLOR, kNoCustomColors));
    rec.BkGndColor = static_cast<uint32_t>(
        ReadIntSetting(store, IDS_SEC_VIEW, IDS_VAL_BKGNDCOLOR, static_cast<int>(systemWindowColor)));
    rec.CurBackID = AtMostUnsigned(ReadIntSetting(store, IDS_SEC_VIEW, IDS_VAL_CURBACKID, 0), kLastBackID);
    rec.ThinkingTime = std::max(
        AtMostUnsigned(ReadIntSetting(store, IDS_SEC_VIEW, IDS_VAL_THINKINGTIME, 10), kMaxThinkingTime),
        kMinThinkingTime);
    rec.AnimationSpeed =
        AtMostUnsigned(ReadIntSetting(store, IDS_SEC_VIEW, IDS_VAL_ANIMATIONSPEED, 8), kMaxAnimationSpeed);
    rec.bAutoStart = ReadIntSetting(store, IDS_SEC_VIEW, IDS_VAL_AUTOSTART, 0);
    rec.bSort = ReadIntSetting(store, IDS_SEC_VIEW, IDS_VAL_SORT, 1);
    rec.Advise = ReadIntSetting(store, IDS_SEC_VIEW, IDS_VAL_ADVISE, 1);
    rec.Lead = AtMostUnsigned(ReadIntSetting(store, IDS_SEC_RULE, IDS_VAL_LEAD, 0), kLastLeadRule);
    rec.TrumpJ = ReadIntSetting(store, IDS_SEC_RULE, IDS_VAL_TRUMPJ, 1);
}

void WriteOptions(CSettingsStore& store, const CSettingsRecord& rec)
{
    WriteTextSetting(store, IDS_SEC_VIEW, IDS_VAL_CUSTOMCOLOR, FormatCustomColors(rec.CustomColor));
    WriteIntSetting(store, IDS_SEC_VIEW, IDS_VAL_BKGNDCOLOR, static_cast<int>(rec.BkGndColor));
    WriteIntSetting(store, IDS_SEC_VIEW, IDS_VAL_CURBACKID, rec.CurBackID);
    WriteIntSetting(store, IDS_SEC_VIEW, IDS_VAL_THINKINGTIME, rec.ThinkingTime);
    WriteIntSetting(store, IDS_SEC_VIEW, IDS_VAL_ANIMATIONSPEED, rec.AnimationSpeed);
    WriteIntSetting(store, IDS_SEC_VIEW, IDS_VAL_SORT, rec.bSort);
    WriteIntSetting(store, IDS_SEC_VIEW, IDS_VAL_AUTOSTART, rec.bAutoStart);
    WriteIntSetting(store, IDS_SEC_VIEW, IDS_VAL_ADVISE, rec.Advise);
    WriteIntSetting(store, IDS_SEC_RULE, IDS_VAL_LEAD, rec.Lead);
    WriteIntSetting(store, IDS_SEC_RULE, IDS_VAL_TRUMPJ, rec.TrumpJ);
}

// Signed limits: the window is at least the smallest usable table, then no
// larger than the screen (even where the screen is smaller still).
CWindowSize ReadWindowSize(CSettingsStore& store, int screenWidth, int screenHeight)
{
    CWindowSize size;
    size.cx = ReadIntSetting(store, IDS_SEC_VIEW, IDS_VAL_WNDWIDTH, kDefaultWidth);
    size.cy = ReadIntSetting(store, IDS_SEC_VIEW, IDS_VAL_WNDHEIGHT, kDefaultHeight);
    size.cx = std::min(std::max(size.cx, kMinWindowWidth), screenWidth);
    size.cy = std::min(std::max(size.cy, kMinWindowHeight), screenHeight);
    return size;
}

// A window closed while minimised or very small stores the smallest size.
void WriteWindowSize(CSettingsStore& store, int cx, int cy)
{
    WriteIntSetting(store, IDS_SEC_VIEW, IDS_VAL_WNDWIDTH, std::max(cx, kMinWindowWidth));
    WriteIntSetting(store, IDS_SEC_VIEW, IDS_VAL_WNDHEIGHT, std::max(cy, kMinWindowHeight));
}
