#pragma once

#include "engine/SearchLevel.h"
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "tests/support/FakeGame.h"

#include <array>
#include <memory>
#include <string>

// A deal on a document of its own in which the levels play every seat,
// seat 3 too, advanced by their own moves through the game step.
struct CLevelsDeal {
    CAppState app;
    CMemorySettings store;
    CFakeQuestions questions;
    CFakeClock clock;
    std::unique_ptr<CZelDoc> doc;

    // The document for the settings given, told to events; skill 3 is
    // searched by level, or plays as 名人 without one.
    void MakeDoc(CGameEvents& events, const CSearchLevel* level, uint32_t seed, int trumpJ,
                 std::array<int, 4> skills, int leftActive)
    {
        store.WriteInt("Players", "Active1", leftActive);
        for (int i = 0; i < 4; ++i)
            store.WriteInt("Players", "Skill" + std::to_string(i + 1), skills[static_cast<size_t>(i)]);
        app.Opt.AnimationSpeed = 0;
        app.Opt.TrumpJ = trumpJ;
        app.DealNo = 1;
        doc = std::make_unique<CZelDoc>(app, store, events, questions, clock, seed);
        doc->SetSearchLevel(level);
    }

    void StartDeal()
    {
        doc->NewGame();
        doc->Seat(kHumanSeat).bComputer = 1;
        doc->StartDeal();
    }

    void Advance(int moves)
    {
        for (int i = 0; i < moves && app.bPlaying; ++i)
            doc->PlayCard(nullptr, 1);
    }
};
