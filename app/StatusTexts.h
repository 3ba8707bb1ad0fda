#pragma once

#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <array>
#include <charconv>
#include <string>
#include <string_view>

// The frame's texts: the status bar's (pane 2 names a seat, pane 1 counts
// the moves), the caption's and the match-end question's.
namespace StatusTexts {

constexpr int kPaneMoveNo = 1;
constexpr int kPaneSeat = 2;

// A name or number goes where the text has "%1", else in front of it
// ("12番手", "あやの番"): a language may put it elsewhere ("Move 12").
// Written into out, whose room is kept from one move to the next.
inline void PlaceInto(std::string& out, std::string_view text, std::string_view value)
{
    out.clear();
    const size_t at = text.find("%1");
    if (at == std::string_view::npos) {
        out.append(value).append(text);
        return;
    }
    out.append(text.substr(0, at)).append(value).append(text.substr(at + 2));
}
inline std::string Place(std::string_view text, std::string_view value)
{
    std::string out;
    PlaceInto(out, text, value);
    return out;
}

// Looked up once: they are set after every move.
inline std::string Leads(const std::string& name)
{
    static const std::string& text = LoadString(IDS_LEADS);
    return Place(text, name);
}
inline std::string ToMove(const std::string& name)
{
    static const std::string& text = LoadString(IDS_TO_MOVE);
    return Place(text, name);
}
inline std::string MoveNo(unsigned moveNo)
{
    static const std::string& text = LoadString(IDS_MOVE_NO);
    return Place(text, std::to_string(moveNo));
}

// The texts set after every move, kept from one move to the next: a seat's
// "の番" is built again only when its name has changed, the move number
// is written into the same string.
class CMoveTexts {
public:
    const std::string& ToMove(int seat, const std::string& name)
    {
        Seat& s = m_seats[static_cast<size_t>(seat)];
        if (s.text.empty() || s.name != name) {
            s.name = name;
            s.text = StatusTexts::ToMove(name);
        }
        return s.text;
    }
    const std::string& MoveNo(unsigned moveNo)
    {
        static const std::string& text = LoadString(IDS_MOVE_NO);
        char digits[16];
        const auto end = std::to_chars(digits, digits + sizeof digits, moveNo).ptr;
        PlaceInto(m_moveNo, text, std::string_view(digits, static_cast<size_t>(end - digits)));
        return m_moveNo;
    }

private:
    struct Seat {
        std::string name;
        std::string text;
    };
    std::array<Seat, 4> m_seats; // one a seat
    std::string m_moveNo;
};
// The document's title in the caption: the number of the deal.
inline std::string DealTitle(unsigned dealNo) { return "#" + std::to_string(dealNo); }

inline std::string WinsPlayAgain(const std::string& name)
{
    return StringTable::FormatMessage(LoadString(IDS_WINS_AGAIN), name);
}

} // namespace StatusTexts
