#include "app/DataFiles.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <filesystem>
#include <system_error>

namespace DataFiles {

namespace {

bool Rename(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    return !error;
}

} // namespace

ReadResult ReadSmallFile(const QString& path, qint64 maxBytes, QByteArray& bytes)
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
    bytes = file.read(maxBytes + 1);
    if (bytes.size() > maxBytes)
        return ReadResult::Bad;
    return ReadResult::Read;
}

void KeepAside(const QString& path)
{
    const QString stem = path + QStringLiteral(".bad-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    QString aside = stem;
    for (int n = 2; QFileInfo(aside).exists() || QFileInfo(aside).isSymLink(); ++n)
        aside = stem + u'-' + QString::number(n);
    Rename(path, aside);
}

// The save file's scratch copy is named after the file with a dot and six
// letters or digits.
void RemoveStaleScratch(const QString& folder, const QString& name)
{
    const QRegularExpression scratch(QRegularExpression::anchoredPattern(QRegularExpression::escape(name) +
                                                                         QStringLiteral("\\.[A-Za-z0-9]{6}")));
    QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Hidden))
        if (scratch.match(entry).hasMatch())
            dir.remove(entry);
}

bool WriteWhole(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    const QFileInfo info(path);
    if ((info.exists() || info.isSymLink()) && !info.isFile())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The commit of this Qt renames a file whose last write failed (a full
    // disk) and reports success; the write is checked before the commit.
    if (file.write(bytes) != bytes.size() || !file.flush() || file.error() != QFileDevice::NoError) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace DataFiles
