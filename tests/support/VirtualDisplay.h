#pragma once

#include <QDeadlineTimer>
#include <QProcess>
#include <QSize>
#include <QStandardPaths>
#include <QString>

// A virtual X server of a test's own. The server picks a free display
// number itself and reports it once it accepts clients, so tests running
// side by side never take each other's display.
class CVirtualDisplay {
public:
    // False when no X server could be started.
    bool Start(QSize screen)
    {
        const QString xvfb = QStandardPaths::findExecutable("Xvfb");
        if (xvfb.isEmpty())
            return false;
        m_server.start(xvfb, {"-displayfd", "1", "-screen", "0",
                              QString("%1x%2x24").arg(screen.width()).arg(screen.height()), "-nolisten", "tcp"});
        const QDeadlineTimer deadline(30000);
        m_server.waitForStarted();
        while (m_server.state() == QProcess::Running && !m_server.canReadLine() && !deadline.hasExpired())
            m_server.waitForReadyRead(static_cast<int>(deadline.remainingTime()));
        const QString number = QString::fromLatin1(m_server.readLine()).trimmed();
        if (number.isEmpty())
            return false;
        m_display = ":" + number;
        return true;
    }
    ~CVirtualDisplay()
    {
        if (m_server.state() != QProcess::NotRunning) {
            m_server.terminate();
            if (!m_server.waitForFinished(3000))
                m_server.kill();
            m_server.waitForFinished();
        }
    }
    const QString& Name() const { return m_display; }

private:
    QProcess m_server;
    QString m_display;
};
