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
CMove LevelMove(const CZelDoc& doc)
{
    const CSearchLevel* search = RegisteredSearchLevel();
    if (search && doc.Seat(doc.CurSeat).Skill == kMasterSkill)
        return search->ChooseMove(doc);
    return CMoveChooser(doc).ChooseMove();
}

} // namespace

void RegisterSearchLevel(const CSearchLevel* level) { g_searchLevel.store(level); }

const CSearchLevel* RegisteredSearchLevel() { return g_searchLevel.load(); }

// The choice itself is the computer players'; the document hands them the
// position and passes their move on in the game step's terms. A face-down
// move leaves namedSuit as the caller set it.
CCard* CZelDoc::ChooseMove(int& toCentre, int& namedSuit) const
{
    const CMove move = LevelMove(*this);
    if (move.Card) {
        toCentre = move.ToCentre;
        if (move.ToCentre)
            namedSuit = move.NamedSuit;
    }
    return move.Card;
}
