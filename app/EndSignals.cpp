/*
 * Carries signals from the handler to the event loop through a non-blocking socket pair. The write
 * end is published before the handlers go in, and the old handlers are back before it is closed,
 * so the handler does not write to a closed descriptor.
 */
#include "app/EndSignals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <sys/socket.h>
#include <unistd.h>

namespace {

volatile std::sig_atomic_t g_writeFd = -1;

// Only write(2), which is safe in a handler; errno is left as it was. When
// the socket is full a byte is already waiting, and one is enough.
extern "C" void OnEndSignal(int signo)
{
    const int saved = errno;
    const auto byte = static_cast<unsigned char>(signo);
    [[maybe_unused]] const ssize_t written = ::write(g_writeFd, &byte, 1);
    errno = saved;
}

} // namespace

CEndSignals::CEndSignals(QObject* parent) : QObject(parent)
{
    // A second instance, or a failed socket pair, leaves m_installed false, and the destructor
    // then does not touch the first one's state.
    if (g_writeFd != -1 || ::socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, m_fds) != 0)
        return;
    g_writeFd = m_fds[1];
    m_notifier = std::make_unique<QSocketNotifier>(m_fds[0], QSocketNotifier::Read);
    connect(m_notifier.get(), &QSocketNotifier::activated, this, &CEndSignals::Drain);

    struct sigaction action = {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &action, &m_previous[i]);
    m_installed = true;
}

CEndSignals::~CEndSignals()
{
    if (!m_installed)
        return;
    for (size_t i = 0; i < kSignals.size(); ++i)
        ::sigaction(kSignals[i], &m_previous[i], nullptr);
    g_writeFd = -1;
    m_notifier.reset();
    ::close(m_fds[0]);
    ::close(m_fds[1]);
}

void CEndSignals::Drain()
{
    unsigned char byte = 0;
    int last = 0;
    // Signals that arrived together give one report, the last: 2 followed by 15 emits 15.
    while (::read(m_fds[0], &byte, 1) == 1)
        last = byte;
    if (last != 0)
        emit Received(last);
}
