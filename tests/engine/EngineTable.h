#pragma once

// A table for engine tests: a document on a recording screen and a hand
// clock, and helpers that lay out a position card by card.

#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "tests/support/FakeUi.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Also notes which pile each repaint was for.
class RecordingUi : public CFakeUi {
public:
    std::vector<const CCardPile*> drawnPiles;
    std::function<void(const CCardPile&)> onDrawPile;
    void DrawPile(const CCardPile& pile, bool includeNext) override
    {
        drawnPiles.push_back(&pile);
        CFakeUi::DrawPile(pile, includeNext);
        if (onDrawPile)
            onDrawPile(pile);
    }
    int Count(const std::string& event) const
    {
        int n = 0;
        for (const auto& e : events)
            n += e == event ? 1 : 0;
        return n;
    }
};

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

inline std::vector<int> Numbers(const CCardPile& pile)
{
    std::vector<int> out;
    for (const auto& c : pile)
        out.push_back(c->Number);
    return out;
}

class EngineTable : public ::testing::Test {
protected:
    CAppState app;
    CMemorySettings store;
    RecordingUi ui;
    CFakeClock clock;
    std::unique_ptr<CZelDoc> doc;

    EngineTable()
    {
        app.Opt.AnimationSpeed = 0;
        app.DealNo = 1;
        ui.clientSize = {954, 640};
    }

    CZelDoc& Doc(uint32_t seed = 7)
    {
        if (!doc) {
            doc = std::make_unique<CZelDoc>(app, store, ui, clock, seed);
            doc->LayoutTable(ui.clientSize.cx, ui.clientSize.cy);
        }
        return *doc;
    }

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

    // An empty table in mid-deal: every card in the deck, the seat to move
    // and the move number set, play under way.
    void MidDeal(int seatToMove, unsigned moveNo)
    {
        CZelDoc& d = Doc();
        d.GatherCards();
        d.CurSeat = seatToMove;
        d.MoveNo = moveNo;
        d.CurSuit = SUIT_NONE;
        app.bPlaying = 1;
    }

    // Space-separated card names, bottom first; computer hands kept sorted
    // as the game keeps them. The human's cards lie face up.
    void Hand(int seat, std::string_view cards)
    {
        std::istringstream in{std::string(cards)};
        CPlayer& p = Doc().Seat(seat);
        for (std::string name; in >> name;) {
            MoveCard(name, p.Hand);
            p.Hand.TopCard()->bFaceUp = p.bComputer ? 0 : 1;
        }
        if (p.bComputer)
            p.Hand.SortCards();
    }

    void Top(std::string_view card, int suitInPlay)
    {
        MoveCard(card, Doc().Centre);
        Doc().Centre.TopCard()->bFaceUp = 1;
        Doc().CurSuit = suitInPlay;
    }

    void NextDraw(std::string_view card) { MoveCard(card, Doc().Deck); }

    // Moves every deck card out of play, onto the across seat's own pile.
    void EmptyDeck()
    {
        while (!Doc().Deck.IsEmpty())
            Doc().Seat(1).OwnPile.AddCard(Doc().Deck.TakeTop());
    }

    // One move as the simulator makes it: the advisor's choice for the
    // human seat, the computer's own otherwise.
    void PlayNextMove()
    {
        CZelDoc& d = Doc();
        if (d.Seat(d.CurSeat).bComputer) {
            d.PlayCard(nullptr, 1);
            return;
        }
        int toCentre = 1;
        int namedSuit = SUIT_NONE;
        CCard* card = d.ChooseMove(toCentre, namedSuit);
        ui.suitAnswer = namedSuit;
        d.PlayCard(card, toCentre);
    }
};
