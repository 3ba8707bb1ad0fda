#pragma once

#include "tests/support/FileFaults.h"

#include "app/QtSettingsStore.h"
#include "engine/AppState.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <ostream>

// Failure messages show texts, not their code units.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

// A settings file in a folder of its own, removed after the test.
struct SettingsFile : ::testing::Test {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Zelvine.conf"));

    static void Put(const QString& file, const QByteArray& bytes) { PutFile(file, bytes); }
    static QByteArray Contents(const QString& file) { return FileContents(file); }
    // Leaves a file written by the store itself, so later checks see real
    // QSettings output as the previous contents.
    void SaveThinkingTime(int value)
    {
        CQtSettingsStore store(path);
        store.WriteInt("View", "ThinkingTime", value);
        ASSERT_TRUE(store.Flush());
    }
};

inline CSettingsRecord ReadFrom(CSettingsStore& store)
{
    CSettingsRecord rec;
    ReadOptions(store, rec, 0x00FFFFFF);
    return rec;
}
