// The match and the record on disk: a damaged or foreign file gives a fresh
// match and is kept aside; a failed write leaves the previous file whole.
#include "app/MatchFiles.h"
#include "tests/support/FakeGame.h"

#include "engine/SettingsStore.h"
#include "engine/ZelDoc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <functional>

namespace {

// Writes beyond this many bytes fail, as on a full disk, for root too.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_old);
        m_oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_old;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_old);
        std::signal(SIGXFSZ, m_oldHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_old{};
    void (*m_oldHandler)(int) = nullptr;
};

struct MatchFiles : ::testing::Test {
    QTemporaryDir dir;
    CAppState app;
    CMemorySettings store;
    CFakeEvents events;
    CFakeQuestions questions;
    CFakeClock clock;
    CZelDoc doc{app, store, events, questions, clock, 5};
    CMatchFiles files{dir.path()};

    MatchFiles()
    {
        app.Opt.AnimationSpeed = 0;
        app.DealNo = 3;
        doc.NewGame();
        doc.StartDeal();
        for (int i = 0; i < 7; ++i)
            doc.PlayCard(nullptr, 1); // the computer seats', the human's shows a hint
        while (doc.CurSeat != kHumanSeat)
            doc.PlayCard(nullptr, 1);
    }

    static void Put(const QString& path, const QByteArray& bytes)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_EQ(f.write(bytes), bytes.size());
    }
    static QByteArray Contents(const QString& path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
    }
    QStringList Aside() const
    {
        return QDir(dir.path()).entryList({QStringLiteral("*.bad-*")}, QDir::AllEntries | QDir::System);
    }
    QStringList Entries() const { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot | QDir::Hidden); }
};

} // namespace

TEST_F(MatchFiles, TheMatchKeptIsTheMatchTakenUp)
{
    const CMatchSnapshot s = TakeSnapshot(doc, 99);
    ASSERT_TRUE(files.SaveMatch(s));
    EXPECT_EQ(Entries(), QStringList{"match.txt"}) << "scratch left beside the file";
    const auto read = files.LoadMatch(doc);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, s);
    files.ForgetMatch();
    EXPECT_FALSE(files.LoadMatch(doc));
    EXPECT_TRUE(Entries().isEmpty());
}

// Each case puts something at the file's place; the load gives nothing,
// and whatever was there now lies aside, unchanged, and the place is free.
TEST_F(MatchFiles, DamagedOrForeignFilesGiveAFreshMatchAndAreKeptAside)
{
    const QByteArray good = QByteArray::fromStdString(SnapshotText(TakeSnapshot(doc, 99)));
    QByteArray twice = good;
    const int deck = twice.indexOf("\ndeck ");
    twice.replace(twice.indexOf(' ', deck + 7) + 1, 2, twice.mid(deck + 8, 2)); // the deck's second card as its first
    const struct {
        const char* what;
        std::function<void(const QString&)> put;
    } cases[] = {
        {"truncated", [&](const QString& p) { Put(p, good.left(good.size() / 3)); }},
        {"junk", [&](const QString& p) { Put(p, "\x7f" "ELF\x01\x02 not a match at all"); }},
        {"wrong version", [&](const QString& p) { Put(p, QByteArray(good).replace("zelvine-match 1", "zelvine-match 7")); }},
        {"a card twice", [&](const QString& p) { Put(p, twice); }},
        {"huge", [&](const QString& p) { Put(p, good + QByteArray(CMatchFiles::kMaxMatchBytes, 'x')); }},
        {"a folder", [&](const QString& p) { ASSERT_TRUE(QDir().mkpath(p + "/inside")); }},
        {"a pipe", [&](const QString& p) { ASSERT_EQ(mkfifo(QFile::encodeName(p).constData(), 0600), 0); }},
        {"a dangling link", [&](const QString& p) { ASSERT_TRUE(QFile::link(dir.filePath("gone"), p)); }},
        {"other players", [&](const QString& p) { Put(p, QByteArray(good).replace("seat 0 1 0", "seat 0 1 2")); }},
    };
    ASSERT_NE(twice, good);
    for (const auto& c : cases) {
        const QString path = files.MatchPath();
        c.put(path);
        const QFileInfo before(path);
        const QByteArray bytes = before.isFile() ? Contents(path) : QByteArray();
        // A pipe that were opened would wait here for ever.
        alarm(20);
        EXPECT_FALSE(files.LoadMatch(doc)) << c.what;
        alarm(0);
        EXPECT_FALSE(QFileInfo(path).exists() || QFileInfo(path).isSymLink()) << c.what << ": still in the way";
        const QStringList aside = Aside();
        ASSERT_EQ(aside.size(), 1) << c.what;
        const QString kept = dir.filePath(aside.front());
        if (before.isFile()) {
            EXPECT_EQ(Contents(kept), bytes) << c.what;
        }
        // The next match can be kept again.
        EXPECT_TRUE(files.SaveMatch(TakeSnapshot(doc, 1))) << c.what;
        QFile::remove(path);
        QDir(kept).removeRecursively();
        QFile::remove(kept);
    }
}

TEST_F(MatchFiles, DamagedRecordStartsAfreshAndIsKeptAside)
{
    CStatistics stats;
    stats.RecordMatch("0,0,0", 5, {90, 80, 70, 60}, kHumanSeat);
    ASSERT_TRUE(files.SaveStatistics(stats));
    EXPECT_EQ(files.LoadStatistics(), stats);
    Put(files.StatisticsPath(), "zelvine-stats 1\nlast 5\nrecord * 1 2\n");
    EXPECT_EQ(files.LoadStatistics(), CStatistics());
    EXPECT_EQ(Aside().size(), 1);
    EXPECT_FALSE(QFileInfo::exists(files.StatisticsPath()));
}

// A disk that fills up in the middle of a write: the old files stay whole,
// no scratch stays beside them.
TEST_F(MatchFiles, FailedWritesLeaveTheFilesWhole)
{
    CStatistics stats;
    for (uint64_t id = 1; id <= 40; ++id)
        stats.RecordMatch("2,2,2", id, {900, 800, 700, static_cast<int>(id)}, 0);
    ASSERT_TRUE(files.SaveStatistics(CStatistics()));
    ASSERT_TRUE(files.SaveMatch(TakeSnapshot(doc, 3)));
    const QByteArray oldStats = Contents(files.StatisticsPath());
    const QByteArray oldMatch = Contents(files.MatchPath());
    {
        const FileSizeLimit limit(64);
        EXPECT_FALSE(files.SaveStatistics(stats));
        EXPECT_FALSE(files.SaveMatch(TakeSnapshot(doc, 4)));
    }
    EXPECT_EQ(Contents(files.StatisticsPath()), oldStats);
    EXPECT_EQ(Contents(files.MatchPath()), oldMatch);
    EXPECT_EQ(Entries(), (QStringList{"match.txt", "statistics.txt"}));
    EXPECT_EQ(files.LoadStatistics(), CStatistics());
}

// A write killed half-way leaves the save file's scratch copy; the next
// start clears it and keeps everything else.
TEST_F(MatchFiles, ScratchOfAKilledWriteIsClearedAtTheNextStart)
{
    ASSERT_TRUE(files.SaveMatch(TakeSnapshot(doc, 3)));
    Put(dir.filePath("match.txt.Ab12Cd"), "half");
    Put(dir.filePath("statistics.txt.x9Y8z7"), "half");
    Put(dir.filePath("notes.txt"), "mine");
    CMatchFiles again(dir.path());
    EXPECT_EQ(Entries(), (QStringList{"match.txt", "notes.txt"}));
}

TEST_F(MatchFiles, NoFolderKeepsNothing)
{
    CMatchFiles none{QString()};
    EXPECT_FALSE(none.SaveMatch(TakeSnapshot(doc, 3)));
    EXPECT_FALSE(none.LoadMatch(doc));
    EXPECT_TRUE(Entries().isEmpty());
}
