#pragma once

#include <QObject>

#include <array>
#include <csignal>
#include <memory>

class QSocketNotifier;

// SIGTERM, SIGINT and SIGHUP (a kill, Ctrl+C in the terminal, the terminal
// closed) end the program as its exit command does, so that the settings
// are written. The handler only writes the signal's number into a socket
// pair; the event loop reads it and reports it, so nothing that is unsafe
// in a signal handler runs there. One instance at a time; the handlers that
// were installed before come back when it goes.
class CEndSignals : public QObject {
    Q_OBJECT
public:
    static constexpr std::array<int, 3> kSignals{SIGTERM, SIGINT, SIGHUP};

    explicit CEndSignals(QObject* parent = nullptr);
    ~CEndSignals() override;
    CEndSignals(const CEndSignals&) = delete;
    CEndSignals& operator=(const CEndSignals&) = delete;

signals:
    void Received(int signo);

private:
    void Drain();

    int m_fds[2] = {-1, -1}; // [0] read by the event loop, [1] written by the handler
    std::unique_ptr<QSocketNotifier> m_notifier;
    std::array<struct sigaction, kSignals.size()> m_previous{};
    bool m_installed = false;
};
