#pragma once

#include "cards/CardPile.h"
#include "cards/InlineList.h"
#include "engine/GameTable.h"
#include "engine/Move.h"
#include "engine/Player.h"
#include "players/HandSummary.h"

#include <array>

// The other seats, in some order.
using CSeatList = CInlineList<int, kSeatCount - 1>;

// The move choice for the seat whose turn it is, at that seat's skill; for
// the human seat it is the advisor. It only reads the game, and uses no
// chance: the same position always gives the same move.
class CMoveChooser {
public:
    explicit CMoveChooser(const CGameTable& table) : m_table(table) {}

    CMove ChooseMove() const; // dispatches on the skill of the seat to move
    CMove ChooseBeginnerMove() const;
    CMove ChooseIntermediateMove() const;
    CMove ChooseExpertMove() const;

    // What the levels share.
    bool CollectLegalCards(const CCardPile& pile, CCardList& list) const;
    bool CollectSuitNamers(const CCardList& list, CCardList& namers) const;
    CCard* PickSuitNamer(const CCardList& list, int preferredSuit) const;
    // 11 under the J rule, so that J's weigh nothing and are never the
    // highest card; otherwise 0, a rank no card has.
    int IgnoredRank() const { return m_table.JackRule() ? kJackRank : 0; }
    bool IsLead() const { return m_table.Centre.IsEmpty(); }
    CMove Lead(CCard* card) const;
    CMove FollowSuitInPlay(const CCardList& legal) const;
    CCard* HighestCard(const CCardList& list) const;
    bool KeepsSuit(const CCard& namer, int bestSuit, const CCardList& rest) const;
    CMove KeepOrChange(const CCardList& legal, CCard* namer, int bestSuit, const CCardList& rest) const;
    int KeptSuitScore(const CHandSummary& kept, int suit) const;
    CCard* LowestOfFullestSuit(const CHandSummary& counted) const; // counted with no rank ignored
    static int BestScoredSuit(const std::array<int, 4>& scores);

    const CGameTable& Table() const { return m_table; }
    int MoverIndex() const { return m_table.CurSeat; }
    const CPlayer& Mover() const { return m_table.Seat(MoverIndex()); }
    const CCardPile& Hand() const { return Mover().Hand; }
    CCardList HandWithout(const CCard* card) const;
    // The seats that take part, in turn order after the mover, up to the
    // mover itself.
    CSeatList SeatsAfterMover() const;
    int SuitInPlay() const { return m_table.CurSuit; }

private:
    const CGameTable& m_table;
};
