/*
 * Serves scripted HTTP answers and a credential-checking proxy on the loopback interface, both
 * driven by the test thread's event loop. Each accepted socket becomes a child of its server or
 * proxy and goes to OnRequestHead, which buffers bytes up to the blank line and calls back once.
 * ParseRequestHead then yields method, target and lower-case headers. The server records each
 * request before answering from the routes set by serve; the proxy either refuses with 407 or
 * relays to the origin.
 */
#include "support/TestHttpServer.h"

#include <QHostAddress>
#include <QTcpServer>
#include <QTcpSocket>
#include <QUrl>
#include <memory>
#include <stdexcept>

namespace quorra::test {

namespace {

QTcpServer* ListenOnLoopback(QObject* parent) {
    auto* server = new QTcpServer(parent);
    // Port 0 lets the system pick a free port, which url() and port() read back.
    if (!server->listen(QHostAddress::LocalHost, 0))
        throw std::runtime_error("the test server cannot listen on 127.0.0.1");
    return server;
}

QByteArray StatusHead(int status, const QByteArray& reason, qsizetype length,
                      const QByteArray& extra = {}) {
    // Content-Length is the full body size even when answer() sends only cut bytes, so a client
    // sees a short body: for a 1000-byte body with cut 300 the head says 1000 and only 300 arrive.
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason +
           "\r\nContent-Length: " + QByteArray::number(length) + "\r\n" + extra +
           "Connection: close\r\n\r\n";
}

} // namespace

void OnRequestHead(QTcpSocket* socket, std::function<void(const QByteArray& head)> callback) {
    // Buffer and flag sit in shared pointers so that their state survives across readyRead calls
    // of the copied lambda; once done is set, later bytes are never read.
    auto buffer = std::make_shared<QByteArray>();
    auto done = std::make_shared<bool>(false);
    QObject::connect(socket, &QTcpSocket::readyRead, socket, [=] {
        if (*done)
            return;
        *buffer += socket->readAll();
        const qsizetype end = buffer->indexOf("\r\n\r\n");
        if (end < 0)
            return;
        *done = true;
        callback(buffer->left(end + 4));
    });
}

TestHttpServer::Request ParseRequestHead(const QByteArray& head) {
    TestHttpServer::Request request;
    const QList<QByteArray> lines = head.split('\n');
    // "GET /a HTTP/1.1" gives method GET and target /a; trimming drops the \r that splitting on \n
    // leaves behind.
    const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
    request.method = first.value(0);
    request.target = first.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        // Lines without a colon, or starting with one, are skipped; a repeated header keeps its
        // last value because insert replaces.
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                   lines[i].mid(colon + 1).trimmed());
    }
    return request;
}

TestHttpServer::TestHttpServer()
    : m_server(ListenOnLoopback(this)) {
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* socket = m_server->nextPendingConnection()) {
            socket->setParent(this);
            OnRequestHead(socket, [this, socket](const QByteArray& head) {
                const Request request = ParseRequestHead(head);
                m_requests << request;
                answer(socket, request);
            });
        }
    });
}

TestHttpServer::~TestHttpServer() = default;

QString TestHttpServer::url(const QString& path) const {
    return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server->serverPort()).arg(path);
}

void TestHttpServer::serve(const QString& path, Response response) {
    m_routes.insert(path, std::move(response));
}

QList<TestHttpServer::Request> TestHttpServer::requestsFor(const QString& path) const {
    QList<Request> result;
    for (const Request& request : m_requests) {
        if (request.target == path.toUtf8())
            result << request;
    }
    return result;
}

void TestHttpServer::answer(QTcpSocket* socket, const Request& request) {
    // Routes match the raw target exactly, so a query string must be part of the path given to
    // serve.
    const auto route = m_routes.constFind(QString::fromUtf8(request.target));
    if (route == m_routes.constEnd()) {
        const QByteArray body = "not here";
        socket->write(StatusHead(404, "Not Found", body.size()) + body);
        socket->disconnectFromHost();
        return;
    }
    using Behaviour = Response::Behaviour;
    const Response& response = *route;
    // Hang writes nothing and leaves the socket open until the server, its parent, is destroyed.
    if (response.behaviour == Behaviour::Hang)
        return;
    socket->write(StatusHead(response.status, response.reason, response.body.size()));
    if (response.behaviour == Behaviour::Complete) {
        socket->write(response.body);
        socket->disconnectFromHost();
        return;
    }
    // StallAfter and CloseAfter both send cut bytes; only CloseAfter then disconnects.
    socket->write(response.body.left(response.cut));
    if (response.behaviour == Behaviour::CloseAfter)
        socket->disconnectFromHost();
}

TestHttpProxy::TestHttpProxy(const QByteArray& user, const QByteArray& password)
    : m_server(ListenOnLoopback(this))
    , m_expectedAuthorization("Basic " + (user + ':' + password).toBase64()) {
    connect(m_server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* client = m_server->nextPendingConnection()) {
            client->setParent(this);
            OnRequestHead(client, [this, client](const QByteArray& head) { handle(client, head); });
        }
    });
}

TestHttpProxy::~TestHttpProxy() = default;

quint16 TestHttpProxy::port() const {
    return m_server->serverPort();
}

void TestHttpProxy::handle(QTcpSocket* client, const QByteArray& head) {
    const TestHttpServer::Request request = ParseRequestHead(head);
    // A missing header reads as empty and is refused like a wrong one.
    if (request.headers.value("proxy-authorization") != m_expectedAuthorization) {
        ++m_refused;
        client->write(StatusHead(407, "Proxy Authentication Required", 0,
                                 "Proxy-Authenticate: Basic realm=\"quorra-tests\"\r\n"));
        client->disconnectFromHost();
        return;
    }
    ++m_forwarded;
    const QUrl target(QString::fromUtf8(request.target));
    QByteArray forward =
        request.method + ' ' + target.path(QUrl::FullyEncoded).toUtf8() + " HTTP/1.1\r\n";
    for (auto header = request.headers.cbegin(); header != request.headers.cend(); ++header) {
        if (!header.key().startsWith("proxy-") && header.key() != "connection")
            forward += header.key() + ": " + header.value() + "\r\n";
    }
    forward += "Connection: close\r\n\r\n";

    // The origin socket is a child of the client, so it is deleted with it; its bytes are relayed
    // unparsed, and when it closes, the client is closed too.
    auto* origin = new QTcpSocket(client);
    connect(origin, &QTcpSocket::connected, origin, [origin, forward] { origin->write(forward); });
    connect(origin, &QTcpSocket::readyRead, client,
            [origin, client] { client->write(origin->readAll()); });
    connect(origin, &QTcpSocket::disconnected, client, [client] { client->disconnectFromHost(); });
    // Port 80 is used when the URL names no port.
    origin->connectToHost(target.host(), static_cast<quint16>(target.port(80)));
}

} // namespace quorra::test
