/*
 * Gives the seat to move its own view of the table and lets the master's search choose, over a
 * pool when threads exceed one.
 */
#include "players/master/MasterLevel.h"

#include "players/master/Master.h"

#include <algorithm>

CMasterLevel::CMasterLevel(int threads)
{
    threads = std::clamp(threads, 1, kMasterSamples);
    if (threads > 1)
        m_pool = std::make_unique<CWorkerPool>(threads);
}

CMasterLevel::~CMasterLevel() = default;

CMove CMasterLevel::ChooseMove(const CGameTable& table) const
{
    return ChooseMasterMove(SeeGame(table, table.CurSeat), m_pool.get());
}
