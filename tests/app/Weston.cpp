/*
 * Runs a private weston process and reads its composed output back as an image. Start launches the
 * server and returns once its socket appears in the object's temporary folder. The screenshooter
 * is then pointed at the same folder and socket, so Screenshot needs a successful Start before it.
 * The server's log lies in that folder too and can be read for as long as the object lives, even
 * after the server has ended.
 */
#include "Weston.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QStandardPaths>

namespace {

constexpr int kStartTimeoutMs = 20000;
constexpr int kShotTimeoutMs = 20000;
const QString kSocket = QStringLiteral("zelvine-test");

QString Executable(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

bool HasQtWaylandPlatform()
{
    const QDir platforms(QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms"));
    return !platforms.entryList({QStringLiteral("libqwayland-*.so")}, QDir::Files).isEmpty();
}

} // namespace

// Ending the server in the body, before the members are destroyed, keeps the folder with its
// socket and log in place while it shuts down.
CWeston::~CWeston()
{
    if (m_server.state() == QProcess::NotRunning)
        return;
    m_server.terminate();
    if (!m_server.waitForFinished(5000))
        m_server.kill();
    m_server.waitForFinished();
}

QString CWeston::WhyUnavailable()
{
    if (Executable("weston").isEmpty())
        return QStringLiteral("weston is not installed");
    if (Executable("weston-screenshooter").isEmpty())
        return QStringLiteral("weston-screenshooter is not installed");
    if (!HasQtWaylandPlatform())
        return QStringLiteral("Qt's Wayland platform (qt6-wayland) is not installed");
    // Empty means nothing is missing; otherwise only the first missing piece is named.
    return {};
}

// The debug protocol lets the screenshooter read the output; an idle time
// of 0 keeps the shell from blanking or locking it in a long run.
bool CWeston::Start(QSize output, int scale)
{
    if (!m_runtime.isValid())
        return false;
    m_scale = scale;
    m_socket = kSocket;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", m_runtime.path());
    // The inherited displays are dropped so that the server has no way to the session the tests
    // are started from.
    env.remove("WAYLAND_DISPLAY");
    env.remove("DISPLAY");
    m_server.setProcessEnvironment(env);
    m_server.setProcessChannelMode(QProcess::MergedChannels);
    // A file rather than a pipe: nothing here reads while the server runs, and a full pipe would
    // block it.
    m_server.setStandardOutputFile(m_runtime.filePath("weston.log"));
    m_server.start(Executable("weston"),
                   {"--backend=headless-backend.so", "--use-pixman", QString("--width=%1").arg(output.width()),
                    QString("--height=%1").arg(output.height()), QString("--scale=%1").arg(scale),
                    "--socket=" + m_socket, "--no-config", "--idle-time=0", "--debug"});
    if (!m_server.waitForStarted())
        return false;
    QElapsedTimer waited;
    waited.start();
    const QString socket = m_runtime.filePath(m_socket);
    while (!QFileInfo::exists(socket)) {
        // The wait is both the pause between two looks and the check for an early exit: it returns
        // true once the server ends, so a failed start need not use up the 20 seconds.
        if (waited.elapsed() > kStartTimeoutMs || m_server.waitForFinished(50))
            return false;
    }
    return true;
}

QProcessEnvironment CWeston::ClientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_RUNTIME_DIR", m_runtime.path());
    env.insert("WAYLAND_DISPLAY", m_socket);
    return env;
}

// The screenshooter writes one PNG into its working folder, named by the
// time; a folder of its own holds that one file.
QImage CWeston::Screenshot() const
{
    QTemporaryDir folder;
    QProcess shooter;
    shooter.setProcessEnvironment(ClientEnvironment());
    shooter.setWorkingDirectory(folder.path());
    shooter.start(Executable("weston-screenshooter"), {});
    // Also false when the shooter could not be started at all.
    if (!shooter.waitForFinished(kShotTimeoutMs) || shooter.exitStatus() != QProcess::NormalExit ||
        shooter.exitCode() != 0) {
        shooter.kill();
        shooter.waitForFinished();
        return {};
    }
    const QStringList shots = QDir(folder.path()).entryList({QStringLiteral("*.png")}, QDir::Files);
    // No picture or several give a null image.
    return shots.size() == 1 ? QImage(folder.filePath(shots.front())).convertToFormat(QImage::Format_RGB32)
                             : QImage();
}

QString CWeston::Log() const
{
    QFile log(m_runtime.filePath("weston.log"));
    return log.open(QIODevice::ReadOnly) ? QString::fromUtf8(log.readAll()) : QString();
}
