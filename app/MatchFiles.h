#pragma once

#include "engine/MatchSnapshot.h"
#include "engine/Statistics.h"

#include <QString>

#include <optional>
#include <string>

class CGameTable;

// The match in play and the player's record, each in a small text file of
// its own in the user's data folder. Files are replaced in one step, so a
// write that fails or is cut short leaves the previous file whole. A file
// that cannot be ours (damaged, of another version, too big, not a regular
// file) is never opened in a way that could wait, counts as absent, and is
// moved aside under a name of its own so that nothing is lost. Saves of
// different files may run on different threads at once.
class CMatchFiles {
public:
    // An empty folder keeps nothing: every load finds nothing and every
    // save does nothing.
    explicit CMatchFiles(QString folder);

    bool Enabled() const { return !m_folder.isEmpty(); }
    const QString& Folder() const { return m_folder; }
    QString MatchPath() const;
    QString StatisticsPath() const;

    // The match kept at the last end, when it reads back and fits this
    // document's players and rules.
    std::optional<CMatchSnapshot> LoadMatch(const CGameTable& doc);
    bool SaveMatch(const CMatchSnapshot& snapshot) { return SaveMatchText(SnapshotText(snapshot)); }
    bool SaveMatchText(const std::string& text);
    // The match is over: nothing is to be taken up at the next start. False
    // when a file of ours is still there.
    bool ForgetMatch();

    CStatistics LoadStatistics();
    bool SaveStatistics(const CStatistics& stats) { return SaveStatisticsText(stats.Text()); }
    bool SaveStatisticsText(const std::string& text);

    // Far more than the program writes; a larger file is not one of ours.
    static constexpr qint64 kMaxMatchBytes = 64 * 1024;
    static constexpr qint64 kMaxStatisticsBytes = 4 * 1024 * 1024;

private:
    QString m_folder;
};
