/*
 * Drives CQtSettingsStore against real files in a temporary folder. A typical test fills the file
 * through one store or puts bytes there by hand, calls Flush, and reads the result through a
 * second store, so that the values come from the disk and not from the first store's memory.
 * ReadFrom and WriteOptions carry the options between a store and a CSettingsRecord, which is
 * where missing or unusable values turn into defaults. For failing writes, FileSizeLimit caps the
 * size of written files and AsUnprivilegedUser makes file permissions count under root as well.
 */
#include "app/QtSettingsStore.h"
#include "engine/AppState.h"
#include "engine/ZelDoc.h"
#include "tests/settings/SettingsFileFixture.h"
#include "tests/support/FakeGame.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <csignal>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Writes beyond this many bytes fail, as on a full disk, for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        // Must come before the limit is lowered: by default SIGXFSZ ends the process, while with
        // the signal ignored the write just returns an error that Flush can report.
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        // The hard limit stays as it was, since a process without privileges could not raise it
        // again in the destructor.
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        // The limit goes back before the handler, so that no write can meet the low limit while
        // the signal is deadly again.
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    // A copy would restore the limit and the handler a second time, at the end of its own scope.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

} // namespace

TEST_F(SettingsFile, TextsSurviveTheFileUnchanged)
{
    // Texts that mean something to the INI format: commas make a list, a semicolon starts a
    // comment, quotes and backslashes escape, a line break could open a new group, and a leading @
    // marks an encoded QVariant. The empty text must come back as empty, not as the missing-key
    // default.
    const std::vector<std::string> texts = {
        "ながいながいなまえのひと", // 24 bytes in Shift-JIS; names are taken as they are
        "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,",
        " a;b=c#d\"e\\f ",
        "[View]\nThinkingTime=1",
        "@ByteArray(x)",
        "",
    };
    {
        CQtSettingsStore store(path);
        for (std::size_t i = 0; i < texts.size(); ++i)
            store.WriteText("Players", "Player" + std::to_string(i), texts[i]);
        ASSERT_TRUE(store.Flush());
    }
    CQtSettingsStore reread(path);
    for (std::size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(reread.ReadText("Players", "Player" + std::to_string(i), "<missing>"), texts[i]);
    // The fourth text contains a [View] group with ThinkingTime=1. Had its line break reached the
    // file unescaped, this would read 1 instead of the default.
    EXPECT_EQ(reread.ReadInt("View", "ThinkingTime", -99), -99);
}

TEST_F(SettingsFile, IntegersSurviveTheFileUnchanged)
{
    const std::vector<int> values = {INT_MIN, INT_MAX, 0, -1, 0x00FFFFFF};
    {
        CQtSettingsStore store(path);
        for (std::size_t i = 0; i < values.size(); ++i)
            store.WriteInt("View", "N" + std::to_string(i), values[i]);
        ASSERT_TRUE(store.Flush());
    }
    CQtSettingsStore reread(path);
    // The default 5 is not among the values, so a lost key cannot pass for a stored one.
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(reread.ReadInt("View", "N" + std::to_string(i), 5), values[i]);
}

TEST_F(SettingsFile, HandWrittenValuesThatAreNoIntegerGiveTheDefault)
{
    // The numbers in d and e lie one step outside the int range on either side, and i is a list to
    // QSettings because of its bare comma. Blanks around a number and quotes are accepted, as ok1
    // and ok2 show.
    Put(path, "[View]\n"
              "a=abc\nb=1.5\nc=12abc\nd=2147483648\ne=-2147483649\nf=0x10\ng=@Size(3 4)\nh=\ni=1,2\n"
              "ok1= 7 \nok2=\"-3\"\n"
              "ThinkingTime=abc\nAnimationSpeed=1e3\nCurBackID=4294967295\n");
    CQtSettingsStore store(path);
    for (const char* name : {"a", "b", "c", "d", "e", "f", "g", "h", "i"})
        EXPECT_EQ(store.ReadInt("View", name, 42), 42) << name;
    EXPECT_EQ(store.ReadInt("View", "ok1", 42), 7);
    EXPECT_EQ(store.ReadInt("View", "ok2", 42), -3);

    // The same rule seen through the record: an unusable entry gives that option's own default.
    // CurBackID=4294967295 must not wrap round to -1.
    const CSettingsRecord rec = ReadFrom(store);
    EXPECT_EQ(rec.ThinkingTime, 10);
    EXPECT_EQ(rec.AnimationSpeed, 8);
    EXPECT_EQ(rec.CurBackID, 0);
}

TEST_F(SettingsFile, HandWrittenTextsOfOtherShapes)
{
    // QSettings splits a value at bare commas into a list, so CustomColor and Player3 do not
    // arrive as plain strings, and @Size and @Rect arrive as geometry types that have no text form
    // here.
    Put(path, "[View]\nCustomColor=1, 2,3,\nBkGndColor=@Rect(1 2 3 4)\n"
              "[Players]\nPlayer1=@Size(3 4)\nPlayer2=12\nPlayer3=a,b\n");
    CQtSettingsStore store(path);
    EXPECT_EQ(store.ReadText("Players", "Player1", "def"), "def");
    EXPECT_EQ(store.ReadText("Players", "Player2", "def"), "12");
    EXPECT_EQ(store.ReadText("Players", "Player3", "def"), "a,b");
    const CSettingsRecord rec = ReadFrom(store);
    // The thirteen colours the text does not give are zero.
    EXPECT_EQ(rec.CustomColor, (std::array<uint32_t, 16>{1, 2, 3}));
    EXPECT_EQ(rec.BkGndColor, 0x00FFFFFFu);
}

TEST_F(SettingsFile, CustomColourTextsOfTheWrongSizeComeBackAsSixteenColours)
{
    // Too few entries, one entry of 300 digits that fits no integer type, and 2000 empty entries.
    const std::vector<std::string> texts = {"1,2,3", std::string(300, '5') + ",1,2", std::string(2000, ',')};
    for (const std::string& text : texts) {
        {
            CQtSettingsStore store(path);
            store.WriteText("View", "CustomColor", text);
            ASSERT_TRUE(store.Flush());
        }
        CQtSettingsStore store(path);
        CSettingsRecord rec = ReadFrom(store);
        WriteOptions(store, rec);
        // Read from the same store without a Flush, so this sees what WriteOptions has just set.
        // Sixteen commas with one at the very end means sixteen entries, each closed by its own
        // comma.
        const std::string written = store.ReadText("View", "CustomColor", "");
        EXPECT_EQ(std::count(written.begin(), written.end(), ','), 16) << written;
        EXPECT_EQ(written.back(), ',');
    }
}

TEST_F(SettingsFile, MissingOrDamagedFilesGiveTheDefaults)
{
    QByteArray garbage;
    // 7919 is odd, so i runs through all 256 byte values before the pattern repeats: 13 for i = 0,
    // 252 for i = 1. The largest product, 4999 * 7919, still fits an int.
    for (int i = 0; i < 5000; ++i)
        garbage.append(static_cast<char>((i * 7919 + 13) % 256));
    const std::vector<QByteArray> contents = {garbage, "[View\nThinkingTime", "\xff\xfe[\0View]\n=\n[]\n"};
    for (const QByteArray& bytes : contents) {
        Put(path, bytes);
        CQtSettingsStore store(path);
        const CSettingsRecord rec = ReadFrom(store);
        EXPECT_EQ(rec.ThinkingTime, 10);
        EXPECT_EQ(rec.bSort, 1);
        EXPECT_EQ(ReadWindowSize(store, 1920, 1080).cx, 954);
        // The damaged file is replaced by a sound one at the end.
        WriteOptions(store, rec);
        EXPECT_TRUE(store.Flush());
        CQtSettingsStore reread(path);
        EXPECT_EQ(reread.ReadText("View", "CustomColor", ""), "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");
    }

    // The folder "none" does not exist yet. Reading from such a path gives defaults, and the
    // folder and the file are expected to appear with Flush.
    CQtSettingsStore missing(dir.filePath(QStringLiteral("none/Zelvine.conf")));
    EXPECT_EQ(ReadFrom(missing).AnimationSpeed, 8);
    EXPECT_EQ(missing.ReadText("Players", "Player4", "わたし"), "わたし");
    EXPECT_TRUE(missing.Flush()) << "creates the folder";
    EXPECT_TRUE(QFileInfo::exists(dir.filePath(QStringLiteral("none/Zelvine.conf"))));
}

TEST_F(SettingsFile, FailedWriteLeavesThePreviousFileWholeAndTheValuesInMemory)
{
    SaveThinkingTime(3);
    const QByteArray before = Contents(path);
    CQtSettingsStore store(path);
    // Held in memory until Flush. At 8000 bytes it cannot fit under the limit of 1000 set below.
    store.WriteText("Players", "Player1", std::string(8000, 'x'));
    {
        const FileSizeLimit limit(1000);
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_EQ(Contents(path), before);
    // Hidden files are listed too, so a scratch file left by the failed write would show up under
    // a dotted name as well.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Zelvine.conf"});

    // Once there is room again, the next write has every value.
    EXPECT_TRUE(store.Flush());
    CQtSettingsStore reread(path);
    // Player1 was set before the failed Flush and ThinkingTime was in the file from the start, so
    // the retry has to bring both together.
    EXPECT_EQ(reread.ReadText("Players", "Player1", "").size(), 8000u);
    EXPECT_EQ(reread.ReadInt("View", "ThinkingTime", 0), 3);
}

TEST_F(SettingsFile, StoreThatCannotBeCreatedOrReplacedGoesOn)
{
    // A regular file where the store's folder should be.
    const QString occupied = dir.filePath(QStringLiteral("Tobrenn"));
    Put(occupied, "keep");
    {
        // The parent of this path is a regular file, so neither the folder nor the file can be
        // created. The value written must still be readable from memory.
        CQtSettingsStore store(occupied + QStringLiteral("/Zelvine.conf"));
        store.WriteInt("View", "ThinkingTime", 2);
        EXPECT_FALSE(store.Flush());
        EXPECT_EQ(store.ReadInt("View", "ThinkingTime", 0), 2);
    }
    EXPECT_EQ(Contents(occupied), "keep");

    // A folder where the file should be: nothing to read, nothing replaced.
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("folder.conf/inside")));
    {
        CQtSettingsStore store(dir.filePath(QStringLiteral("folder.conf")));
        EXPECT_EQ(ReadFrom(store).ThinkingTime, 10);
        store.WriteInt("View", "ThinkingTime", 2);
        EXPECT_FALSE(store.Flush());
    }
    EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("folder.conf/inside"))).isDir());
}

// Permissions do not stop root, so as root the checks run in a child that
// has given up its rights to the unprivileged "nobody" user.
template <class Checks> void AsUnprivilegedUser(const QString& folder, Checks checks)
{
    if (geteuid() != 0) {
        checks();
        return;
    }
    constexpr uid_t kNobody = 65534;
    // The child needs to own the folder to create files in it and to change its permissions later.
    ASSERT_EQ(chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, because after setuid the process no longer has the right to change
        // it. The last test confirms that the change took effect.
        const bool dropped = setgid(kNobody) == 0 && setuid(kNobody) == 0 && geteuid() == kNobody;
        if (dropped)
            checks();
        // _exit skips destructors and exit handlers, so the child does not delete the temporary
        // folder the parent still uses. Failures recorded in the child stay in its own memory, so
        // the exit code has to carry them across.
        _exit(!dropped ? 2 : ::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // An exit code exists only after a normal exit, not when a signal ended the child.
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: a check failed in the child, 2: it could not give up root";
}

TEST_F(SettingsFile, ReadOnlyOrUnreadableFileIsLeftWhole)
{
    AsUnprivilegedUser(dir.path(), [this] {
        // Saved inside the checks, so that the file belongs to the user who then changes its
        // permissions.
        SaveThinkingTime(3);
        const QByteArray before = Contents(path);

        QFile::setPermissions(path, QFile::ReadOwner);
        {
            CQtSettingsStore store(path);
            EXPECT_EQ(ReadFrom(store).ThinkingTime, 3);
            store.WriteInt("View", "ThinkingTime", 5);
            EXPECT_FALSE(store.Flush());
        }
        EXPECT_EQ(Contents(path), before);

        // Now the file can be written but not read. The options fall back to defaults, and Flush
        // must refuse, or those defaults would take the place of values nobody could load.
        QFile::setPermissions(path, QFile::WriteOwner);
        {
            CQtSettingsStore store(path);
            EXPECT_EQ(ReadFrom(store).ThinkingTime, 10);
            EXPECT_FALSE(store.Flush());
        }
        // Reading must be possible again before Contents can compare the bytes.
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        EXPECT_EQ(Contents(path), before);

        // The file itself is readable and writable again, so what makes Flush fail here is the
        // folder, in which no entry can be created or renamed.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        {
            CQtSettingsStore store(path);
            store.WriteInt("View", "ThinkingTime", 5);
            EXPECT_FALSE(store.Flush());
        }
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        EXPECT_EQ(Contents(path), before);
    });
}

TEST_F(SettingsFile, SeatsFromAHandEditedFileAndBackKeepWhatNothingWrites)
{
    // Keys count from 1 and seats from 0: Skill2=-1 belongs to Seat(1) and Skill3=7 to Seat(2),
    // and both come out as 2. The doubled backslashes put the escapes themselves into the file.
    Put(path, "[Players]\nSkill2=-1\nSkill3=7\nActive2=0\nPlayer4=ながいながいなまえのひと\n"
              "[Bars]\nState=@ByteArray(\\0\\x1\\xff)\n");
    {
        CQtSettingsStore store(path);
        CAppState app;
        CFakeEvents events;
        CFakeQuestions questions;
        CFakeClock clock;
        {
            // The document lives in an inner scope, so that it is gone before the store is flushed
            // and what it wrote can be checked in the file.
            CZelDoc doc(app, store, events, questions, clock, 1);
            EXPECT_EQ(doc.Seat(1).Skill, 2);
            EXPECT_EQ(doc.Seat(2).Skill, 2);
            EXPECT_EQ(doc.Seat(1).bActive, 0);
            EXPECT_EQ(doc.Seat(3).Name, "ながいながいなまえのひと");
            EXPECT_EQ(doc.Seat(0).Name, "あや");
        }
        // The length is given because the first byte is zero, where a plain C string would end.
        EXPECT_EQ(store.Value(QStringLiteral("Bars/State")).toByteArray(), QByteArray("\0\x1\xff", 3));
        ASSERT_TRUE(store.Flush());
    }
    CQtSettingsStore reread(path);
    EXPECT_EQ(reread.ReadInt("Players", "Active2", 1), 0);
    EXPECT_EQ(reread.ReadInt("Players", "Skill2", 0), 2);
    EXPECT_EQ(reread.ReadText("Players", "Player4", ""), "ながいながいなまえのひと");
    EXPECT_EQ(reread.ReadText("Players", "Player1", ""), "あや");
    EXPECT_EQ(reread.Value(QStringLiteral("Bars/State")).toByteArray(), QByteArray("\0\x1\xff", 3));
}

TEST_F(SettingsFile, ProgramStoreLivesUnderTheCompanyAndApplicationKeys)
{
    // Has to be set before a store without a path is made, since that store finds its folder
    // through this variable.
    ASSERT_EQ(setenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit().constData(), 1), 0);
    const QString expected = dir.filePath(QStringLiteral("Tobrenn/Zelvine.conf"));
    {
        CQtSettingsStore store;
        EXPECT_EQ(store.Location(), expected);
        store.WriteInt("Rule", "Lead", 2);
        ASSERT_TRUE(store.Flush());
    }
    // Looks at the raw bytes, which pins the group and key names in the file and not just a round
    // trip through the store.
    EXPECT_TRUE(Contents(expected).contains("[Rule]\nLead=2"));
    CQtSettingsStore again;
    EXPECT_EQ(ReadFrom(again).Lead, 2);
}
