#include "players/master/MasterLevel.h"

#include "engine/ZelDoc.h"
#include "players/master/Master.h"

#include <algorithm>

CMasterLevel::CMasterLevel(int threads)
{
    threads = std::clamp(threads, 1, kMasterSamples);
    if (threads > 1)
        m_pool = std::make_unique<CWorkerPool>(threads);
}

CMasterLevel::~CMasterLevel() = default;

// The master names its card by number; the game step wants that card of
// the mover's hand.
CMove CMasterLevel::ChooseMove(const CZelDoc& doc) const
{
    const CMasterMove move = ChooseMasterMove(SeeGame(doc, doc.CurSeat), m_pool.get());
    for (const auto& c : doc.Seat(doc.CurSeat).Hand)
        if (c->Number == move.Card)
            return move.ToCentre ? CMove::Play(c.get(), move.NamedSuit) : CMove::PutDown(c.get());
    return {};
}
