/*
 * Loads and saves two text files in one folder. A load reads with a size cap and then parses; a
 * missing file ends it at once, while any other failure first has the file moved aside. Saves take
 * finished text and share only the folder name.
 */
#include "app/MatchFiles.h"

#include "app/DataFiles.h"

#include <QFile>
#include <QFileInfo>

namespace {

using namespace DataFiles;

const QString kMatchName = QStringLiteral("match.txt");
const QString kStatisticsName = QStringLiteral("statistics.txt");

bool WriteText(const QString& path, const std::string& text) { return WriteWhole(path, QByteArray::fromStdString(text)); }

} // namespace

CMatchFiles::CMatchFiles(QString folder) : m_folder(std::move(folder))
{
    if (!Enabled())
        return;
    // Done in the constructor, before this object can have a save of its own under way.
    RemoveStaleScratch(m_folder, kMatchName);
    RemoveStaleScratch(m_folder, kStatisticsName);
}

QString CMatchFiles::MatchPath() const { return m_folder + u'/' + kMatchName; }
QString CMatchFiles::StatisticsPath() const { return m_folder + u'/' + kStatisticsName; }

std::optional<CMatchSnapshot> CMatchFiles::LoadMatch(const CGameTable& doc)
{
    if (!Enabled())
        return std::nullopt;
    QByteArray text;
    const ReadResult read = ReadSmallFile(MatchPath(), kMaxMatchBytes, text);
    if (read == ReadResult::Missing)
        return std::nullopt;
    std::string error;
    std::optional<CMatchSnapshot> snapshot;
    if (read == ReadResult::Read)
        snapshot = ParseSnapshot(text.toStdString(), error);
    // The order matters: the snapshot is dereferenced only once it is known to exist. A file that
    // parses but does not fit doc is moved aside too.
    if (!snapshot || !SnapshotFits(*snapshot, doc, error)) {
        KeepAside(MatchPath());
        return std::nullopt;
    }
    return snapshot;
}

bool CMatchFiles::SaveMatchText(const std::string& text) { return Enabled() && WriteText(MatchPath(), text); }

bool CMatchFiles::ForgetMatch()
{
    // A directory of that name is not a file, so it also gives true.
    if (!Enabled() || !QFileInfo(MatchPath()).isFile())
        return true;
    return QFile::remove(MatchPath());
}

CStatistics CMatchFiles::LoadStatistics()
{
    if (!Enabled())
        return {};
    QByteArray text;
    const ReadResult read = ReadSmallFile(StatisticsPath(), kMaxStatisticsBytes, text);
    if (read == ReadResult::Missing)
        return {};
    std::string error;
    std::optional<CStatistics> stats;
    if (read == ReadResult::Read)
        stats = CStatistics::Parse(text.toStdString(), error);
    // Empty here after a failed read as well as a failed parse.
    if (!stats) {
        KeepAside(StatisticsPath());
        return {};
    }
    return *stats;
}

bool CMatchFiles::SaveStatisticsText(const std::string& text)
{
    // Without a folder this is false, whereas ForgetMatch gives true.
    return Enabled() && WriteText(StatisticsPath(), text);
}
