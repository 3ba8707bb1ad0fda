#pragma once

// A table position built by hand from the pack: cards are moved out of the
// deck into hands, the centre pile and own piles, and the chooser is asked
// for the move of one seat.

#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "tests/support/CardTable.h"
#include "tests/support/FakeGame.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <string_view>

struct Move {
    std::string card;
    int toCentre = -1;
    int namedSuit = -1;
    bool operator==(const Move&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Move& m)
{
    return os << "{" << m.card << ", toCentre " << m.toCentre << ", suit " << m.namedSuit << "}";
}

inline Move Up(std::string card, int suit) { return {std::move(card), 1, suit}; }
// A face-down move names no suit.
inline Move Down(std::string card) { return {std::move(card), 0, SUIT_NONE}; }

// One position of the moving seat's own: the J rule, the centre's top card
// ("" for a lead) with the suit in play, and the hand.
struct HandCase {
    const char* what;
    bool jackRule;
    const char* top;
    int suitInPlay;
    const char* hand;
    Move expected;
};

inline std::ostream& operator<<(std::ostream& os, const HandCase& c) { return os << c.what; }

class Position : public CardTable {
protected:
    CAppState app;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    CZelDoc doc{app, store, events, questions, clock, 1};

    Position() { JRule(true); }
    CZelDoc& Doc() override { return doc; }

    void JRule(bool on) { app.Opt.TrumpJ = on ? 1 : 0; }

    // Space-separated card names, e.g. "JS 7S 4H". Computer hands are kept
    // sorted as the game keeps them; the human's only when asked.
    void Hand(int seat, std::string_view cards, bool sortHuman = true)
    {
        std::istringstream in{std::string(cards)};
        for (std::string name; in >> name;)
            MoveCard(name, doc.Seat(seat).Hand);
        if (seat != kHumanSeat || sortHuman)
            doc.Seat(seat).Hand.SortCards();
    }

    void SitOut(int seat) { doc.Seat(seat).bActive = 0; }

    // Gives the seat a card, any card: for seats whose cards do not matter.
    void GiveAnyCard(int seat) { doc.Seat(seat).Hand.AddCard(doc.Deck.TakeTop()); }

    Move Choose(const HandCase& c, int skill, int seat = 0)
    {
        JRule(c.jackRule);
        if (*c.top)
            Top(c.top, c.suitInPlay);
        Hand(seat, c.hand);
        return Choose(seat, skill);
    }

    Move Choose(int seat, int skill)
    {
        doc.CurSeat = seat;
        doc.Seat(seat).Skill = skill;
        const CMove move = doc.ChooseMove();
        return {CardName(doc.MoverCard(move)), move.ToCentre, move.NamedSuit};
    }
};
