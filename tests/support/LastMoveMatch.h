#pragma once

#include "engine/AppState.h"
#include "engine/MatchSnapshot.h"
#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"
#include "tests/support/FakeGame.h"

// One move of the seat to move: a computer's own, the human's as the
// advisor would make it, naming the suit the advisor names.
inline void PlayAdvisedMove(CZelDoc& doc, CFakeQuestions& questions)
{
    if (doc.Seat(doc.CurSeat).bComputer) {
        doc.PlayCard(nullptr, 1);
        return;
    }
    const CMove move = doc.ChooseMove();
    questions.suitAnswer = move.NamedSuit < 0 ? 0 : move.NamedSuit;
    doc.PlayCard(doc.MoverCard(move), move.ToCentre);
}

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
        PlayAdvisedMove(doc, questions);
    }
    return TakeSnapshot(doc, matchId);
}

