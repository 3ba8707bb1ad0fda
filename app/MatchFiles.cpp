#include "app/MatchFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace {

const QString kMatchName = QStringLiteral("match.txt");
const QString kStatisticsName = QStringLiteral("statistics.txt");

enum class ReadResult { Missing, Read, Bad };

// Only a regular file is opened: a pipe at the path would wait for a writer
// for ever, a folder or a device is not a file of ours.
ReadResult ReadSmallFile(const QString& path, qint64 maxBytes, std::string& text)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return ReadResult::Missing;
    if (!info.isFile() || info.size() > maxBytes)
        return ReadResult::Bad;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ReadResult::Bad;
    // The file may have grown since it was measured.
    const QByteArray bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return ReadResult::Bad;
    text = bytes.toStdString();
    return ReadResult::Read;
}

bool Rename(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    return !error;
}

// Whatever lies at the path, a folder or a pipe included, goes aside under
// the name with ".bad-" and the time, so that a later write has the path.
void KeepAside(const QString& path)
{
    const QString stem = path + QStringLiteral(".bad-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++n)
        aside = stem + u'-' + QString::number(n);
    Rename(path, aside);
}

// What a write killed half-way leaves: the save file's scratch copy, named
// after the file with a dot and six letters or digits.
void RemoveStaleScratch(const QString& folder, const QString& name)
{
    const QRegularExpression scratch(QRegularExpression::anchoredPattern(QRegularExpression::escape(name) +
                                                                         QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (scratch.match(entry).hasMatch())
            dir.remove(entry);
}

// Replaces the file in one rename once the new text is wholly written.
bool WriteWhole(const QString& path, const std::string& text)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QFileInfo info(path);
    if ((info.exists() || info.isSymLink()) && !info.isFile())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray bytes = QByteArray::fromStdString(text);
    // The commit of this Qt renames a file whose last write failed (a full
    // disk) and reports success; the write is checked before the commit.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

CMatchFiles::CMatchFiles(QString folder) : m_folder(std::move(folder))
{
    if (!Enabled())
        return;
    RemoveStaleScratch(m_folder, kMatchName);
    RemoveStaleScratch(m_folder, kStatisticsName);
}

QString CMatchFiles::MatchPath() const { return m_folder + u'/' + kMatchName; }
QString CMatchFiles::StatisticsPath() const { return m_folder + u'/' + kStatisticsName; }

std::optional<CMatchSnapshot> CMatchFiles::LoadMatch(const CZelDoc& doc)
{
    if (!Enabled())
        return std::nullopt;
    std::string text;
    const ReadResult read = ReadSmallFile(MatchPath(), kMaxMatchBytes, text);
    if (read == ReadResult::Missing)
        return std::nullopt;
    std::string error;
    std::optional<CMatchSnapshot> snapshot;
    if (read == ReadResult::Read)
        snapshot = ParseSnapshot(text, error);
    if (!snapshot || !SnapshotFits(*snapshot, doc, error)) {
        KeepAside(MatchPath());
        return std::nullopt;
    }
    return snapshot;
}

bool CMatchFiles::SaveMatchText(const std::string& text) { return Enabled() && WriteWhole(MatchPath(), text); }

bool CMatchFiles::ForgetMatch()
{
    if (!Enabled() || !QFileInfo(MatchPath()).isFile())
        return true;
    return QFile::remove(MatchPath());
}

CStatistics CMatchFiles::LoadStatistics()
{
    if (!Enabled())
        return {};
    std::string text;
    const ReadResult read = ReadSmallFile(StatisticsPath(), kMaxStatisticsBytes, text);
    if (read == ReadResult::Missing)
        return {};
    std::string error;
    std::optional<CStatistics> stats;
    if (read == ReadResult::Read)
        stats = CStatistics::Parse(text, error);
    if (!stats) {
        KeepAside(StatisticsPath());
        return {};
    }
    return *stats;
}

bool CMatchFiles::SaveStatisticsText(const std::string& text)
{
    return Enabled() && WriteWhole(StatisticsPath(), text);
}
