#pragma once

#include "app/MatchFiles.h"
#include "app/SaveQueue.h"
#include "engine/GameEvents.h"
#include "engine/MatchSnapshot.h"
#include "engine/Statistics.h"
#include "engine/StepWatcher.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>

class CZelDoc;

// Keeps the match in play beyond the end of the program, and the player's
// record of the matches played, in the user's data folder. It hears the
// game with the other listeners and watches its steps: the match is kept
// after every step, and a match is recorded the moment its last deal is
// scored, so that neither hangs on the program ending well. The files are
// written on a thread of their own (Saves()).
class CMatchKeeper final : public CGameEvents, private CStepWatcher {
public:
    // dataFolder: where the match and the record are kept; empty keeps nothing.
    explicit CMatchKeeper(QString dataFolder);
    // Every save posted is done first.
    ~CMatchKeeper() override;
    CMatchKeeper(const CMatchKeeper&) = delete;
    CMatchKeeper& operator=(const CMatchKeeper&) = delete;

    // Reads the record, watches doc's steps and takes the match kept at the
    // last end up into it. False, with doc untouched, when there is none to
    // take up or it does not fit doc's players and rules.
    bool Start(CZelDoc& doc);
    // The move that was under way in the match taken up, to be carried out
    // again once the table is shown; none after it has been asked for.
    std::optional<CStepMove> TakeMoveUnderWay();
    // The document goes away: nothing more is watched or kept.
    void Stop();

    // A match begins that is not the one kept.
    void NewMatch();
    // The match as it can be taken up, saved when it has changed: between
    // steps as it stands, while a step runs as it stood before that step
    // with the move under way.
    void Keep();
    // The program ends now, whatever step is under way: the match is kept
    // as Keep keeps it and for good, since what the step does after this
    // answers no player; this returns once the files are written.
    void KeepForTheEnd();
    // Returns once every save posted so far has been done.
    void Flush() { m_saves.Flush(); }
    // New players or rules end the match in play; table is the table of
    // opponents it was played against.
    void GiveUp(const std::string& table);
    // The record as the statistics dialog left it after a reset.
    void ReplaceRecord(const CStatistics& stats);

    const CStatistics& Statistics() const { return m_stats; }
    CMatchFiles& Files() { return m_files; }
    CSaveQueue& Saves() { return m_saves; }
    uint64_t MatchId() const { return m_matchId; }

    void DealEnded(unsigned dealNo) override;
    void MatchEnded(int winner) override;

private:
    enum SavedFile { kMatchFile, kStatisticsFile };

    void StepStarting() override;
    void StepFinished() override;
    void RecordMatch();
    void SaveMatch(const CMatchSnapshot& snapshot);
    void ForgetMatch();
    void SaveStatistics();

    CMatchFiles m_files;
    CZelDoc* m_doc = nullptr;
    CStatistics m_stats;
    uint64_t m_matchId = 0;
    CMatchSnapshot m_beforeStep; // the last whole state, kept while a step runs
    std::optional<CStepMove> m_moveUnderWay;
    // What the match file was last asked to hold, empty for no file; none
    // before the first save.
    std::optional<std::string> m_keptText;
    bool m_final = false;
    CSaveQueue m_saves; // after m_files, which its jobs write through
};
