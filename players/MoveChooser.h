#pragma once

#include "cards/CardPile.h"
#include "cards/InlineList.h"
#include "players/HandSummary.h"
#include "engine/Player.h"
#include "engine/ZelDoc.h"

#include <array>

// The other seats, in some order.
using CSeatList = CInlineList<int, kSeatCount - 1>;

// One move: a card of the moving seat's hand, face up onto the centre pile
// (ToCentre 1) or face down on the seat's own pile (ToCentre 0). NamedSuit is
// the suit in play after a face-up play; a face-down move leaves it at -1.
struct CMove {
    CCard* Card = nullptr;
    int ToCentre = 0;
    int NamedSuit = SUIT_NONE;

    static CMove Play(CCard* card, int namedSuit) { return {card, 1, namedSuit}; }
    static CMove PutDown(CCard* card) { return {card, 0, SUIT_NONE}; }
};

// The move choice for the seat whose turn it is, at that seat's skill; for
// the human seat it is the advisor. It only reads the game, and uses no
// chance: the same position always gives the same move.
class CMoveChooser {
public:
    explicit CMoveChooser(const CZelDoc& doc) : m_doc(doc) {}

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
    int IgnoredRank() const { return m_doc.JackRule() ? kJackRank : 0; }
    bool IsLead() const { return m_doc.Centre.IsEmpty(); }
    CMove Lead(CCard* card) const;
    CMove FollowSuitInPlay(const CCardList& legal) const;
    CCard* HighestCard(const CCardList& list) const;
    bool KeepsSuit(const CCard& namer, int bestSuit, const CCardList& rest) const;
    CMove KeepOrChange(const CCardList& legal, CCard* namer, int bestSuit, const CCardList& rest) const;
    int KeptSuitScore(const CHandSummary& kept, int suit) const;
    CCard* LowestOfFullestSuit(const CHandSummary& counted) const; // counted with no rank ignored
    static int BestScoredSuit(const std::array<int, 4>& scores);

    const CZelDoc& Doc() const { return m_doc; }
    int MoverIndex() const { return m_doc.CurSeat; }
    const CPlayer& Mover() const { return m_doc.Seat(MoverIndex()); }
    const CCardPile& Hand() const { return Mover().Hand; }
    CCardList HandWithout(const CCard* card) const;
    // The seats that take part, in turn order after the mover, up to the
    // mover itself.
    CSeatList SeatsAfterMover() const;
    int SuitInPlay() const { return m_doc.CurSuit; }

private:
    const CZelDoc& m_doc;
};
