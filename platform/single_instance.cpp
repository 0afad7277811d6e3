#include "single_instance.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

#include <cstdio>
#include <cstdlib>

namespace zipglow {
namespace {

constexpr QByteArrayView kShowRequest = "show\n";
constexpr QByteArrayView kShowAnswer = "shown\n";
// The later copy is gone within a second of its start either way.
constexpr std::chrono::milliseconds kAnswerWait{800};

QString lockPath(const std::string& savePath) {
    return QString::fromStdString(savePath) + QStringLiteral(".lock");
}

}  // namespace

QString SingleInstance::serverName(const std::string& savePath) {
    const QString absolute = QFileInfo(QString::fromStdString(savePath)).absoluteFilePath();
    const QByteArray hash = QCryptographicHash::hash(absolute.toUtf8(), QCryptographicHash::Sha256).toHex();
    // The user's own runtime folder keeps the name from other users; a socket path must stay short.
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString name = QStringLiteral("zipglow-") + QString::fromLatin1(hash.left(32));
    return folder.isEmpty() ? name : QDir(folder).filePath(name);
}

SingleInstance::SingleInstance(const std::string& savePath)
    : savePath_(savePath), name_(serverName(savePath)), lock_(lockPath(savePath)) {
    QDir().mkpath(QFileInfo(lockPath(savePath)).absolutePath());
    // A lock held for the whole life of the program is never stale by age, only when its copy is gone.
    lock_.setStaleLockTime(0);
    if (!lock_.tryLock(0)) {
        first_ = lock_.error() != QLockFile::LockFailedError;
        return;
    }
    server_ = std::make_unique<QLocalServer>();
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    // A copy that was killed left its name behind; holding the lock makes it ours to remove.
    QLocalServer::removeServer(name_);
    if (server_->listen(name_)) {
        connect(server_.get(), &QLocalServer::newConnection, this, &SingleInstance::answer);
    }
}

SingleInstance::~SingleInstance() {
    release();
}

void SingleInstance::release() {
    if (server_) {
        server_->close();
        server_.reset();
    }
    if (lock_.isLocked()) {
        lock_.unlock();
    }
}

void SingleInstance::answer() {
    while (QLocalSocket* socket = server_ ? server_->nextPendingConnection() : nullptr) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            if (!socket->canReadLine()) {
                return;
            }
            if (socket->readLine() == kShowRequest && show_) {
                show_();
            }
            socket->write(kShowAnswer.data(), kShowAnswer.size());
            socket->disconnectFromServer();
        });
    }
}

bool SingleInstance::askFirstToShow(std::chrono::milliseconds wait) const {
    const QDeadlineTimer deadline(wait);
    QLocalSocket socket;
    // The first copy listens only a moment after taking the lock.
    do {
        socket.connectToServer(name_);
        if (socket.waitForConnected(static_cast<int>(deadline.remainingTime()))) {
            break;
        }
        QThread::msleep(20);
    } while (!deadline.hasExpired());
    if (socket.state() != QLocalSocket::ConnectedState) {
        return false;
    }
    socket.write(kShowRequest.data(), kShowRequest.size());
    socket.flush();
    while (!socket.canReadLine() && socket.waitForReadyRead(static_cast<int>(deadline.remainingTime()))) {
    }
    return socket.canReadLine() && socket.readLine() == kShowAnswer;
}

int SingleInstance::handOverToFirst() const {
    if (askFirstToShow(kAnswerWait)) {
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "zipglow: the game is already running for %s but does not answer\n",
                 savePath_.c_str());
    return EXIT_FAILURE;
}

}  // namespace zipglow
