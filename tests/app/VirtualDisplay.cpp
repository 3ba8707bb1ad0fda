#include "VirtualDisplay.h"

#include <QElapsedTimer>
#include <QStandardPaths>
#include <QThread>

namespace {

constexpr int kStartTimeoutMs = 10000;
constexpr int kSettleMs = 500;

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
        QThread::msleep(50);
    }
    return false;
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
