#pragma once

// A table for engine tests: a document telling a recording listener, asking
// fake questions, on a hand clock, and helpers that lay out a position card
// by card.

#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "tests/support/CardTable.h"
#include "tests/support/FakeGame.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

class EngineTable : public CardTable {
protected:
    CAppState app;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    // What the document tells: events first; a test may add more listeners.
    CGameEventList listeners;
    CFakeClock clock;
    std::unique_ptr<CZelDoc> doc;

    EngineTable()
    {
        app.Opt.AnimationSpeed = 0;
        app.DealNo = 1;
        events.pileName = [this](const CCardPile& pile) { return PileName(pile); };
        listeners.Add(events);
    }

    CZelDoc& Doc() override { return Doc(7); }
    CZelDoc& Doc(uint32_t seed)
    {
        if (!doc) {
            doc = std::make_unique<CZelDoc>(app, store, listeners, questions, clock, seed);
            doc->LayoutTable(954, 640);
        }
        return *doc;
    }

    // "deck", "centre", "hand3", "own0": the piles in the event log.
    std::string PileName(const CCardPile& pile)
    {
        CZelDoc& d = Doc();
        if (&pile == &d.Deck)
            return "deck";
        if (&pile == &d.Centre)
            return "centre";
        for (int i = 0; i < kSeatCount; ++i) {
            if (&pile == &d.Seat(i).Hand)
                return "hand" + std::to_string(i);
            if (&pile == &d.Seat(i).OwnPile)
                return "own" + std::to_string(i);
        }
        return "pile";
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
        const CMove move = d.ChooseMove();
        questions.suitAnswer = move.NamedSuit;
        d.PlayCard(d.MoverCard(move), move.ToCentre);
    }
};
