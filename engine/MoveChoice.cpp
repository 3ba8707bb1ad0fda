#include "engine/SearchLevel.h"
#include "engine/ZelDoc.h"
#include "players/MoveChooser.h"

#include <atomic>

namespace {

// Read by the master's playouts on its own threads too; they never play at
// skill 3, but the pointer is atomic so that no read can tear.
std::atomic<const CSearchLevel*> g_searchLevel{nullptr};

// 達人 searches when a search level is registered; every other level, and
// 達人 without one, follows the rules of thumb of players/.
CMove LevelMove(const CGameTable& table)
{
    const CSearchLevel* search = RegisteredSearchLevel();
    if (search && table.Seat(table.CurSeat).Skill == kMasterSkill)
        return search->ChooseMove(table);
    return CMoveChooser(table).ChooseMove();
}

} // namespace

void RegisterSearchLevel(const CSearchLevel* level) { g_searchLevel.store(level); }

const CSearchLevel* RegisteredSearchLevel() { return g_searchLevel.load(); }

// The choice itself is the computer players'; the document hands them the
// table at the seat to move.
CMove CZelDoc::ChooseMove() const { return LevelMove(*this); }
