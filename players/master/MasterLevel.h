#pragma once

#include "engine/SearchLevel.h"
#include "players/master/WorkerPool.h"

#include <memory>

// 達人 as the engine sees it: a document given this level answers every seat
// at skill 3 with the master's search, on `threads` threads (1: the
// caller's alone). It owns those threads, so they stop when it goes, while
// everything they use still lives. The program, the simulator and the tests
// each make theirs and hand it to their documents; the master's own playout
// tables get none, as their seats never play at skill 3.
class CMasterLevel final : public CSearchLevel {
public:
    explicit CMasterLevel(int threads = 1);
    ~CMasterLevel();
    CMasterLevel(const CMasterLevel&) = delete;
    CMasterLevel& operator=(const CMasterLevel&) = delete;

    CMove ChooseMove(const CGameTable& table) const override;

private:
    std::unique_ptr<CWorkerPool> m_pool; // none for one thread
};
