#include "app/SingleInstance.h"

#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>

#ifndef Q_OS_WIN
#include <unistd.h>
#endif

namespace quorra {

namespace {

// One request a line: "raise", or "open " and the case file's path, percent-encoded.
const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray kOpenRequest = QByteArrayLiteral("open ");
constexpr int kWaitMs = 2000;
// A line longer than any path is not a request of ours.
constexpr qint64 kLongestRequest = 64 * 1024;

#ifdef Q_OS_WIN
QString UserName() {
    return qEnvironmentVariable("USERNAME");
}
#else
constexpr QFile::Permissions kOwnerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                          QFile::ReadUser | QFile::WriteUser | QFile::ExeUser;
constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
#endif

} // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent)
    , m_serverName(std::move(serverName)) {}

QString SingleInstance::defaultServerName() {
#ifdef Q_OS_WIN
    return QStringLiteral("quorra-") + UserName();
#else
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        folder = privateFolder(QDir::tempPath());
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/quorra.socket");
#endif
}

QString SingleInstance::privateFolder(const QString& parent) {
#ifdef Q_OS_WIN
    Q_UNUSED(parent);
    return {};
#else
    const uint user = ::getuid();
    QString folder = parent + QStringLiteral("/quorra-") + QString::number(user);
    // Created closed to others; when it exists already, what it is decides.
    QDir().mkdir(folder, kOwnerOnly);
    QFileInfo info(folder);
    if (info.isSymLink() || !info.isDir() || info.ownerId() != user)
        return {};
    if ((info.permissions() & kOthers) != 0) {
        if (!QFile::setPermissions(folder, kOwnerOnly))
            return {};
        info.refresh();
        if ((info.permissions() & kOthers) != 0)
            return {};
    }
    return folder;
#endif
}

bool SingleInstance::notifyRunning(const QString& caseFile) {
    QLocalSocket socket;
    socket.connectToServer(m_serverName);
    if (!socket.waitForConnected(kWaitMs))
        return false;
    socket.write(caseFile.isEmpty() ? kRaiseRequest
                                    : kOpenRequest + QUrl::toPercentEncoding(caseFile) + '\n');
    const bool sent = socket.waitForBytesWritten(kWaitMs);
    socket.disconnectFromServer();
    return sent;
}

void SingleInstance::readRequests(QLocalSocket* socket) {
    while (socket->canReadLine()) {
        const QByteArray line = socket->readLine(kLongestRequest);
        if (line == kRaiseRequest) {
            emit activationRequested();
        } else if (line.startsWith(kOpenRequest) && line.endsWith('\n')) {
            const QString path = QUrl::fromPercentEncoding(
                line.mid(kOpenRequest.size(), line.size() - kOpenRequest.size() - 1));
            emit activationRequested();
            if (!path.isEmpty())
                emit openRequested(path);
        }
    }
    if (socket->bytesAvailable() > kLongestRequest)
        socket->abort();
}

bool SingleInstance::listen() {
    m_listenError.clear();
    if (m_serverName.isEmpty()) {
        m_listenError = QStringLiteral("Não há uma pasta só do usuário na pasta temporária para "
                                       "o canal entre as cópias do programa.");
        return false;
    }
    if (!m_server) {
        m_server = new QLocalServer(this);
        m_server->setSocketOptions(QLocalServer::UserAccessOption);
        connect(m_server, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket* socket = m_server->nextPendingConnection()) {
                connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
                connect(socket, &QLocalSocket::readyRead, this,
                        [this, socket] { readRequests(socket); });
            }
        });
    }
    if (m_server->listen(m_serverName))
        return true;
    if (m_server->serverError() == QAbstractSocket::AddressInUseError && !notifyRunning()) {
        QLocalServer::removeServer(m_serverName);
        if (m_server->listen(m_serverName))
            return true;
    }
    m_listenError = QStringLiteral("O canal entre as cópias do programa, %1, não pôde ser "
                                   "aberto (%2).")
                        .arg(QDir::toNativeSeparators(m_serverName), m_server->errorString());
    return false;
}

} // namespace quorra
