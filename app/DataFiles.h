#pragma once

#include <QByteArray>
#include <QString>

// The small files the program keeps in the user's data folder, read and
// written alike: a file is replaced in one step, so a write that fails or
// is cut short leaves the previous file whole, and only a regular file is
// ever opened.
namespace DataFiles {

enum class ReadResult { Missing, Read, Bad };

// Bad for anything but a regular file of at most maxBytes: a pipe at the
// path would wait for a writer for ever, a folder or a device is not a
// file of ours.
ReadResult ReadSmallFile(const QString& path, qint64 maxBytes, QByteArray& bytes);

// Replaces the file in one rename once the new bytes are wholly written;
// false, with nothing changed, when anything but a regular file lies at
// the path.
bool WriteWhole(const QString& path, const QByteArray& bytes);

// Whatever lies at the path, a folder or a pipe included, goes aside under
// the name with ".bad-" and the time, so that nothing is lost and a later
// write has the path.
void KeepAside(const QString& path);

// What a write killed half-way leaves beside the file named name.
void RemoveStaleScratch(const QString& folder, const QString& name);

} // namespace DataFiles
