#pragma once

#include <QProcess>
#include <QSize>
#include <QString>

// A virtual X server of its own on a display number it finds free, and
// optionally a window manager on it, so that real frames, placement and
// window states can be tested. Everything started is stopped again.
class CVirtualDisplay {
public:
    CVirtualDisplay() = default;
    CVirtualDisplay(const CVirtualDisplay&) = delete;
    CVirtualDisplay& operator=(const CVirtualDisplay&) = delete;
    ~CVirtualDisplay();

    static bool ServerInstalled();
    // Starts the server with one screen of this size; false when it did
    // not come up.
    bool Start(QSize screen);
    // Starts openbox and waits until it manages the screen; false when it
    // did not.
    bool StartWindowManager();

    // The display name, ":n"; empty until started.
    const QString& Name() const { return m_display; }
    // Runs an X tool on this display; its standard output, or an empty
    // text when it failed or took too long.
    QString Run(const QString& program, const QStringList& args, int timeoutMs = 5000) const;
    // The X window tree, to explain a window that did not appear.
    QString WindowTree() const;

private:
    bool StartWindowManagerOnce(const QString& openbox);
    QString WhyTheWindowManagerIsMissing() const;
    static void Stop(QProcess& process);

    QProcess m_server;
    QProcess m_windowManager;
    QString m_display;
};
