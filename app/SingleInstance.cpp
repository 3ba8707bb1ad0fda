#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>

namespace {

// Between two tries of a later start: the first copy may still be on its
// way to listening, or already ending and about to give the lock up.
constexpr std::chrono::milliseconds kRetryPause{50};

int Remaining(const QDeadlineTimer& deadline)
{
    return static_cast<int>(std::max<qint64>(0, deadline.remainingTime()));
}

QByteArray Bytes(std::string_view text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// The runtime folder is the user's own and goes with the session; the
// temporary folder only stands in where there is none.
QString SocketFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QDir::tempPath() : runtime;
}

} // namespace

CSingleInstance::CSingleInstance(QString dataFolder, std::chrono::milliseconds answerWait)
    : m_folder(std::move(dataFolder)), m_answerWait(answerWait)
{
}

CSingleInstance::~CSingleInstance() = default;

QString CSingleInstance::LockPath(const QString& dataFolder) { return dataFolder + QStringLiteral("/zelvine.lock"); }

// The same folder reached by another spelling (a link, a trailing slash)
// gives the same name; a short hash keeps the socket's path well within
// what a local socket's address can hold.
QString CSingleInstance::ServerPath(const QString& dataFolder)
{
    QString folder = QDir(dataFolder).canonicalPath();
    if (folder.isEmpty())
        folder = QDir(dataFolder).absolutePath();
    const QByteArray hash = QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16);
    return SocketFolder() + QStringLiteral("/zelvine-") + QString::fromLatin1(hash);
}

CSingleInstance::EStart CSingleInstance::Start(std::chrono::milliseconds listenAfter)
{
    if (m_folder.isEmpty() || !QDir().mkpath(m_folder))
        return EStart::Unguarded;
    m_lock = std::make_unique<QLockFile>(LockPath(m_folder));
    // The lock is held for as long as the game runs, so its age tells
    // nothing: only a lock whose process is gone is stale.
    m_lock->setStaleLockTime(0);
    const QDeadlineTimer deadline(m_answerWait);
    for (;;) {
        if (m_lock->tryLock(0)) {
            // A later start meanwhile finds the lock held and asks again
            // until it is answered.
            if (listenAfter.count() > 0)
                QTimer::singleShot(listenAfter, this, &CSingleInstance::Listen);
            else
                Listen();
            return EStart::First;
        }
        if (m_lock->error() != QLockFile::LockFailedError)
            return EStart::Unguarded;
        if (AskToShow(deadline))
            return EStart::Shown;
        if (deadline.hasExpired())
            return EStart::NoAnswer;
        QThread::msleep(static_cast<unsigned long>(std::min<qint64>(kRetryPause.count(), Remaining(deadline))));
    }
}

void CSingleInstance::StopListening()
{
    m_stopped = true;
    m_server.reset();
}

// A copy that could not listen plays on; later starts find no one to ask.
void CSingleInstance::Listen()
{
    if (m_stopped)
        return;
    const QString path = ServerPath(m_folder);
    m_server = std::make_unique<QLocalServer>();
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // With the lock held no other copy for this folder listens: a socket
    // left there is that of a copy that died.
    QLocalServer::removeServer(path);
    if (m_server->listen(path))
        connect(m_server.get(), &QLocalServer::newConnection, this, &CSingleInstance::OnConnection);
}

bool CSingleInstance::AskToShow(const QDeadlineTimer& deadline) const
{
    QLocalSocket socket;
    socket.connectToServer(ServerPath(m_folder));
    if (!socket.waitForConnected(Remaining(deadline)))
        return false;
    socket.write(Bytes(kRequest));
    if (!socket.waitForBytesWritten(Remaining(deadline)))
        return false;
    QByteArray answer;
    const auto size = static_cast<qint64>(kAnswer.size());
    while (answer.size() < size && (socket.bytesAvailable() > 0 || socket.waitForReadyRead(Remaining(deadline))))
        answer += socket.read(size - answer.size());
    return answer == Bytes(kAnswer);
}

// Peers are only ever read from when they have sent something, so none
// can hold the game up; one that says nothing is let go after a while.
void CSingleInstance::OnConnection()
{
    while (QLocalSocket* peer = m_server->nextPendingConnection()) {
        connect(peer, &QLocalSocket::readyRead, this, [this, peer] { OnReadable(peer); });
        connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
        QTimer::singleShot(kPeerWait, peer, [peer] {
            peer->abort();
            peer->deleteLater();
        });
    }
}

void CSingleInstance::OnReadable(QLocalSocket* peer)
{
    const QByteArray request = Bytes(kRequest);
    const QByteArray got = peer->peek(request.size() + 1);
    if (!request.startsWith(got)) {
        peer->abort();
        peer->deleteLater();
        return;
    }
    if (got.size() < request.size())
        return; // the rest is still on its way
    peer->read(request.size());
    disconnect(peer, nullptr, this, nullptr); // one request a connection
    emit ShowRequested();
    peer->write(Bytes(kAnswer));
    peer->disconnectFromServer();
}
