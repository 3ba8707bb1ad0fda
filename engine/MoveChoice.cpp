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
