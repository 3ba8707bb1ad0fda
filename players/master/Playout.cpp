#include "players/master/Playout.h"

#include "engine/ZelDoc.h"

CPlayoutBoard::CPlayoutBoard()
{
    m_app.Opt.AnimationSpeed = 0;
    m_app.Opt.bSort = 1;
    m_app.DealNo = 1;
    CGameEvents& events = *this;
    CGameQuestions& questions = *this;
    CClock& clock = *this;
    m_doc = std::make_unique<CZelDoc>(m_app, m_store, events, questions, clock, 0);
    // Room enough that a face-down column never needs laying out again.
    for (CPlayer& seat : m_doc->Seats)
        seat.SetArea({0, 0, 1 << 20, 1 << 20});
}

CPlayoutBoard::~CPlayoutBoard() = default;

// Every card is taken off its pile and put where the sample says; only pile
// ends are touched, so no pile is laid out again card by card.
void CPlayoutBoard::LayOut(const CVisibleGame& view, const std::array<int, kSeatCount>& missed,
                           const CSampledDeal& deal)
{
    CZelDoc& doc = *m_doc;
    std::array<std::unique_ptr<CCard>, kCardCount> loose;
    auto gather = [&loose](CCardPile& pile) {
        while (!pile.IsEmpty()) {
            std::unique_ptr<CCard> card = pile.TakeTop();
            loose[static_cast<size_t>(card->Number)] = std::move(card);
        }
    };
    auto put = [&loose](CCardPile& pile, const std::vector<int>& numbers, int faceUp) {
        for (int n : numbers) {
            std::unique_ptr<CCard>& card = loose[static_cast<size_t>(n)];
            card->bFaceUp = faceUp;
            pile.AddCard(std::move(card));
        }
    };
    gather(doc.Deck);
    gather(doc.Centre);
    for (CPlayer& seat : doc.Seats) {
        gather(seat.Hand);
        gather(seat.OwnPile);
    }
    put(doc.Centre, view.Centre, 1);
    for (int i = 0; i < kSeatCount; ++i) {
        CPlayer& seat = doc.Seat(i);
        const auto& s = view.Seats[static_cast<size_t>(i)];
        const bool me = i == view.Me;
        put(seat.Hand, me ? view.Hand : deal.Hands[static_cast<size_t>(i)], 0);
        put(seat.OwnPile, me ? view.OwnPile : deal.Piles[static_cast<size_t>(i)], 0);
        if (!me)
            seat.Hand.SortCards();
        seat.Draws.clear(); // the playout's own draws only; the capacity stays
        seat.bActive = s.Active;
        seat.bComputer = 1;
        // The master's own seat, and any other master, play on as 名人.
        seat.Skill = me ? kExpertSkill : std::min(s.Skill, kExpertSkill);
    }
    put(doc.Deck, deal.Deck, 0);
    doc.CurSeat = view.Me;
    doc.MoveNo = view.MoveNo;
    doc.CurSuit = view.CurSuit;
    doc.MissedSuit = missed;
    doc.History.clear();
    m_app.Opt.TrumpJ = view.TrumpJ;
    m_app.bPlaying = 1;
}

std::array<int, kSeatCount> CPlayoutBoard::PlayOut(const CVisibleGame& view, const std::array<int, kSeatCount>& missed,
                                                   const CSampledDeal& deal, const CMove& first)
{
    LayOut(view, missed, deal);
    CZelDoc& doc = *m_doc;
    std::array<int, kSeatCount> lastCard{};
    // The deal's last move is counted here: played on the board, it would
    // end the deal and start the next.
    auto lastMove = [&](const CCard& card, int toCentre) {
        if (!toCentre)
            lastCard[static_cast<size_t>(doc.CurSeat)] = card.Rank();
    };
    CCard* card = doc.Seat(view.Me).Hand.FindCard(first.Card);
    if (card && doc.MoveNo >= kLastMove) {
        lastMove(*card, first.ToCentre);
    } else if (card) {
        // The suit the move names is the answer to the suit chooser.
        m_namedSuit = first.NamedSuit;
        doc.PlayMove(card, first.ToCentre);
        while (doc.MoveNo < kLastMove) {
            const unsigned before = doc.MoveNo;
            doc.PlayComputerMove();
            if (doc.MoveNo == before)
                break;
        }
        if (doc.MoveNo == kLastMove) {
            const CMove move = doc.ChooseMove();
            if (const CCard* last = doc.MoverCard(move))
                lastMove(*last, move.ToCentre);
        }
    }
    std::array<int, kSeatCount> penalty{};
    for (int i = 0; i < kSeatCount; ++i)
        if (doc.Seat(i).bActive)
            penalty[static_cast<size_t>(i)] =
                doc.Seat(i).OwnPile.SumRanks(SUIT_NONE, kNoRank) + lastCard[static_cast<size_t>(i)];
    return penalty;
}
