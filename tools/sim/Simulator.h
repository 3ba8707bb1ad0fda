#pragma once

#include "SimOptions.h"

#include "engine/AppState.h"
#include "engine/Clock.h"
#include "engine/GameEvents.h"
#include "engine/GameQuestions.h"
#include "engine/MatchSnapshot.h"
#include "engine/SettingsStore.h"
#include "engine/StepWatcher.h"
#include "players/master/VisibleGame.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

class CZelDoc;
class CCard;
class CSearchLevel;
class CWorkerPool;

// Plays whole matches headless through the game's own document and game
// step. It hears the game's events, answers its questions and is its clock:
// it answers the suit chooser with the advisor's suit and the play-again
// question with Yes until the last match, writes the move log and, when
// asked, checks the game after every move, or takes the match up again in a
// fresh document part-way.
class CSimulator : private CGameEvents, private CGameQuestions, private CClock, private CStepWatcher {
public:
    // searchLevel answers the seats at 達人 (none: they play as 名人); it
    // must outlive the simulator.
    CSimulator(const SimOptions& options, std::ostream& log, const CSearchLevel* searchLevel);
    ~CSimulator() override;
    CSimulator(const CSimulator&) = delete;
    CSimulator& operator=(const CSimulator&) = delete;

    // Plays every match asked for; false when a check failed (see Error).
    bool Run();
    // Plays until the deal in progress has ended; false when the run is over.
    bool PlayDeal();

    const std::string& Error() const { return m_error; }
    void WriteSummary(std::ostream& out) const;
    uint64_t DealsPlayed() const { return m_dealsEnded; }

private:
    struct Before {
        int seat = 0;
        unsigned moveNo = 0;
        int suit = -1;
        int topCard = -1; // -1: the centre pile was empty
        std::vector<int> hand;
    };

    bool Finished() const { return m_failed || m_exitPosted; }
    void Step();
    void MoveMade(const CCard& card, const CCardPile& dest);
    void CountMatch(int winner);

    // --break: whether the program could be ended here, and this is the
    // point asked for; the match is then taken up again from its text form.
    bool AtBreakPoint(const char* kind);
    void FlushLog();
    void TakeUp(const CMatchSnapshot& snapshot);
    void StepStarting() override;

    // The invariants of --check; Fail also ends a run that cannot go on.
    void Fail(const std::string& what);
    void CheckPiles();
    void CheckSeatsThatSitOut();
    void CheckMove(const CCard& card, bool faceUp);
    void CheckAfterMove();
    void CheckDealEnd();
    // --review: seat 3's moves of the deal just ended.
    void WriteReview(unsigned deal);

    // The game's events.
    void DealDealt() override;
    void CardMoved(const CCard& card, const CCardPile& from, const CCardPile& to) override;
    void DealEnded(unsigned dealNo) override;
    void MatchEnded(int winner) override;
    // Its questions.
    int ChooseSuit(int advised) override;
    void ShowScores() override;
    bool AskPlayAgain(int winner) override;
    void PostExit() override { m_exitPosted = true; }
    // The clock: one millisecond a reading.
    uint32_t TickCount() override { return ++m_ticks; }

    SimOptions m_options;
    std::ostream& m_log;
    std::ostringstream m_pending;
    // The table's size, as the window opens.
    static constexpr CSize kTableSize{954, 640};
    CMemorySettings m_store;
    CAppState m_app;
    const CSearchLevel* m_searchLevel;
    std::unique_ptr<CZelDoc> m_doc;

    uint32_t m_ticks = 0;
    unsigned m_match = 1;
    int m_advisedSuit = -1;
    Before m_before;
    bool m_moveSeen = false;
    bool m_dealEndedInStep = false;
    int m_movesThisDeal = 0;
    uint64_t m_dealsEnded = 0;
    bool m_exitPosted = false;
    bool m_failed = false;
    std::string m_error;

    uint64_t m_points = 0;     // points where the program could be ended, so far
    bool m_broken = false;     // the match has been taken up again
    bool m_abandoning = false; // the step in progress is one the break cut short
    CMatchSnapshot m_beforeStep;
    std::string m_breakKind;

    // --review: what seat 3 saw as the deal's last card landed, and the
    // threads the review shares its samples over.
    std::optional<CVisibleGame> m_seen;
    std::unique_ptr<CWorkerPool> m_reviewPool;

    std::array<unsigned, 4> m_wins{};
    std::array<std::vector<unsigned>, 4> m_totals;
};

// The whole program: options, play, then the summary or the log.
// Returns the exit status: 0 done, 1 a check failed, 2 bad input.
int RunSimulator(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
