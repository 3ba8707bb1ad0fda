#include "app/QtSettingsStore.h"

#include "resources/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QSaveFile>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <optional>

namespace {

QString Key(const std::string& section, const std::string& name)
{
    return QString::fromStdString(section) + u'/' + QString::fromStdString(name);
}

// Only an integer value, stored as text or as a number, whose decimal form
// fits 32 bits; "12abc", "1.5" or 2^31 are not one.
std::optional<int> ExactInt(const QVariant& value)
{
    switch (value.typeId()) {
    case QMetaType::QString:
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: {
        bool ok = false;
        const int n = value.toString().toInt(&ok);
        return ok ? std::optional<int>(n) : std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

std::optional<std::string> Text(const QVariant& value)
{
    // An INI file edited by hand may hold a text with commas unquoted,
    // which QSettings hands back split at the commas.
    if (value.typeId() == QMetaType::QStringList)
        return value.toStringList().join(u',').toStdString();
    if (value.canConvert<QString>())
        return value.toString().toStdString();
    return std::nullopt;
}

QMap<QString, QVariant> AllValues(const QSettings& settings)
{
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys())
        values.insert(key, settings.value(key));
    return values;
}

// Integers come back from an INI file as text.
bool SameValue(const QVariant& a, const QVariant& b)
{
    return a == b || (a.canConvert<QString>() && b.canConvert<QString>() && a.toString() == b.toString());
}

bool SameValues(const QMap<QString, QVariant>& a, const QMap<QString, QVariant>& b)
{
    if (a.size() != b.size())
        return false;
    for (auto it = a.cbegin(); it != a.cend(); ++it) {
        const auto other = b.constFind(it.key());
        if (other == b.cend() || !SameValue(it.value(), other.value()))
            return false;
    }
    return true;
}

std::optional<QByteArray> ReadWholeFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}

bool WriteWholeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.flush();
}

// The INI text of the values, as QSettings writes it, or nothing when the
// text does not read back as the same values.
std::optional<QByteArray> IniText(const QMap<QString, QVariant>& values)
{
    const QTemporaryDir scratch;
    if (!scratch.isValid())
        return std::nullopt;
    const QString written = scratch.filePath(QStringLiteral("written.ini"));
    {
        QSettings out(written, QSettings::IniFormat);
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            out.setValue(it.key(), it.value());
        out.sync();
        if (out.status() != QSettings::NoError)
            return std::nullopt;
    }
    const std::optional<QByteArray> bytes = values.isEmpty() ? QByteArray() : ReadWholeFile(written);
    // Read back from a path of its own, as the next start will, so that no
    // state QSettings keeps for the path just written counts.
    const QString check = scratch.filePath(QStringLiteral("check.ini"));
    if (!bytes || !WriteWholeFile(check, *bytes))
        return std::nullopt;
    const QSettings reread(check, QSettings::IniFormat);
    if (reread.status() != QSettings::NoError || !SameValues(values, AllValues(reread)))
        return std::nullopt;
    return bytes;
}

// Replaces the file in one step. The explicit flush matters: a commit
// after a failed final flush would still rename the short file into place.
bool ReplaceFile(const QString& path, const QByteArray& bytes)
{
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        out.cancelWriting();
        return false;
    }
    return out.commit();
}

} // namespace

CQtSettingsStore::CQtSettingsStore()
    : m_company(QString::fromStdString(StringTable::Name(IDS_COMPANY)))
    , m_application(QString::fromStdString(StringTable::Name(IDS_APP_TITLE)))
{
    QSettings native(QSettings::NativeFormat, QSettings::UserScope, m_company, m_application);
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    // One place per user: no company-wide or system-wide values mixed in.
    native.setFallbacksEnabled(false);
    m_values = AllValues(native);
#else
    OpenFile(native.fileName());
#endif
}

CQtSettingsStore::CQtSettingsStore(const QString& iniFilePath) { OpenFile(iniFilePath); }

void CQtSettingsStore::OpenFile(const QString& path)
{
    m_path = QFileInfo(path).absoluteFilePath();
    const QFileInfo file(m_path);
    if (!file.exists())
        return;
    // A folder or device in the file's place is neither read nor replaced.
    m_keepFile = !file.isFile() || !file.isReadable() || !file.isWritable();
    if (file.isFile() && file.isReadable())
        m_values = AllValues(QSettings(m_path, QSettings::IniFormat));
}

QString CQtSettingsStore::Location() const
{
    return m_path.isEmpty()
               ? QSettings(QSettings::NativeFormat, QSettings::UserScope, m_company, m_application).fileName()
               : m_path;
}

int CQtSettingsStore::ReadInt(const std::string& section, const std::string& name, int def)
{
    return ExactInt(m_values.value(Key(section, name))).value_or(def);
}

std::string CQtSettingsStore::ReadText(const std::string& section, const std::string& name, const std::string& def)
{
    const QVariant value = m_values.value(Key(section, name));
    return value.isValid() ? Text(value).value_or(def) : def;
}

void CQtSettingsStore::WriteInt(const std::string& section, const std::string& name, int value)
{
    m_values.insert(Key(section, name), value);
}

void CQtSettingsStore::WriteText(const std::string& section, const std::string& name, const std::string& text)
{
    m_values.insert(Key(section, name), QString::fromStdString(text));
}

bool CQtSettingsStore::Flush() { return m_path.isEmpty() ? FlushNative() : FlushFile(); }

bool CQtSettingsStore::FlushFile() const
{
    if (m_keepFile)
        return false;
    const std::optional<QByteArray> bytes = IniText(m_values);
    return bytes && ReplaceFile(m_path, *bytes);
}

bool CQtSettingsStore::FlushNative() const
{
    QSettings native(QSettings::NativeFormat, QSettings::UserScope, m_company, m_application);
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        native.setValue(it.key(), it.value());
    native.sync();
    return native.status() == QSettings::NoError;
}
