#include "app/QtSettingsStore.h"

#include "resources/StringTable.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaType>
#include <QRandomGenerator>
#include <QSettings>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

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

// QSettings addresses a value by the key with empty pieces between slashes
// taken out. A hand-written line can give a key that is not in that form
// ("=5", "a//b=1", a "[]" group, a name cut by a stray CR): its value can be
// neither read nor written back under that key, and writing it would put an
// unasked value under another key. Such lines are dropped.
bool IsAddressableKey(const QString& key)
{
    return !key.isEmpty() && !key.split(u'/').contains(QString());
}

QMap<QString, QVariant> AllValues(const QSettings& settings)
{
    QMap<QString, QVariant> values;
    for (const QString& key : settings.allKeys()) {
        if (IsAddressableKey(key))
            values.insert(key, settings.value(key));
    }
    return values;
}

bool IsList(const QVariant& value)
{
    return value.typeId() == QMetaType::QStringList || value.typeId() == QMetaType::QVariantList;
}

// Integers come back from an INI file as text. A list of texts read from a
// hand-written line ("a, @String(b)") comes back as the other kind of list;
// the items are what counts.
bool SameValue(const QVariant& a, const QVariant& b)
{
    if (IsList(a) && IsList(b)) {
        const QVariantList left = a.toList();
        const QVariantList right = b.toList();
        return std::equal(left.cbegin(), left.cend(), right.cbegin(), right.cend(), SameValue);
    }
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

// Every name the write can leave beside the settings file starts with this:
// the scratch file under both its names, and the lock and temporary file of
// QSettings' own write into it.
QString ScratchPrefix(const QString& target) { return target + QStringLiteral(".scratch-"); }

// What a write killed half-way left behind; the names are the store's own.
void RemoveStaleScratch(const QString& target)
{
    const QFileInfo file(target);
    QDir folder = file.absoluteDir();
    const QString prefix = QFileInfo(ScratchPrefix(target)).fileName();
    for (const QString& name : folder.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (name.startsWith(prefix))
            folder.remove(name);
    }
}

bool Rename(const QString& from, const QString& to)
{
    std::error_code error;
    std::filesystem::rename(std::filesystem::path(from.toStdU16String()), std::filesystem::path(to.toStdU16String()),
                            error);
    return !error;
}

// The two names one write's scratch file has; whatever is still there when
// the write ends, committed or not, goes.
class CScratchFile {
public:
    explicit CScratchFile(const QString& target)
    {
        // Created new, with the permissions QSettings gives a file of its own.
        for (int attempt = 0; attempt < 8 && m_written.isEmpty(); ++attempt) {
            const QString name = ScratchPrefix(target) + QString::number(QRandomGenerator::global()->generate(), 36);
            QFile file(name);
            if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
                m_written = name;
            else if (!file.exists())
                break;
        }
        if (!m_written.isEmpty())
            m_check = m_written + QStringLiteral(".check");
    }
    ~CScratchFile()
    {
        if (!m_written.isEmpty()) {
            QFile::remove(m_written);
            QFile::remove(m_check);
        }
    }
    CScratchFile(const CScratchFile&) = delete;
    CScratchFile& operator=(const CScratchFile&) = delete;

    bool IsValid() const { return !m_written.isEmpty(); }
    // Where QSettings writes the values.
    const QString& Written() const { return m_written; }
    // Where they are read back: QSettings trusts what it remembers of a file
    // it wrote itself, so reading the written name would not see a file
    // that came out short.
    const QString& Check() const { return m_check; }

private:
    QString m_written;
    QString m_check;
};

bool WriteValues(const QString& path, const QMap<QString, QVariant>& values)
{
    QSettings out(path, QSettings::IniFormat);
    for (auto it = values.cbegin(); it != values.cend(); ++it)
        out.setValue(it.key(), it.value());
    out.sync();
    return out.status() == QSettings::NoError;
}

bool ReadsBackAs(const QString& path, const QMap<QString, QVariant>& values)
{
    const QSettings reread(path, QSettings::IniFormat);
    return reread.status() == QSettings::NoError && SameValues(values, AllValues(reread));
}

// Replaces the file only with one that reads back as the values, in one
// rename. A kill at any point leaves the previous file whole, and scratch
// only beside it, where the next start clears it.
bool ReplaceFile(const QString& target, const QMap<QString, QVariant>& values)
{
    if (!QDir().mkpath(QFileInfo(target).absolutePath()))
        return false;
    const CScratchFile scratch(target);
    if (!scratch.IsValid() || !WriteValues(scratch.Written(), values) || !Rename(scratch.Written(), scratch.Check()) ||
        !ReadsBackAs(scratch.Check(), values))
        return false;
    const QFileInfo previous(target);
    if (previous.exists() && !QFile::setPermissions(scratch.Check(), previous.permissions()))
        return false;
    return Rename(scratch.Check(), target);
}

// Where QSettings keeps the program's values on this platform, found
// without QSettings opening the file.
QString UserConfigFile(const QString& company, const QString& application)
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + u'/' + company + u'/' +
           application + QStringLiteral(".conf");
}

} // namespace

CQtSettingsStore::CQtSettingsStore()
    : m_company(QString::fromStdString(StringTable::Name(IDS_COMPANY)))
    , m_application(QString::fromStdString(StringTable::Name(IDS_APP_TITLE)))
{
#if defined(Q_OS_WIN) || defined(Q_OS_DARWIN)
    QSettings native(QSettings::NativeFormat, QSettings::UserScope, m_company, m_application);
    // One place per user: no company-wide or system-wide values mixed in.
    native.setFallbacksEnabled(false);
    m_values = AllValues(native);
#else
    // A QSettings object reads its file as it is made, before anything could
    // look at what the path holds.
    OpenFile(UserConfigFile(m_company, m_application));
#endif
}

CQtSettingsStore::CQtSettingsStore(const QString& iniFilePath) { OpenFile(iniFilePath); }

void CQtSettingsStore::OpenFile(const QString& path)
{
    m_path = QFileInfo(path).absoluteFilePath();
    const QFileInfo file(m_path);
    // A link to the file is kept and the file it names replaced.
    m_target = file.isSymLink() && file.isFile() ? file.canonicalFilePath() : m_path;
    RemoveStaleScratch(m_target);
    if (!file.exists() && !file.isSymLink())
        return;
    // Only a regular file is opened: opening a pipe waits for a writer for
    // ever. A folder, pipe, device or dangling link in the file's place is
    // neither read nor replaced.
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
    return ReplaceFile(m_target, m_values);
}

bool CQtSettingsStore::FlushNative() const
{
    QSettings native(QSettings::NativeFormat, QSettings::UserScope, m_company, m_application);
    for (auto it = m_values.cbegin(); it != m_values.cend(); ++it)
        native.setValue(it.key(), it.value());
    native.sync();
    return native.status() == QSettings::NoError;
}
