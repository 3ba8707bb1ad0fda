#include "VirtualDisplay.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>

namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kSettleMs = 500;
constexpr int kWindowManagerAttempts = 3;

QString Executable(const char* name) { return QStandardPaths::findExecutable(QString::fromLatin1(name)); }

} // namespace

CVirtualDisplay::~CVirtualDisplay()
{
    Stop(m_windowManager);
    Stop(m_server);
}

bool CVirtualDisplay::ServerInstalled() { return !Executable("Xvfb").isEmpty(); }

// The server picks a free display itself and writes its number on the
// descriptor given, here its standard output: no guessing, no race with
// another server starting at the same time.
bool CVirtualDisplay::Start(QSize screen)
{
    m_server.start(Executable("Xvfb"), {"-displayfd", "1", "-screen", "0",
                                        QString("%1x%2x24").arg(screen.width()).arg(screen.height()),
                                        "-nolisten", "tcp"});
    if (!m_server.waitForStarted())
        return false;
    QByteArray number;
    QElapsedTimer waited;
    waited.start();
    while (!number.contains('\n') && waited.elapsed() < kStartTimeoutMs && m_server.state() == QProcess::Running) {
        m_server.waitForReadyRead(100);
        number += m_server.readAllStandardOutput();
    }
    bool ok = false;
    const int n = number.trimmed().toInt(&ok);
    if (!ok)
        return false;
    m_display = QString(":%1").arg(n);
    return true;
}

bool CVirtualDisplay::StartWindowManager()
{
    const QString openbox = Executable("openbox");
    if (m_display.isEmpty() || openbox.isEmpty())
        return false;
    // A start that never announces itself is rare but has been seen on a
    // loaded machine; a second openbox on the same server is then tried,
    // and what went wrong is printed for the log.
    for (int attempt = 1; attempt <= kWindowManagerAttempts; ++attempt) {
        if (StartWindowManagerOnce(openbox))
            return true;
        std::fprintf(stderr, "openbox on %s, attempt %d: %s\n", qPrintable(m_display), attempt,
                     qPrintable(WhyTheWindowManagerIsMissing()));
        Stop(m_windowManager);
    }
    return false;
}

bool CVirtualDisplay::StartWindowManagerOnce(const QString& openbox)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    m_windowManager.setProcessEnvironment(env);
    m_windowManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_windowManager.start(openbox, {"--sm-disable"});
    if (!m_windowManager.waitForStarted())
        return false;
    // A manager announces itself with a check window on the root.
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < kStartTimeoutMs && m_windowManager.state() == QProcess::Running) {
        if (Run("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}).contains("window id")) {
            // The check window comes before openbox has finished starting:
            // a window mapped in that moment may never be shown.
            QThread::msleep(kSettleMs);
            return true;
        }
        // Waiting on the process, not sleeping, is what notices its end:
        // this loop runs no event loop.
        m_windowManager.waitForFinished(50);
    }
    return false;
}

QString CVirtualDisplay::WhyTheWindowManagerIsMissing() const
{
    QString why;
    if (m_windowManager.error() == QProcess::FailedToStart)
        why = "failed to start";
    else if (m_windowManager.state() == QProcess::Running)
        why = "still running without a check window";
    else if (m_windowManager.exitStatus() == QProcess::CrashExit)
        why = "crashed";
    else
        why = QString("ended with code %1").arg(m_windowManager.exitCode());
    const bool serverAnswers = !Run("xprop", {"-root", "-len", "0"}).isEmpty();
    return why + (serverAnswers ? ", the server answers" : ", the server does not answer");
}

QString CVirtualDisplay::Run(const QString& program, const QStringList& args, int timeoutMs) const
{
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty() || m_display.isEmpty())
        return {};
    QProcess tool;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DISPLAY", m_display);
    tool.setProcessEnvironment(env);
    tool.start(path, args);
    if (!tool.waitForFinished(timeoutMs)) {
        tool.kill();
        tool.waitForFinished();
        return {};
    }
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0)
        return {};
    return QString::fromUtf8(tool.readAllStandardOutput()).trimmed();
}

QString CVirtualDisplay::WindowTree() const { return Run("xwininfo", {"-root", "-tree"}); }

void CVirtualDisplay::Stop(QProcess& process)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(3000))
        process.kill();
    process.waitForFinished();
}
