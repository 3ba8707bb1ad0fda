#pragma once

#include "players/MoveChooser.h"

class CZelDoc;

// Skill 3, 達人, searches for its move by playing sampled deals out on game
// documents of its own, so it lives in a library above the engine and is
// reached through this interface. Whoever links that library hands one to
// its document (CZelDoc::SetSearchLevel): the program, the simulator, the
// tests. A document without one plays skill 3 as 名人.
class CSearchLevel {
public:
    // The move of the seat at doc.CurSeat; no card when its hand is empty.
    virtual CMove ChooseMove(const CZelDoc& doc) const = 0;

protected:
    ~CSearchLevel() = default;
};
