#include "engine/SearchLevel.h"
#include "engine/ZelDoc.h"
#include "players/MoveChooser.h"

namespace {

// 達人 searches when the document has a search level; every other level,
// and 達人 without one, follows the rules of thumb of players/.
CMove LevelMove(const CZelDoc& doc)
{
    const CSearchLevel* search = doc.SearchLevel();
    if (search && doc.Seat(doc.CurSeat).Skill == kMasterSkill)
        return search->ChooseMove(doc);
    return CMoveChooser(doc).ChooseMove();
}

} // namespace

// The choice itself is the computer players'; the document hands them the
// table at the seat to move.
CMove CZelDoc::ChooseMove() const { return LevelMove(*this); }
