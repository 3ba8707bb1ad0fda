/*
 * Sorts a command line into a start, help, the version or an error, and prints the answer for all
 * but the start. Answer reads the arguments twice: first without an application object, to learn
 * whether there is anything to answer, then with one and the user's language installed, so that
 * the printed texts are in that language. Read only builds the text; printing and the exit code
 * are left to Answer.
 */
#include "app/CommandLine.h"

#include "resources/ResourceIds.h"
#include "resources/StringTable.h"
#include "translations/UiLanguage.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace {

QString Text(int id) { return QString::fromStdString(LoadString(id)); }

// What QGuiApplication and QApplication read from the command line
// themselves, with and without a value.
const char* const kToolkitOptionsWithValue[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "display", "geometry", "qwindowgeometry",
    "qwindowicon", "qwindowtitle", "title", "session", "style", "stylesheet", "qmljsdebugger",
};
const char* const kToolkitFlags[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

// Undeclared, these would make the parse fail as unknown options. Their values are ignored here,
// but an option must be known to take one: in "-style fusion" the second word would otherwise
// count as a stray argument.
void AddToolkitOptions(QCommandLineParser& parser)
{
    for (const char* name : kToolkitOptionsWithValue) {
        QCommandLineOption option(QString::fromLatin1(name), QString(), QStringLiteral("value"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const char* name : kToolkitFlags) {
        QCommandLineOption option(QString::fromLatin1(name));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

QString VersionLine()
{
    return QString::fromStdString(StringTable::Name(IDS_APP_TITLE)) + u' ' + QStringLiteral(ZELVINE_VERSION) + u'\n';
}

void Print(std::FILE* to, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), to);
    std::fflush(to);
}

} // namespace

namespace CommandLine {

// Errors come first, then help, then the version: "--help extra" is an error, and "--version
// --help" gives the help. Toolkit options alone leave the default reading, a start.
CReading Read(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Toolkit options are single words after one dash, like -platform.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(Text(IDS_CMDLINE_ABOUT));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    AddToolkitOptions(parser);
    if (!parser.parse(arguments))
        return {EKind::Error, parser.errorText()};
    if (!parser.positionalArguments().isEmpty())
        return {EKind::Error, Text(IDS_CMDLINE_EXTRA).arg(parser.positionalArguments().first())};
    // Qt adds --help-all beside --help; the toolkit's options stay unlisted
    // all the same.
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all")))
        return {EKind::Help, parser.helpText()};
    if (parser.isSet(version))
        return {EKind::Version, VersionLine()};
    return {};
}

std::optional<int> Answer(int argc, char** argv)
{
    if (argc <= 1)
        return std::nullopt;
    QStringList arguments;
    // Argument 0 goes in too, since the parser skips the first entry as the program's name.
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    if (Read(arguments).Kind == EKind::Start)
        return std::nullopt;
    // Only now the user's language: a plain start sets it up once, later.
    QCoreApplication app(argc, argv);
    UiLanguage::Install(app);
    const CReading reading = Read(arguments);
    switch (reading.Kind) {
    case EKind::Help:
    case EKind::Version:
        Print(stdout, reading.Text);
        return 0;
    case EKind::Error:
        Print(stderr, QStringLiteral("zelvine: ") + reading.Text + u'\n');
        return kUsageError;
    case EKind::Start:
        break;
    }
    return std::nullopt;
}

} // namespace CommandLine
