/*
 * Puts the settings store in front of files and situations that could stop a save or lose data:
 * lines QSettings cannot address, pipes, folders and links at the file's path, and a process
 * killed while writing. What could block or must be killed runs in a forked child, and the parent
 * then inspects the folder from outside. Entries shows whether scratch files were left behind or a
 * foreign object was replaced. The fixture supplies the temporary folder, the path and the helpers
 * that read and write raw contents.
 */
#include "app/QtSettingsStore.h"
#include "engine/AppState.h"
#include "tests/settings/SettingsFileFixture.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;

// Runs the checks in a child process and fails, rather than hangs, when
// they do not end in time.
template <class Checks> void InChildWithin(std::chrono::milliseconds limit, Checks checks)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        checks();
        // Leaves without running destructors, which would remove the temporary folder under the
        // parent. The exit code reports failures, as the child's test results do not reach the
        // parent.
        _exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    // With WNOHANG, waitpid gives 0 while the child is still running and its pid once it has
    // ended, so the loop polls every 10 ms until then or until the deadline.
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(child, SIGKILL);
            // Collects the killed child, which would otherwise remain as a zombie.
            waitpid(child, &status, 0);
            FAIL() << "did not end within " << limit.count() << " ms";
        }
        std::this_thread::sleep_for(10ms);
    }
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "a check failed in the child";
}

QStringList Entries(const QString& folder)
{
    // QDir::System is what makes pipes and dangling links appear in the list; without it they
    // would be left out.
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
}

// The returned array lasts until the end of the full expression, so constData() may be passed
// straight into a system call but not kept.
QByteArray Bytes(const QString& path) { return QFile::encodeName(path); }

} // namespace

// Lines of a hand-edited file that QSettings reads under a key it cannot
// address. The program's own values are still written, in range, and what
// else the file held comes back.
TEST_F(SettingsFile, ForeignLinesNeverStopTheSaving)
{
    struct Case {
        const char* what;
        QByteArray before; // at the start of the file
        QByteArray inView; // inside [View]
    };
    const std::vector<Case> cases = {
        {"an empty name", "", "=5\n"},
        {"an empty name before any group", "=5\n", ""},
        {"a comment in another syntax", "", "// note = keep\n"},
        {"a doubled slash", "", "a//b=1\n"},
        {"a name ending in a slash", "", "x/=1\n"},
        {"a name starting with a slash, the same as a real one", "", "/ThinkingTime=4\n"},
        {"an escaped slash", "", "%2F=1\n"},
        {"an empty group", "[]\nx=1\n", ""},
        {"a group ending in a slash", "[View/]\nx=1\n", ""},
        {"a stray CR before the equals sign", "", "Lead\r=1\n"},
        {"a value with nothing at all", "", "=\n"},
        {"a list that comes back as the other kind", "[List]\nl=a, @String(b)\nm=\\0, a\n", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The odd line in [View] stands between two good ones, so AnimationSpeed shows that
        // reading goes on after it. ThinkingTime=25 is out of range on purpose.
        Put(path, c.before + "[View]\nThinkingTime=25\n" + c.inView + "AnimationSpeed=4\n" +
                      "[Rule]\nLead=2\n[Players]\nActive2=0\n[Other]\nkeep=yes\n");
        {
            CQtSettingsStore store(path);
            CSettingsRecord rec = ReadFrom(store);
            EXPECT_EQ(rec.AnimationSpeed, 4);
            EXPECT_EQ(rec.Lead, 2);
            // Differs from the default of 1, so reading 0 later proves that this save reached the
            // file.
            rec.bSort = 0;
            WriteOptions(store, rec);
            ASSERT_TRUE(store.Flush());
        }
        const QByteArray written = Contents(path);
        {
            CQtSettingsStore store(path);
            const CSettingsRecord rec = ReadFrom(store);
            // The 25 has become the default 10. In the case with /ThinkingTime=4, a result of 4
            // would mean that the foreign line had taken the place of the real key.
            EXPECT_EQ(rec.ThinkingTime, 10) << "written back in range";
            EXPECT_EQ(rec.AnimationSpeed, 4);
            EXPECT_EQ(rec.bSort, 0);
            EXPECT_EQ(rec.Lead, 2);
            EXPECT_EQ(store.ReadInt("Players", "Active2", 1), 0);
            EXPECT_EQ(store.ReadText("Other", "keep", ""), "yes");
            // What the program writes it reads back the same next time.
            WriteOptions(store, rec);
            ASSERT_TRUE(store.Flush());
        }
        // Saving unchanged values must give the same bytes, so foreign entries may not grow, move
        // or change form from one save to the next.
        EXPECT_EQ(Contents(path), written);
    }
}

// Something other than a regular file where the settings file belongs is
// neither opened nor replaced, through the program's own path too: a pipe
// would otherwise hold the start for ever.
TEST_F(SettingsFile, SpecialFileAtThePathIsNeverOpenedNorReplaced)
{
    const QString folder = dir.filePath(QStringLiteral("Tobrenn"));
    const QString file = folder + QStringLiteral("/Zelvine.conf");
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    ASSERT_EQ(mkfifo(Bytes(pipe).constData(), 0644), 0);

    struct Case {
        const char* what;
        // The lambdas below capture nothing and so convert to this plain function pointer; what
        // they need comes in as arguments.
        bool (*make)(const QString& file, const QString& pipe);
    };
    const std::vector<Case> cases = {
        {"a named pipe", [](const QString& f, const QString&) { return mkfifo(Bytes(f).constData(), 0644) == 0; }},
        {"a folder", [](const QString& f, const QString&) { return QDir().mkpath(f); }},
        {"a link to a named pipe", [](const QString& f, const QString& p) { return QFile::link(p, f); }},
        {"a dangling link", [](const QString& f, const QString& p) { return QFile::link(p + "-gone", f); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears what the previous case made, as mkfifo and link fail when the name is taken.
        ASSERT_TRUE(QDir(folder).removeRecursively() && QDir().mkpath(folder));
        ASSERT_TRUE(c.make(file, pipe));
        struct stat before {};
        // lstat describes a link itself, where stat would follow it to the pipe or fail on the
        // dangling one.
        ASSERT_EQ(lstat(Bytes(file).constData(), &before), 0);

        // Opening a pipe for reading blocks until someone opens it for writing, and here nobody
        // does, so a store that opened it would hang the child and not the test run. The
        // environment change stays in the child as well.
        InChildWithin(10s, [&] {
            ASSERT_EQ(setenv("XDG_CONFIG_HOME", Bytes(dir.path()).constData(), 1), 0);
            CQtSettingsStore store;
            ASSERT_EQ(store.Location(), file);
            CSettingsRecord rec = ReadFrom(store);
            EXPECT_EQ(rec.ThinkingTime, 10);
            rec.ThinkingTime = 3;
            WriteOptions(store, rec);
            EXPECT_FALSE(store.Flush());
            EXPECT_EQ(store.ReadInt("View", "ThinkingTime", 0), 3);
        });

        struct stat after {};
        ASSERT_EQ(lstat(Bytes(file).constData(), &after), 0);
        EXPECT_EQ(after.st_mode, before.st_mode);
        // The same inode and mode mean that the very same object is still there, not a new one
        // under the old name.
        EXPECT_EQ(after.st_ino, before.st_ino);
        // Writing through the dangling link would have created its target.
        EXPECT_FALSE(QFileInfo::exists(pipe + "-gone"));
        EXPECT_EQ(Entries(folder), QStringList{"Zelvine.conf"});
    }
}

// A link to a regular file is read, and the file it names is replaced.
TEST_F(SettingsFile, LinkToARegularFileIsFollowed)
{
    const QString real = dir.filePath(QStringLiteral("real.conf"));
    Put(real, "[View]\nThinkingTime=4\n");
    // Rights narrower than usual, so that the check after the save can tell whether the replaced
    // file kept them.
    ASSERT_TRUE(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner));
    ASSERT_TRUE(QFile::link(real, path));
    {
        CQtSettingsStore store(path);
        EXPECT_EQ(ReadFrom(store).ThinkingTime, 4);
        store.WriteInt("View", "ThinkingTime", 6);
        ASSERT_TRUE(store.Flush());
    }
    // Renaming a new file onto the link's own path would have left a regular file here and the
    // target unchanged.
    EXPECT_TRUE(QFileInfo(path).isSymLink());
    EXPECT_EQ(QFileInfo(path).symLinkTarget(), real);
    EXPECT_TRUE(Contents(real).contains("ThinkingTime=6"));
    // Qt reports the current user's rights in addition to the owner's, hence the two extra flags.
    EXPECT_EQ(QFileInfo(real).permissions(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
    // QDir sorts by name without regard to case, which puts "real.conf" before "Zelvine.conf".
    EXPECT_EQ(Entries(dir.path()), (QStringList{"real.conf", "Zelvine.conf"}));
}

// A program killed while it writes leaves the previous file whole, nothing
// in the temporary folder, and scratch only beside the file, which the next
// start clears.
TEST_F(SettingsFile, WriteKilledHalfWayLeavesNoScratchAfterTheNextStart)
{
    const QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    // Large enough that a write takes a while and some of the kills land in the middle of one.
    const std::string big(2'000'000, 'n');
    {
        CQtSettingsStore store(path);
        store.WriteText("Players", "Player1", big);
        ASSERT_TRUE(store.Flush());
    }
    int interrupted = 0;
    for (int kill_no = 0; kill_no < 16; ++kill_no) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Set in the child before it makes its store, so that scratch in the general temporary
            // folder would land in tmp, where the parent looks for it.
            setenv("TMPDIR", Bytes(tmp.path()).constData(), 1);
            CQtSettingsStore store(path);
            for (int round = 0;; ++round) {
                // Another letter each round, starting over at 'a' after 26, so that every Flush
                // has changed contents to write.
                store.WriteText("Players", "Player1", std::string(big.size(), static_cast<char>('a' + round % 26)));
                store.Flush();
            }
        }
        // The delay grows from 5 ms to 170 ms over the sixteen rounds, so that the kills meet
        // different stages of starting and writing.
        std::this_thread::sleep_for(std::chrono::milliseconds(5 + 11 * kill_no));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // The child's loop has no end, so anything but death by signal means that it broke off by
        // itself.
        ASSERT_TRUE(WIFSIGNALED(status));

        // Leftovers show that the kill came during a write. They are counted before the next
        // child's store can clear them.
        if (Entries(dir.path()) != QStringList{"Zelvine.conf"} || !Entries(tmp.path()).isEmpty())
            ++interrupted;
        // The file is always one whole write.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        // The group and key names come on top of the text, so a whole file is larger than the text
        // alone.
        EXPECT_GT(file.size(), static_cast<qint64>(big.size()));
    }
    // Without a single interrupted write, the checks below would prove nothing.
    ASSERT_GT(interrupted, 0) << "no kill came during a write";

    // Making this store is the next start: the last kill's scratch has to be gone afterwards.
    CQtSettingsStore next(path);
    EXPECT_EQ(next.ReadText("Players", "Player1", "").size(), big.size());
    EXPECT_EQ(Entries(tmp.path()), QStringList{});
    EXPECT_EQ(Entries(dir.path()), QStringList{"Zelvine.conf"});
}
