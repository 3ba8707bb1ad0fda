#pragma once

#include "engine/GameTable.h"
#include "engine/Move.h"

// Skill 3, 達人, searches for its move by playing sampled deals out on tables
// of its own, so it lives in a library above the engine and is
// reached through this interface. Whoever links that library hands one to
// its document (CZelDoc::SetSearchLevel): the program, the simulator, the
// tests. A document without one plays skill 3 as 名人.
class CSearchLevel {
public:
    // The move of the seat at table.CurSeat; no move when its hand is empty.
    virtual CMove ChooseMove(const CGameTable& table) const = 0;

protected:
    ~CSearchLevel() = default;
};
