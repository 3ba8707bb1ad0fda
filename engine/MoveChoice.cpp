#include "engine/ZelDoc.h"
#include "players/MoveChooser.h"

// The choice itself is the computer players'; the document hands them the
// position and passes their move on in the game step's terms. A face-down
// move leaves namedSuit as the caller set it.
CCard* CZelDoc::ChooseMove(int& toCentre, int& namedSuit) const
{
    const CMove move = CMoveChooser(*this).ChooseMove();
    if (move.Card) {
        toCentre = move.ToCentre;
        if (move.ToCentre)
            namedSuit = move.NamedSuit;
    }
    return move.Card;
}
