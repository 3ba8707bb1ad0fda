#pragma once

// A table position built by hand from the pack: cards are moved out of the
// deck into hands, the centre pile and own piles, and the chooser is asked
// for the move of one seat.

#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "tests/support/FakeUi.h"

#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>

// Card names: rank A 2-9 T J Q K, then suit C D H S; "JS" is the J of spades.
inline int CardNo(std::string_view name)
{
    constexpr std::string_view ranks = "A23456789TJQK";
    constexpr std::string_view suits = "CDHS";
    const auto rank = ranks.find(name.at(0));
    const auto suit = suits.find(name.at(1));
    if (name.size() != 2 || rank == std::string_view::npos || suit == std::string_view::npos)
        throw std::invalid_argument(std::string(name));
    return static_cast<int>(suit * 13 + rank);
}

inline std::string CardName(const CCard* card)
{
    if (!card)
        return "none";
    return {"A23456789TJQK"[card->Rank() - 1], "CDHS"[card->Suit()]};
}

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
// namedSuit stays untouched on a face-down move; Position::Choose passes -9.
inline Move Down(std::string card) { return {std::move(card), 0, -9}; }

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

class Position : public ::testing::Test {
protected:
    CAppState app;
    CMemorySettings store;
    CFakeUi ui;
    CFakeClock clock;
    CZelDoc doc{app, store, ui, clock, 1};

    Position() { JRule(true); }

    void JRule(bool on) { app.Opt.TrumpJ = on ? 1 : 0; }

    CCardPile* PileOf(int number)
    {
        auto holds = [number](const CCardPile& p) {
            for (const auto& c : p)
                if (c->Number == number)
                    return true;
            return false;
        };
        if (holds(doc.Deck))
            return &doc.Deck;
        if (holds(doc.Centre))
            return &doc.Centre;
        for (CPlayer& p : doc.Seats) {
            if (holds(p.Hand))
                return &p.Hand;
            if (holds(p.OwnPile))
                return &p.OwnPile;
        }
        throw std::logic_error("card in no pile");
    }

    CCard* Card(std::string_view name)
    {
        const int number = CardNo(name);
        for (const auto& c : *PileOf(number))
            if (c->Number == number)
                return c.get();
        return nullptr;
    }

    void MoveCard(std::string_view name, CCardPile& dest)
    {
        CCardPile* from = PileOf(CardNo(name));
        dest.AddCard(from->RemoveCard(Card(name)));
    }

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

    // Puts the card on top of the centre pile and sets the suit in play.
    void Top(std::string_view card, int suitInPlay)
    {
        MoveCard(card, doc.Centre);
        doc.CurSuit = suitInPlay;
    }

    // Makes the card the deck's top card, the next one drawn.
    void NextDraw(std::string_view card) { MoveCard(card, doc.Deck); }

    void EmptyDeck()
    {
        while (!doc.Deck.IsEmpty())
            doc.Seat(1).OwnPile.AddCard(doc.Deck.TakeTop());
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
        int toCentre = -1;
        int namedSuit = -9;
        const CCard* card = doc.ChooseMove(toCentre, namedSuit);
        return {CardName(card), toCentre, namedSuit};
    }
};
