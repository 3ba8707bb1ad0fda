#pragma once

// Positions built by hand from the pack: cards are named, found in whichever
// pile holds them and moved, one by one, into hands, the centre pile and the
// own piles. Engine and player tests build on it.

#include "engine/ZelDoc.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Card names: rank A 2-9 T J Q K, then suit C D H S; "JS" is the J of spades.
inline int CardNo(std::string_view name)
{
    constexpr std::string_view ranks = "A23456789TJQK";
    constexpr std::string_view suits = "CDHS";
    const auto rank = name.size() == 2 ? ranks.find(name[0]) : std::string_view::npos;
    const auto suit = name.size() == 2 ? suits.find(name[1]) : std::string_view::npos;
    if (rank == std::string_view::npos || suit == std::string_view::npos)
        throw std::invalid_argument(std::string(name));
    return static_cast<int>(suit * 13 + rank);
}

inline std::string CardName(const CCard* card)
{
    if (!card)
        return "none";
    return {"A23456789TJQK"[card->Rank() - 1], "CDHS"[card->Suit()]};
}

inline std::vector<int> Numbers(const CCardPile& pile)
{
    std::vector<int> out;
    for (const auto& c : pile)
        out.push_back(c->Number);
    return out;
}

// The moves every position needs; the fixture owns the document.
class CardTable : public ::testing::Test {
protected:
    virtual CZelDoc& Doc() = 0;

    CCardPile& PileOf(int number)
    {
        CZelDoc& d = Doc();
        std::vector<CCardPile*> piles{&d.Deck, &d.Centre};
        for (CPlayer& p : d.Seats) {
            piles.push_back(&p.Hand);
            piles.push_back(&p.OwnPile);
        }
        for (CCardPile* pile : piles)
            for (const auto& c : *pile)
                if (c->Number == number)
                    return *pile;
        throw std::logic_error("card in no pile");
    }

    CCard* Card(std::string_view name)
    {
        const int number = CardNo(name);
        for (const auto& c : PileOf(number))
            if (c->Number == number)
                return c.get();
        return nullptr;
    }

    void MoveCard(std::string_view name, CCardPile& dest)
    {
        CCardPile& from = PileOf(CardNo(name));
        dest.AddCard(from.RemoveCard(Card(name)));
    }

    // Puts the card face up on top of the centre pile and sets the suit in play.
    void Top(std::string_view card, int suitInPlay)
    {
        MoveCard(card, Doc().Centre);
        Doc().Centre.TopCard()->bFaceUp = 1;
        Doc().CurSuit = suitInPlay;
    }

    // Makes the card the deck's top card, the next one drawn.
    void NextDraw(std::string_view card) { MoveCard(card, Doc().Deck); }

    // Moves every deck card out of play, onto the across seat's own pile.
    void EmptyDeck()
    {
        while (!Doc().Deck.IsEmpty())
            Doc().Seat(1).OwnPile.AddCard(Doc().Deck.TakeTop());
    }
};
