#pragma once

#include <QDeadlineTimer>
#include <QObject>
#include <QString>

#include <chrono>
#include <memory>
#include <string_view>

class QLocalServer;
class QLocalSocket;
class QLockFile;

// One game per data folder. Two copies of the game with the same folder
// would each write back their own picture of the match and the record over
// the other's, so the first start holds a lock file in the folder, and a
// later start asks the copy that holds it, over a local socket, to bring
// its window forward, and then ends.
//
// The lock of a copy that died without removing it (a crash, SIGKILL) is
// taken over: the lock file names its process, which is gone. The socket
// lies in the user's runtime folder, under a name made from the data
// folder, so that copies with different folders never meet.
class CSingleInstance : public QObject {
    Q_OBJECT
public:
    // What Start found.
    enum class EStart {
        First,     // this copy holds the lock and listens for later starts
        Unguarded, // the lock could not be made (no folder, no right to write): runs without it
        Shown,     // a copy runs and was asked to come forward: this one ends
        NoAnswer,  // a copy holds the lock but did not answer in time
    };

    // How long a later start waits for the first copy to answer.
    static constexpr std::chrono::milliseconds kAnswerWait{3000};
    // How long after its start the game begins to listen: far less than a
    // later start waits, and after the first picture.
    static constexpr std::chrono::milliseconds kListenDelay{300};
    // How long the first copy listens to a peer that has not sent its request.
    static constexpr std::chrono::milliseconds kPeerWait{2000};
    // What a later start sends, and the first copy's answer once it has
    // brought its window forward. Anything else is no request.
    static constexpr std::string_view kRequest = "zelvine show\n";
    static constexpr std::string_view kAnswer = "zelvine shown\n";

    // dataFolder: the folder the lock guards; empty guards nothing.
    explicit CSingleInstance(QString dataFolder, std::chrono::milliseconds answerWait = kAnswerWait);
    ~CSingleInstance() override;
    CSingleInstance(const CSingleInstance&) = delete;
    CSingleInstance& operator=(const CSingleInstance&) = delete;

    // Takes the lock, or asks the copy that holds it to come forward. The
    // first start only takes the lock and listens, listenAfter later from
    // its event loop when given; only a later one waits, at most answerWait,
    // for the first to answer or to end.
    EStart Start(std::chrono::milliseconds listenAfter = {});
    // Later starts are no longer answered (the program ends); the lock is
    // held until this object goes.
    void StopListening();

    static QString LockPath(const QString& dataFolder);
    // The socket of the copy that holds the lock on dataFolder, once the
    // folder exists.
    static QString ServerPath(const QString& dataFolder);

signals:
    // A later start asks this copy to bring its window forward.
    void ShowRequested();

private:
    void Listen();
    bool AskToShow(const QDeadlineTimer& deadline) const;
    void OnConnection();
    void OnReadable(QLocalSocket* peer);

    QString m_folder;
    std::chrono::milliseconds m_answerWait;
    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<QLocalServer> m_server;
    bool m_stopped = false;
};
