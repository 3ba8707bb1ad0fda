#pragma once

#include "cards/CardPile.h"
#include "engine/MoveRecord.h"

#include <array>
#include <string>

constexpr int kSeatCount = 4;
constexpr int kHumanSeat = 3;
constexpr int kDealsPerMatch = 12;
constexpr int kHandSize = 5; // cards dealt to each seat that takes part
constexpr unsigned kMostPerDeal = 364; // a deal's score with every card of the pack put down

// Which seats NextSeat and RandomSeat may give: those taking part, or any.
constexpr int kActiveSeatsOnly = 1;
constexpr int kAnySeat = 0;

// The levels a seat plays at, as stored under SkillN. Any other stored value
// reads as 名人, so an older copy of the program takes 達人 for 名人.
constexpr int kBeginnerSkill = 0;     // 入門
constexpr int kIntermediateSkill = 1; // 中級
constexpr int kExpertSkill = 2;       // 名人
constexpr int kMasterSkill = 3;       // 達人

// One seat at the table: index 0 left, 1 across, 2 right, 3 the human.
class CPlayer {
public:
    CPlayer() = default;
    virtual ~CPlayer() = default;
    CPlayer(const CPlayer&) = delete;
    CPlayer& operator=(const CPlayer&) = delete;

    // Stores the area and lays out the hand (a row) and the own pile (a
    // column at the right edge) inside it.
    void SetArea(const CRect& area);
    // Where the name is written: below the hand, left of the own pile.
    CRect NameRect() const;

    int SeatNo = 0;
    // Written by the layout (SetArea); the rules narrow the human's area
    // when its penalty cards are shown and widen it again for the next deal.
    CRect Area;
    std::string Name; // UTF-8
    CCardPile Hand;    // the rules move the cards, the layout fans them
    CCardPile OwnPile; // face-down cards, whose ranks are the deal's score
    int bComputer = 0;
    int bActive = 0;
    int Skill = kBeginnerSkill; // kBeginnerSkill to kMasterSkill
    std::array<unsigned, kDealsPerMatch> DealScore{};
    // The cards this seat received this deal, in order; written by the
    // rules, cleared when a deal is dealt. A deal taken up from a kept
    // match starts it afresh.
    CDrawHistory Draws;
};
std::string SeatLabel(int seat); // 左側, 向かい側, 右側, 自分
