#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Whether the process has its own handler for signo (the SigCgt mask of its
// status): for the real program, that it is far enough to take the signal.
inline bool Catches(qint64 pid, int signo)
{
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (!line.startsWith("SigCgt:"))
            continue;
        const qulonglong mask = line.mid(7).trimmed().toULongLong(nullptr, 16);
        return (mask >> (signo - 1)) & 1U;
    }
    return false;
}
