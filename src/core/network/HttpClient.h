#pragma once

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <functional>

class QNetworkReply;

namespace quorra {

// How a transfer ended.
struct TransferResult {
    enum class Outcome {
        Completed,
        HttpFailure,       // the server (or the proxy) answered with a status of 400 or above
        Aborted,           // abort() during the transfer
        Incomplete,        // the body ended before the announced length
        TimedOut,          // no data for the client's timeout
        ConnectionFailure, // no answer in HTTP: refused, unknown host, bad address...
        TooLarge,          // the body went beyond the largest size the caller accepts
    };
    Outcome outcome = Outcome::Completed;
    int statusCode = 0;
    QString reason; // the server's reason phrase, or what went wrong outside HTTP
    qint64 bytes = 0;

    bool completed() const { return outcome == Outcome::Completed; }
    // A failure inside the protocol: the server's status, an abort or a short body.
    bool httpFailure() const {
        return outcome == Outcome::HttpFailure || outcome == Outcome::Aborted ||
               outcome == Outcome::Incomplete;
    }
    // "Falha : 404 Not Found"; failures outside HTTP described in Portuguese.
    QString failureText() const;
};

// GET over HTTP(S) with the fixed headers of the download server's clients: user agent
// "Mozilla/3.0 (compatible)", the old browser accept list and "Pragma: no-cache". A transfer is
// synchronous for its caller but runs the event loop meanwhile, so that the window stays live and
// abort() can be pressed; a transfer that receives nothing for the timeout gives up.
class HttpClient {
public:
    using Progress = std::function<void(qint64 received, qint64 total)>;

    static constexpr int kDefaultTimeoutSeconds = 30;

    explicit HttpClient(int timeoutSeconds = kDefaultTimeoutSeconds);
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void setProxy(const QNetworkProxy& proxy) { m_manager.setProxy(proxy); }
    QNetworkProxy proxy() const { return m_manager.proxy(); }

    // Receives url into path, at most maxBytes of it: a larger body (announced or received) is
    // cut off and reported TooLarge. The body goes to a temporary file beside path, which
    // replaces path only when the transfer completed; otherwise path stays as it was. Throws
    // Error when the file cannot be written.
    TransferResult download(const QUrl& url, const QString& path, qint64 maxBytes,
                            const Progress& progress = {});

    bool transferring() const { return !m_reply.isNull(); }
    // Ends the transfer in progress, which then reports Aborted. No effect when idle.
    void abort();

private:
    QNetworkAccessManager m_manager;
    QPointer<QNetworkReply> m_reply;
    bool m_abortRequested = false;
    int m_timeoutSeconds;
};

} // namespace quorra
