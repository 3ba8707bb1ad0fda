#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The game's command line: --help and --version, beside the toolkit's own
// options, which the application object takes itself (the session manager
// restarts the game with -session). It is read before any window system is
// reached, so both answers work without a display, and a plain start pays
// for nothing but a look at the argument count.
namespace CommandLine {

inline constexpr int kUsageError = 2;

enum class EKind { Start, Help, Version, Error };

struct CReading {
    EKind Kind = EKind::Start;
    // The help, the version line or the error, as printed.
    QString Text;
};

// What a command line asks for, argument 0 being the program. The texts are
// in the language installed when it is called.
CReading Read(const QStringList& arguments);

// Answers --help, --version or a wrong command line on the terminal and
// gives the exit code; nothing when the game is to start.
std::optional<int> Answer(int argc, char** argv);

} // namespace CommandLine
