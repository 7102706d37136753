#include "app/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QUrl>

namespace quorra {

namespace {

// One request a line: "raise", or "open " and the case file's path, percent-encoded.
const QByteArray kRaiseRequest = QByteArrayLiteral("raise\n");
const QByteArray kOpenRequest = QByteArrayLiteral("open ");
constexpr int kWaitMs = 2000;
// A line longer than any path is not a request of ours.
constexpr qint64 kLongestRequest = 64 * 1024;

QString UserName() {
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name;
}

} // namespace

SingleInstance::SingleInstance(QString serverName, QObject* parent)
    : QObject(parent)
    , m_serverName(std::move(serverName)) {}

QString SingleInstance::defaultServerName() {
#ifdef Q_OS_WIN
    return QStringLiteral("quorra-") + UserName();
#else
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime + QStringLiteral("/quorra.socket");
    return QDir::tempPath() + QStringLiteral("/quorra-") + UserName() + QStringLiteral(".socket");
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
    if (m_server->serverError() != QAbstractSocket::AddressInUseError || notifyRunning())
        return false;
    QLocalServer::removeServer(m_serverName);
    return m_server->listen(m_serverName);
}

} // namespace quorra
