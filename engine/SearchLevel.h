#pragma once

#include "engine/GameTable.h"
#include "engine/Move.h"

// Skill 3, 達人, searches for its move by playing sampled deals out on
// tables of its own, so it lives in a library above the engine and is
// reached through this hook. Whoever links that library registers one level
// for as long as it lives: the program, the simulator, the benchmark, the
// tests. With none registered, skill 3 plays as 名人.
class CSearchLevel {
public:
    // The move of the seat at table.CurSeat; no move when its hand is empty.
    virtual CMove ChooseMove(const CGameTable& table) const = 0;

protected:
    ~CSearchLevel() = default;
};

// Registered from the user-interface thread before the first move and
// withdrawn (nullptr) after the last.
void RegisterSearchLevel(const CSearchLevel* level);
const CSearchLevel* RegisteredSearchLevel();
