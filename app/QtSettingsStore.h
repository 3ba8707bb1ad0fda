#pragma once

#include "engine/SettingsStore.h"

#include <QMap>
#include <QString>
#include <QVariant>

#include <string>

// The per-user settings store in QSettings' formats, under the company and
// application keys of the string table; sections are groups. A value that
// cannot be read as the asked type gives the default; nothing here throws
// or stops the program.
//
// The values are read once and held here. Where the store is an INI file,
// Flush() has QSettings write them to a scratch file beside it, reads that
// back, and only then renames it over the file: QSettings' own sync can
// rename a truncated file into place when the disk fills up, report
// success, and later read the truncated values back. Lines of the file that
// QSettings cannot address are dropped; anything but a regular file at the
// path is never opened.
class CQtSettingsStore : public CSettingsStore {
public:
    // The program's own store: on Linux the file Tobrenn/Zelvine.conf in the
    // user's configuration folder, on Windows the registry.
    CQtSettingsStore();
    // A store in the INI file at this path.
    explicit CQtSettingsStore(const QString& iniFilePath);

    int ReadInt(const std::string& section, const std::string& name, int def) override;
    std::string ReadText(const std::string& section, const std::string& name, const std::string& def) override;
    void WriteInt(const std::string& section, const std::string& name, int value) override;
    void WriteText(const std::string& section, const std::string& name, const std::string& text) override;
    // Makes every write so far permanent. False when the store could not be
    // written; the previous file is then left whole.
    bool Flush() override;

    // Where the values live: the file, or the registry path.
    QString Location() const;
    // Values the framework keeps itself (the bar layout), by "Section/Name";
    // written by Flush() with the rest.
    QVariant Value(const QString& key) const { return m_values.value(key); }
    void SetValue(const QString& key, const QVariant& value) { m_values.insert(key, value); }

private:
    void OpenFile(const QString& path);
    bool FlushFile() const;
    bool FlushNative() const;

    QString m_path;        // the INI file; empty for the registry
    QString m_target;      // the file m_path names, through a link
    QString m_company;     // the registry keys, when not a file
    QString m_application;
    bool m_keepFile = false; // an existing file that cannot be read or written: never replaced
    QMap<QString, QVariant> m_values;
};
