#pragma once

#include "app/MatchFiles.h"
#include "engine/GameEvents.h"
#include "engine/MatchSnapshot.h"
#include "engine/Statistics.h"
#include "engine/StepWatcher.h"

#include <QString>

#include <cstdint>
#include <string>

class CZelDoc;

// Keeps the match in play beyond the end of the program, and the player's
// record of the matches played, in the user's data folder. It hears the
// game with the other listeners: the end of a match goes into the record at
// once, so that the record does not hang on the program ending well.
class CMatchKeeper final : public CGameEvents, private CStepWatcher {
public:
    // dataFolder: where the match and the record are kept; empty keeps nothing.
    explicit CMatchKeeper(QString dataFolder);
    ~CMatchKeeper() override;
    CMatchKeeper(const CMatchKeeper&) = delete;
    CMatchKeeper& operator=(const CMatchKeeper&) = delete;

    // Reads the record, watches doc's steps and takes the match kept at the
    // last end up into it. False, with doc untouched, when there is none to
    // take up or it does not fit doc's players and rules.
    bool Start(CZelDoc& doc);
    // The document goes away: nothing more is watched or kept.
    void Stop();

    // A match begins that is not the one kept.
    void NewMatch();
    // The program ends or may be ended: the match as it can be taken up.
    void Keep();
    // New players or rules end the match in play; table is the table of
    // opponents it was played against.
    void GiveUp(const std::string& table);
    // The record as the statistics dialog left it after a reset.
    void ReplaceRecord(const CStatistics& stats);

    const CStatistics& Statistics() const { return m_stats; }
    CMatchFiles& Files() { return m_files; }
    uint64_t MatchId() const { return m_matchId; }

    void MatchEnded(int winner) override;

private:
    void StepStarting() override;

    CMatchFiles m_files;
    CZelDoc* m_doc = nullptr;
    CStatistics m_stats;
    uint64_t m_matchId = 0;
    CMatchSnapshot m_beforeStep; // the last whole state, kept while a step runs
};
