#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QObject>
#include <QString>

class QTcpServer;
class QTcpSocket;

namespace quorra::test {

// A small HTTP/1.1 server on 127.0.0.1 for the download tests. It runs in the test's own thread:
// it answers while the code under test runs the event loop. Unknown paths get 404.
class TestHttpServer : public QObject {
public:
    struct Response {
        enum class Behaviour {
            Complete,   // the whole body, then the connection closes
            StallAfter, // the headers and `cut` bytes of the body, then nothing more
            CloseAfter, // the headers and `cut` bytes of the body, then the connection closes
            Hang,       // no answer at all
        };
        int status = 200;
        QByteArray reason = "OK";
        QByteArray body;
        Behaviour behaviour = Behaviour::Complete;
        qsizetype cut = 0;
    };

    struct Request {
        QByteArray method;
        QByteArray target;
        QHash<QByteArray, QByteArray> headers; // names in lower case
    };

    TestHttpServer();
    ~TestHttpServer() override;

    // "http://127.0.0.1:<port>" followed by path.
    QString url(const QString& path) const;

    void serve(const QString& path, const QByteArray& body) {
        serve(path, Response{200, "OK", body});
    }
    void serve(const QString& path, Response response);
    void remove(const QString& path) { m_routes.remove(path); }

    const QList<Request>& requests() const { return m_requests; }
    // The requests whose target is path.
    QList<Request> requestsFor(const QString& path) const;

private:
    void answer(QTcpSocket* socket, const Request& request);

    QTcpServer* m_server;
    QHash<QString, Response> m_routes;
    QList<Request> m_requests;
};

// An HTTP proxy on 127.0.0.1 that asks for Basic credentials and forwards plain HTTP requests
// to their origin.
class TestHttpProxy : public QObject {
public:
    TestHttpProxy(const QByteArray& user, const QByteArray& password);
    ~TestHttpProxy() override;

    quint16 port() const;
    int forwarded() const { return m_forwarded; }
    int refused() const { return m_refused; }

private:
    void handle(QTcpSocket* client, const QByteArray& head);

    QTcpServer* m_server;
    QByteArray m_expectedAuthorization;
    int m_forwarded = 0;
    int m_refused = 0;
};

// Reads one request head ("...\r\n\r\n") from a socket as it arrives and calls back once.
void OnRequestHead(QTcpSocket* socket, std::function<void(const QByteArray& head)> callback);

// The request line and headers of a head.
TestHttpServer::Request ParseRequestHead(const QByteArray& head);

} // namespace quorra::test
