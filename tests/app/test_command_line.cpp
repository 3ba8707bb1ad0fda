// The command line: --help and --version answer on the terminal without a
// display, the toolkit's own options still reach it, and anything else is
// refused with exit code 2.
#include "app/CommandLine.h"

#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using CommandLine::EKind;

// One row of the table below. The arguments begin with the program's name, as argv does; the lists
// given to RunGame leave it out, since QProcess adds it.
struct ReadCase {
    QStringList arguments;
    EKind kind;
    const char* shows; // a part of the text printed; empty for a start
};

TEST(CommandLineRead, AsksOnlyForHelpVersionOrAStart)
{
    // A bad argument outranks a good one: "--help" followed by "extra" is an Error, not Help. An
    // option that needs a value is refused without it, so "-platform" starts the game only with
    // something like "offscreen" after it.
    const ReadCase cases[] = {
        {{"zelvine"}, EKind::Start, ""},
        {{"zelvine", "--version"}, EKind::Version, "Zelvine 1.3\n"},
        {{"zelvine", "-v"}, EKind::Version, "Zelvine 1.3\n"},
        {{"zelvine", "--help"}, EKind::Help, "--version"},
        {{"zelvine", "-h"}, EKind::Help, "--help"},
        {{"zelvine", "--help-all"}, EKind::Help, "--version"},
        // The toolkit's own, as the session manager or a user gives them.
        {{"zelvine", "-platform", "offscreen"}, EKind::Start, ""},
        {{"zelvine", "--session", "1f2e3d"}, EKind::Start, ""},
        {{"zelvine", "-style=fusion", "-reverse"}, EKind::Start, ""},
        {{"zelvine", "--bogus"}, EKind::Error, "bogus"},
        {{"zelvine", "-xyz"}, EKind::Error, "xyz"},
        {{"zelvine", "-platform"}, EKind::Error, "platform"},
        {{"zelvine", "--help", "extra"}, EKind::Error, "extra"},
        {{"zelvine", "game.txt"}, EKind::Error, "game.txt"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CommandLine::CReading reading = CommandLine::Read(c.arguments);
        EXPECT_EQ(reading.Kind, c.kind);
        // Every string contains the empty one, so for the Start rows this holds whatever the text,
        // and only the kind is checked.
        EXPECT_TRUE(reading.Text.contains(QString::fromUtf8(c.shows))) << reading.Text.toStdString();
    }
}

TEST(CommandLineRead, TheHelpHidesTheToolkitsOptions)
{
    // Both spellings are tried because Qt's own parser lists the toolkit's options under
    // "--help-all".
    for (const char* option : {"--help", "--help-all"}) {
        const QString help = CommandLine::Read({"zelvine", option}).Text;
        EXPECT_FALSE(help.contains(QStringLiteral("session"))) << help.toStdString();
        EXPECT_FALSE(help.contains(QStringLiteral("platform"))) << help.toStdString();
    }
}

// What one run of the program left behind. A code of -1 stands for a run with no exit code of its
// own: it crashed or did not finish.
struct Answer {
    int code;
    QString out, err;
};

// The real program with no display of any kind to reach.
Answer RunGame(const QStringList& arguments, const QString& language)
{
    // A new empty home for each run, so no stored settings can change the answer. It is declared
    // before the process and so is removed after it.
    QTemporaryDir home;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // LC_ALL and LC_MESSAGES outrank LANG, so values inherited from the tester's session could
    // choose another language than the one asked for.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LC_ALL", "LC_MESSAGES"})
        env.remove(QString::fromLatin1(name));
    env.insert("HOME", home.path());
    env.insert("XDG_CONFIG_HOME", home.path());
    env.insert("XDG_DATA_HOME", home.path());
    env.insert("LANGUAGE", language);
    env.insert("LANG", "C.UTF-8");
    env.insert("LSAN_OPTIONS", "suppressions=" LSAN_SUPPRESSIONS);
    QProcess game;
    game.setProcessEnvironment(env);
    game.start(ZELVINE_BINARY, arguments);
    // This also fails when the program could not be started. After the kill, the second wait lets
    // the process end before its QProcess is destroyed.
    if (!game.waitForFinished(30000)) {
        game.kill();
        game.waitForFinished();
        return {-1, {}, QStringLiteral("did not end")};
    }
    // QProcess gives a meaningful exit code only after a normal exit, so a crash becomes -1 and
    // cannot pass for 0 or 2.
    return {game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1,
            QString::fromUtf8(game.readAllStandardOutput()), QString::fromUtf8(game.readAllStandardError())};
}

TEST(CommandLineProgram, VersionAndHelpAnswerWithoutADisplay)
{
    const Answer version = RunGame({"--version"}, "en");
    EXPECT_EQ(version.code, 0) << version.err.toStdString();
    EXPECT_EQ(version.out, "Zelvine 1.3\n");
    // Even a toolkit warning on standard error fails this.
    EXPECT_EQ(version.err, "");

    const Answer english = RunGame({"--help"}, "en");
    EXPECT_EQ(english.code, 0) << english.err.toStdString();
    EXPECT_TRUE(english.out.contains("A card game for one player")) << english.out.toStdString();
    EXPECT_TRUE(english.out.contains("--version")) << english.out.toStdString();

    // The desktop's languages are walked to the first one the game has.
    for (const char* languages : {"de:en", "en_GB"}) {
        const Answer walked = RunGame({"--help"}, languages);
        EXPECT_TRUE(walked.out.contains("A card game for one player")) << languages << ": " << walked.out.toStdString();
    }
    // "de:ja:en" stops at ja although en follows, and "de" alone, with no match, ends in Japanese.
    for (const char* languages : {"ja", "de:ja:en", "de"}) {
        const Answer japanese = RunGame({"--help"}, languages);
        EXPECT_EQ(japanese.code, 0) << japanese.err.toStdString();
        EXPECT_TRUE(japanese.out.contains(QStringLiteral("カードゲーム"))) << languages << ": " << japanese.out.toStdString();
    }
}

TEST(CommandLineProgram, AnUnknownOptionIsRefusedOnStandardErrorWithCode2)
{
    // In the second row a valid "--version" follows the stray word, and the run is still refused
    // without printing the version.
    const struct {
        QStringList arguments;
        const char* named;
    } cases[] = {{{"--no-such-option"}, "no-such-option"}, {{"extra", "--version"}, "extra"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const Answer refused = RunGame(c.arguments, "en");
        EXPECT_EQ(refused.code, CommandLine::kUsageError);
        EXPECT_EQ(refused.out, "");
        EXPECT_TRUE(refused.err.startsWith("zelvine: ")) << refused.err.toStdString();
        EXPECT_TRUE(refused.err.contains(c.named)) << refused.err.toStdString();
    }
}

} // namespace
