// The program killed outright (SIGKILL, the out-of-memory killer, a lost
// display) at random points of play, and started again each time: the
// next start takes the match up where play had come, losing at most the
// move in progress, and no file it keeps is ever torn. The rounds default
// to a few; ZELVINE_KILL_ROUNDS sets more for a longer probe, whose summary
// is printed.
#include "engine/MatchSnapshot.h"
#include "engine/Statistics.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <csignal>
#include <map>
#include <optional>
#include <random>
#include <sstream>

namespace {

// A point in play, filled both from the program's printed lines and from the match file, so the
// two can be compared directly.
struct Progress {
    uint64_t matchId = 0;
    unsigned dealNo = 0;
    unsigned moveNo = 0;
    bool operator==(const Progress&) const = default;
    // Moves into the match, counting a deal's dealing as its move 0.
    long Index() const { return static_cast<long>(dealNo - 1) * 53 + moveNo; }
};

// The last "progress" line the program printed.
std::optional<Progress> LastProgress(const QByteArray& output, std::optional<Progress>* first = nullptr)
{
    std::optional<Progress> last;
    for (const QByteArray& line : output.split('\n')) {
        std::istringstream in(line.toStdString());
        std::string word;
        Progress p;
        // A line with another first word, or with fewer than three numbers after it, is passed
        // over.
        if (in >> word >> p.matchId >> p.dealNo >> p.moveNo && word == "progress") {
            last = p;
            if (first && !*first)
                *first = p;
        }
    }
    return last;
}

std::optional<std::string> ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return std::nullopt;
    return f.readAll().toStdString();
}

} // namespace

TEST(KillDuringPlay, LosesAtMostTheMoveInProgressAndTearsNoFile)
{
    const int rounds = qEnvironmentVariableIsSet("ZELVINE_KILL_ROUNDS") ? qEnvironmentVariableIntValue("ZELVINE_KILL_ROUNDS") : 6;
    // One folder serves all rounds, so each start finds what the killed one before it left.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The fixed seed repeats the same pauses in each run; where play stands when the kill comes
    // still depends on the machine's speed.
    std::mt19937 random(20261220);
    std::uniform_int_distribution<int> pause(30, 1500);
    std::map<long, int> lostCounts;
    int torn = 0;
    int resumedElsewhere = 0;
    std::optional<CMatchSnapshot> keptBefore;
    for (int round = 0; round < rounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        QProcess game;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("LSAN_OPTIONS", "suppressions=" LSAN_SUPPRESSIONS);
        game.setProcessEnvironment(env);
        game.start(ZELVINE_AUTOPLAY, {dir.path(), QString::number(round + 1)});
        ASSERT_TRUE(game.waitForStarted()) << qPrintable(game.errorString());
        QByteArray output;
        // Waits for the first sign of play, so the random pause is not spent on starting up. An
        // early exit or 20 seconds without output ends the loop, and the assertion below reports
        // it.
        while (!output.contains("progress") && game.state() == QProcess::Running && game.waitForReadyRead(20000))
            output += game.readAllStandardOutput();
        ASSERT_TRUE(output.contains("progress")) << "the program did not play";
        QThread::msleep(static_cast<unsigned long>(pause(random)));
        ASSERT_EQ(::kill(static_cast<pid_t>(game.processId()), SIGKILL), 0);
        ASSERT_TRUE(game.waitForFinished(10000));
        // Lines still in the pipe are read only after the process has ended; otherwise the last
        // progress would be too old and the loss would look smaller.
        output += game.readAllStandardOutput();
        std::optional<Progress> first;
        const std::optional<Progress> last = LastProgress(output, &first);
        ASSERT_TRUE(last);

        // The start took up what the last round left.
        if (keptBefore) {
            const Progress kept{keptBefore->matchId, keptBefore->dealNo, keptBefore->moveNo};
            // Play must resume exactly where the file stood. If the file was kept with stepMove
            // set, the first report may also be one place further on, as when deal 1 move 52 is
            // taken up at deal 2 move 0.
            const bool same = *first == kept || (keptBefore->stepMove && first->matchId == kept.matchId &&
                                                 first->Index() <= kept.Index() + 1);
            resumedElsewhere += same ? 0 : 1;
            EXPECT_TRUE(same) << "kept deal " << kept.dealNo << " move " << kept.moveNo << ", taken up at deal "
                              << first->dealNo << " move " << first->moveNo;
        }

        std::string error;
        const std::optional<std::string> text = ReadAll(dir.filePath("match.txt"));
        // A file that is missing or does not parse leaves this empty, and the next round then has
        // nothing to compare its start with.
        keptBefore = text ? ParseSnapshot(*text, error) : std::nullopt;
        if (!keptBefore) {
            ++torn;
            ADD_FAILURE() << "the match file is missing or torn: " << error;
            continue;
        }
        // A missing record is no failure; only one that is there and does not parse counts as
        // torn.
        if (const std::optional<std::string> record = ReadAll(dir.filePath("statistics.txt"))) {
            if (!CStatistics::Parse(*record, error)) {
                ++torn;
                ADD_FAILURE() << "the record is torn: " << error;
            }
        }
        const Progress kept{keptBefore->matchId, keptBefore->dealNo, keptBefore->moveNo};
        // If the file still holds another match, everything played in the new one is lost, its
        // dealing included. A new match at deal 1 move 0 gives 0 + 1 = 1, which is allowed; at
        // move 1 it gives 2 and fails.
        const long lost = kept.matchId == last->matchId ? last->Index() - kept.Index() : last->Index() + 1;
        ++lostCounts[lost];
        EXPECT_LE(lost, 1) << "kept deal " << kept.dealNo << " move " << kept.moveNo << ", play had come to deal "
                           << last->dealNo << " move " << last->moveNo;
        // A negative loss would mean the file is ahead of what the program had reported.
        EXPECT_GE(lost, 0) << "kept beyond what was played";
    }
    std::ostringstream summary;
    summary << rounds << " kills; moves lost:";
    // The map is ordered by moves lost, so the summary might read "0 in 5 1 in 1": five kills lost
    // nothing and one lost a move.
    for (const auto& [lost, count] : lostCounts)
        summary << ' ' << lost << " in " << count;
    summary << "; files torn: " << torn << "; taken up elsewhere: " << resumedElsewhere;
    std::printf("%s\n", summary.str().c_str());
    RecordProperty("summary", summary.str());
}
