#pragma once

// A table for engine tests: a document on a recording screen and a hand
// clock, and helpers that lay out a position card by card.

#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "tests/support/CardTable.h"
#include "tests/support/FakeUi.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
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

class EngineTable : public CardTable {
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

    CZelDoc& Doc() override { return Doc(7); }
    CZelDoc& Doc(uint32_t seed)
    {
        if (!doc) {
            doc = std::make_unique<CZelDoc>(app, store, ui, clock, seed);
            doc->LayoutTable(ui.clientSize.cx, ui.clientSize.cy);
        }
        return *doc;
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
