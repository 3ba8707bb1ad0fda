#pragma once

#include <QImage>
#include <QProcess>
#include <QSize>
#include <QString>
#include <QTemporaryDir>

// A Wayland compositor of its own: weston on its headless back end with
// the pixman renderer, which composes the clients' buffers in memory as a
// desktop's compositor does on the screen, and whose output can be read
// back with weston's screenshooter. It needs no seat, no GPU and no X
// server. Its socket lies in a private runtime folder (mode 0700) made for
// it and removed with it.
class CWeston {
public:
    CWeston() = default;
    CWeston(const CWeston&) = delete;
    CWeston& operator=(const CWeston&) = delete;
    ~CWeston();

    // weston, its screenshooter and Qt's Wayland platform are all there;
    // otherwise why not, in a sentence.
    static QString WhyUnavailable();
    // Starts the compositor with one output of this size (logical pixels)
    // and scale; false when it did not come up, with Log() saying why.
    bool Start(QSize output, int scale);

    // What a client needs to connect: the socket's name and its folder.
    QString SocketName() const { return m_socket; }
    QString RuntimeDir() const { return m_runtime.path(); }
    int Scale() const { return m_scale; }
    // The output as the compositor last composed it, in device pixels;
    // null when the screenshooter failed.
    QImage Screenshot() const;
    QString Log() const;

private:
    QProcessEnvironment ClientEnvironment() const;

    QTemporaryDir m_runtime;
    QProcess m_server;
    QString m_socket;
    int m_scale = 1;
};
