#pragma once

#include "engine/AppState.h"
#include "engine/MatchSnapshot.h"
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "tests/support/FakeGame.h"

// A match played headless, with the program's seats and rules, up to the
// last move of its twelfth deal.
inline CMatchSnapshot BeforeTheLastMove(uint64_t matchId)
{
    CAppState app;
    app.Opt.AnimationSpeed = 0;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    CZelDoc doc(app, store, events, questions, clock, 21);
    doc.LayoutTable(954, 640);
    app.DealNo = 1;
    doc.NewGame();
    while (!(app.DealNo == kDealsPerMatch && doc.MoveNo == 52)) {
        if (!app.bPlaying) {
            doc.StartDeal();
            continue;
        }
        int toCentre = 1;
        int suit = SUIT_NONE;
        CCard* card = doc.Seat(doc.CurSeat).bComputer ? nullptr : doc.ChooseMove(toCentre, suit);
        questions.suitAnswer = suit < 0 ? 0 : suit;
        doc.PlayCard(card, toCentre);
    }
    return TakeSnapshot(doc, matchId);
}

