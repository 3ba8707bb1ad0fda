// One game per data folder: the first start holds the lock, a later one
// asks it to come forward and ends, a lock nobody answers for ends the
// later start after its wait, a lock left by a killed copy is taken over,
// and the first copy answers only its one request.
#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <csignal>
#include <future>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace std::chrono_literals;
using EStart = CSingleInstance::EStart;

namespace {

// Far beyond what any step here takes, even under a sanitizer on a busy machine.
constexpr int kPatienceMs = 30000;

const char* Name(EStart start)
{
    switch (start) {
    case EStart::First: return "First";
    case EStart::Unguarded: return "Unguarded";
    case EStart::Shown: return "Shown";
    case EStart::NoAnswer: return "NoAnswer";
    }
    return "?";
}

QByteArray Bytes(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// Spins this thread's event loop, where the first copy answers, until
// cond holds; false after kPatienceMs without.
template <typename Cond>
bool SpinUntil(Cond cond)
{
    QElapsedTimer waited;
    waited.start();
    while (!cond()) {
        if (waited.elapsed() > kPatienceMs)
            return false;
        QTest::qWait(5);
    }
    return true;
}

struct SingleInstanceTest : ::testing::Test {
    QTemporaryDir dir;
    QString folder; // not there yet: the first start makes it

    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        folder = dir.path() + "/data/Tobrenn/Zelvine";
    }

    // A later start on a thread of its own, which blocks as a real later
    // start does, while this thread lets the first copy answer.
    static EStart StartBeside(const QString& at, std::chrono::milliseconds wait = CSingleInstance::kAnswerWait)
    {
        auto later = std::async(std::launch::async, [at, wait] { return CSingleInstance(at, wait).Start(); });
        EXPECT_TRUE(SpinUntil([&] { return later.wait_for(0ms) == std::future_status::ready; }));
        return later.get();
    }

    qint64 LockOwner() const
    {
        qint64 pid = 0;
        QString host;
        QString app;
        return QLockFile(CSingleInstance::LockPath(folder)).getLockInfo(&pid, &host, &app) ? pid : 0;
    }
};

} // namespace

TEST_F(SingleInstanceTest, ALaterStartAsksTheFirstToComeForwardAndEnds)
{
    auto first = std::make_unique<CSingleInstance>(folder);
    ASSERT_STREQ(Name(first->Start()), "First");
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(LockOwner(), QCoreApplication::applicationPid());
    QSignalSpy asked(first.get(), &CSingleInstance::ShowRequested);

    EXPECT_STREQ(Name(StartBeside(folder)), "Shown");
    EXPECT_EQ(asked.count(), 1);
    EXPECT_STREQ(Name(StartBeside(folder)), "Shown") << "the first copy answers every later start";
    EXPECT_EQ(asked.count(), 2);

    first.reset();
    EXPECT_FALSE(QFile::exists(CSingleInstance::LockPath(folder))) << "the lock goes with the copy";
    EXPECT_STREQ(Name(StartBeside(folder)), "First");
}

// Two homes never meet; one folder reached by two spellings is one game.
TEST_F(SingleInstanceTest, OnlyTheSameFolderMeets)
{
    const QString other = dir.path() + "/other/Tobrenn/Zelvine";
    CSingleInstance first(folder);
    CSingleInstance elsewhere(other);
    ASSERT_STREQ(Name(first.Start()), "First");
    EXPECT_STREQ(Name(elsewhere.Start()), "First");
    EXPECT_NE(CSingleInstance::ServerPath(folder), CSingleInstance::ServerPath(other));

    const QString link = dir.path() + "/link";
    ASSERT_TRUE(QFile::link(folder, link));
    EXPECT_EQ(CSingleInstance::ServerPath(link), CSingleInstance::ServerPath(folder));
    EXPECT_EQ(CSingleInstance::ServerPath(folder + "/"), CSingleInstance::ServerPath(folder));
    QSignalSpy asked(&first, &CSingleInstance::ShowRequested);
    EXPECT_STREQ(Name(StartBeside(link)), "Shown");
    EXPECT_EQ(asked.count(), 1);
}

TEST_F(SingleInstanceTest, NoFolderToLockInRunsUnguarded)
{
    {
        QFile blocker(dir.path() + "/data");
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder would be
    }
    EXPECT_STREQ(Name(CSingleInstance(folder).Start()), "Unguarded");
    EXPECT_STREQ(Name(CSingleInstance(QString()).Start()), "Unguarded");
}

namespace {

// What holds the lock, and how a copy that cannot be reached behaves.
enum class EHolder { NobodyListens, ListensButHangs, AnswersWrongly };

const char* Name(EHolder holder)
{
    switch (holder) {
    case EHolder::NobodyListens: return "NobodyListens";
    case EHolder::ListensButHangs: return "ListensButHangs";
    case EHolder::AnswersWrongly: return "AnswersWrongly";
    }
    return "?";
}
void PrintTo(EHolder holder, std::ostream* os) { *os << Name(holder); }

class NoAnswer : public SingleInstanceTest, public ::testing::WithParamInterface<EHolder> {};

} // namespace

TEST_P(NoAnswer, EndsTheLaterStartAfterItsWait)
{
    QDir().mkpath(folder);
    QLockFile held(CSingleInstance::LockPath(folder));
    ASSERT_TRUE(held.tryLock());
    QLocalServer server;
    if (GetParam() != EHolder::NobodyListens) {
        QLocalServer::removeServer(CSingleInstance::ServerPath(folder));
        ASSERT_TRUE(server.listen(CSingleInstance::ServerPath(folder)));
    }
    if (GetParam() == EHolder::AnswersWrongly) {
        QObject::connect(&server, &QLocalServer::newConnection, [&] {
            while (QLocalSocket* peer = server.nextPendingConnection())
                peer->write("zelvine shows\n"); // as long as the answer, but not it
        });
    }

    constexpr auto kWait = 400ms;
    QElapsedTimer took;
    took.start();
    EXPECT_STREQ(Name(StartBeside(folder, kWait)), "NoAnswer");
    EXPECT_GE(took.elapsed(), kWait.count()) << "it gave up before its wait was over";
    EXPECT_EQ(LockOwner(), QCoreApplication::applicationPid()) << "the lock stays with its holder";
}

INSTANTIATE_TEST_SUITE_P(Holders, NoAnswer,
                         ::testing::Values(EHolder::NobodyListens, EHolder::ListensButHangs, EHolder::AnswersWrongly),
                         [](const auto& info) { return std::string(Name(info.param)); });

// A copy that ends gives the lock up within the later start's wait: the
// later start then plays itself.
TEST_F(SingleInstanceTest, ALaterStartWhileTheFirstEndsTakesTheLock)
{
    QDir().mkpath(folder);
    QLockFile held(CSingleInstance::LockPath(folder));
    ASSERT_TRUE(held.tryLock());
    QTimer::singleShot(300ms, [&] { held.unlock(); });
    EXPECT_STREQ(Name(StartBeside(folder, 20s)), "First");
}

// A copy killed (SIGKILL) leaves its lock file and its socket behind; the
// next start takes both over and answers the start after it.
TEST_F(SingleInstanceTest, ALockLeftByAKilledCopyIsTakenOver)
{
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        CSingleInstance copy(folder);
        if (copy.Start() == EStart::First)
            ::kill(::getpid(), SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the killed copy never held the lock";
    ASSERT_EQ(LockOwner(), child);
    ASSERT_TRUE(QFile::exists(CSingleInstance::ServerPath(folder))) << "the killed copy left no socket";

    CSingleInstance next(folder);
    ASSERT_STREQ(Name(next.Start()), "First");
    EXPECT_EQ(LockOwner(), QCoreApplication::applicationPid());
    QSignalSpy asked(&next, &CSingleInstance::ShowRequested);
    EXPECT_STREQ(Name(StartBeside(folder)), "Shown");
    EXPECT_EQ(asked.count(), 1);
}

// --- What the first copy reads ----------------------------------------------

namespace {

struct Peer : SingleInstanceTest {
    std::unique_ptr<CSingleInstance> first;
    std::unique_ptr<QSignalSpy> asked;
    QLocalSocket socket;
    QByteArray answer;

    void SetUp() override
    {
        SingleInstanceTest::SetUp();
        first = std::make_unique<CSingleInstance>(folder);
        ASSERT_STREQ(Name(first->Start()), "First");
        asked = std::make_unique<QSignalSpy>(first.get(), &CSingleInstance::ShowRequested);
        QObject::connect(&socket, &QLocalSocket::readyRead, [this] { answer += socket.readAll(); });
        socket.connectToServer(CSingleInstance::ServerPath(folder));
        ASSERT_TRUE(socket.waitForConnected(kPatienceMs));
    }

    bool Dropped()
    {
        return SpinUntil([this] { return socket.state() == QLocalSocket::UnconnectedState; });
    }
};

TEST_F(Peer, TheRequestInPiecesIsAnswered)
{
    const QByteArray request = Bytes(CSingleInstance::kRequest);
    socket.write(request.left(4));
    QTest::qWait(100);
    EXPECT_EQ(asked->count(), 0);
    socket.write(request.mid(4));
    ASSERT_TRUE(Dropped());
    EXPECT_EQ(asked->count(), 1);
    EXPECT_EQ(answer, Bytes(CSingleInstance::kAnswer));
}

struct CIgnoredCase {
    const char* name;
    QByteArray bytes;
};
void PrintTo(const CIgnoredCase& c, std::ostream* os) { *os << c.name; }

class Ignored : public Peer, public ::testing::WithParamInterface<CIgnoredCase> {};

} // namespace

TEST_P(Ignored, IsDroppedUnanswered)
{
    socket.write(GetParam().bytes);
    ASSERT_TRUE(Dropped()) << "the peer was kept";
    EXPECT_EQ(asked->count(), 0);
    EXPECT_TRUE(answer.isEmpty()) << answer.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Requests, Ignored,
                         ::testing::Values(CIgnoredCase{"Other", "hello\n"},
                                           CIgnoredCase{"UpperCase", Bytes(CSingleInstance::kRequest).toUpper()},
                                           CIgnoredCase{"TooLong", Bytes(CSingleInstance::kRequest) + "and more"},
                                           CIgnoredCase{"Flood", QByteArray(64 * 1024, 'z')}),
                         [](const auto& info) { return std::string(info.param.name); });

// A peer that connects and says nothing is let go after a while, and does
// not keep a later start from being answered meanwhile.
TEST_F(Peer, ASilentPeerHoldsNoOneUp)
{
    EXPECT_STREQ(Name(StartBeside(folder)), "Shown");
    EXPECT_EQ(asked->count(), 1);
    EXPECT_TRUE(Dropped()) << "the silent peer was kept";
    EXPECT_EQ(asked->count(), 1);
}

TEST_F(Peer, NoLaterStartIsAnsweredOnceTheGameEnds)
{
    first->StopListening();
    EXPECT_STREQ(Name(StartBeside(folder, 300ms)), "NoAnswer");
    EXPECT_EQ(asked->count(), 0);
    EXPECT_EQ(LockOwner(), QCoreApplication::applicationPid()) << "the lock is held until the end";
}
