#pragma once

#include "resources/ResourceIds.h"
#include "resources/StringTable.h"

#include <array>
#include <charconv>
#include <string>

// The frame's texts: the status bar's (pane 2 names a seat, pane 1 counts
// the moves), the caption's and the match-end question's.
namespace StatusTexts {

constexpr int kPaneMoveNo = 1;
constexpr int kPaneSeat = 2;

// Looked up once: they are set after every move.
inline std::string Leads(const std::string& name)
{
    static const std::string& text = LoadString(IDS_LEADS);
    return name + text;
}
inline std::string ToMove(const std::string& name)
{
    static const std::string& text = LoadString(IDS_TO_MOVE);
    return name + text;
}
// "%u" in front of the string: the number in decimal, then the text.
inline std::string MoveNo(unsigned moveNo)
{
    static const std::string& text = LoadString(IDS_MOVE_NO);
    return std::to_string(moveNo) + text;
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
        m_moveNo.assign(digits, end);
        m_moveNo += text;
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
