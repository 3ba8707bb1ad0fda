#include "engine/AppState.h"
#include "engine/SettingsStore.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <string>
#include <string_view>

namespace {

// The integer options in the order they are read and written, each with
// the field that holds it.
struct COptionField {
    const CIntOption& Stored;
    int CSettingsRecord::*Field;
};
const COptionField kIntOptions[] = {
    {Option::CurBackID, &CSettingsRecord::CurBackID},
    {Option::ThinkingTime, &CSettingsRecord::ThinkingTime},
    {Option::AnimationSpeed, &CSettingsRecord::AnimationSpeed},
    {Option::bAutoStart, &CSettingsRecord::bAutoStart},
    {Option::bSort, &CSettingsRecord::bSort},
    {Option::Advise, &CSettingsRecord::Advise},
    {Option::Lead, &CSettingsRecord::Lead},
    {Option::TrumpJ, &CSettingsRecord::TrumpJ},
    {Option::bScaleCards, &CSettingsRecord::bScaleCards},
    {Option::bAutoReview, &CSettingsRecord::bAutoReview},
};

int Read(CSettingsStore& store, const CIntOption& option, int def)
{
    return option.Limit(ReadIntSetting(store, option.Section, option.Name, def));
}
int Read(CSettingsStore& store, const CIntOption& option) { return Read(store, option, option.Default); }
void Write(CSettingsStore& store, const CIntOption& option, int value)
{
    WriteIntSetting(store, option.Section, option.Name, value);
}

// The colour list was read into a fixed buffer of 256 characters; anything
// beyond its first 255 characters never counted.
constexpr std::size_t kCustomColorChars = 255;
const char* const kNoCustomColors = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,";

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
    rec.BkGndColor = static_cast<uint32_t>(Read(store, Option::BkGndColor, static_cast<int>(systemWindowColor)));
    for (const COptionField& option : kIntOptions)
        rec.*option.Field = Read(store, option.Stored);
}

// A key-value store keeps no order, so the options go back in the order
// they are read.
void WriteOptions(CSettingsStore& store, const CSettingsRecord& rec)
{
    WriteTextSetting(store, IDS_SEC_VIEW, IDS_VAL_CUSTOMCOLOR, FormatCustomColors(rec.CustomColor));
    Write(store, Option::BkGndColor, static_cast<int>(rec.BkGndColor));
    for (const COptionField& option : kIntOptions)
        Write(store, option.Stored, rec.*option.Field);
}

// Signed limits: the window is at least the smallest usable table, then no
// larger than the screen (even where the screen is smaller still).
CWindowSize ReadWindowSize(CSettingsStore& store, int screenWidth, int screenHeight)
{
    CWindowSize size;
    size.cx = std::min(Read(store, Option::WndWidth), screenWidth);
    size.cy = std::min(Read(store, Option::WndHeight), screenHeight);
    size.Maximized = Read(store, Option::bMaximized) != 0;
    return size;
}

// A window closed while minimised or very small stores the smallest size.
void WriteWindowSize(CSettingsStore& store, const CWindowSize& size)
{
    Write(store, Option::WndWidth, Option::WndWidth.Limit(size.cx));
    Write(store, Option::WndHeight, Option::WndHeight.Limit(size.cy));
    Write(store, Option::bMaximized, size.Maximized ? 1 : 0);
}
