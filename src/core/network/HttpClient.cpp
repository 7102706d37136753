#include "core/network/HttpClient.h"

#include "base/Error.h"
#include "base/FileErrorText.h"

#include <QEventLoop>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QSaveFile>

namespace quorra {

namespace {

QString ClientFailureText(QNetworkReply::NetworkError error, const QString& clientText) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("o servidor recusou a conexão");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("o servidor encerrou a conexão");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("servidor não encontrado");
    case QNetworkReply::ProxyConnectionRefusedError:
        return QStringLiteral("o servidor proxy recusou a conexão");
    case QNetworkReply::ProxyConnectionClosedError:
        return QStringLiteral("o servidor proxy encerrou a conexão");
    case QNetworkReply::ProxyNotFoundError:
        return QStringLiteral("servidor proxy não encontrado");
    case QNetworkReply::ProxyAuthenticationRequiredError:
        return QStringLiteral("o servidor proxy recusou o usuário e a senha");
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::TimeoutError:
        return QStringLiteral("o servidor não respondeu");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("não foi possível estabelecer a conexão segura");
    case QNetworkReply::ProtocolUnknownError:
    case QNetworkReply::ProtocolInvalidOperationError:
        return QStringLiteral("endereço inválido");
    default:
        return clientText;
    }
}

QNetworkRequest RequestFor(const QUrl& url, int timeoutSeconds) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader,
                      QByteArrayLiteral("Mozilla/3.0 (compatible)"));
    request.setRawHeader(
        "Accept", QByteArrayLiteral("image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*"));
    request.setRawHeader("Pragma", QByteArrayLiteral("no-cache"));
    // The files arrive as published: no compression, so their length is the announced one.
    request.setRawHeader("Accept-Encoding", QByteArrayLiteral("identity"));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setTransferTimeout(timeoutSeconds * 1000);
    return request;
}

[[noreturn]] void CannotWrite(const QSaveFile& file) {
    throw Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                    .arg(file.fileName(), FileErrorText(file)));
}

int StatusOf(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

QString TransferResult::failureText() const {
    switch (outcome) {
    case Outcome::Completed:
        return {};
    case Outcome::HttpFailure:
        if (statusCode == 407) {
            return QStringLiteral("Falha : %1 %2\nO servidor proxy recusou o usuário e a senha.")
                .arg(statusCode)
                .arg(reason);
        }
        return QStringLiteral("Falha : %1 %2").arg(statusCode).arg(reason);
    case Outcome::Aborted:
        return QStringLiteral("Falha : transferência abortada pelo usuário");
    case Outcome::Incomplete:
    case Outcome::TimedOut:
    case Outcome::ConnectionFailure:
    case Outcome::TooLarge:
        return QStringLiteral("Falha : ") + reason;
    }
    return {};
}

HttpClient::HttpClient(int timeoutSeconds)
    : m_timeoutSeconds(timeoutSeconds) {
    m_manager.setProxy(QNetworkProxy::NoProxy);
}

void HttpClient::abort() {
    if (!m_reply)
        return;
    m_abortRequested = true;
    m_reply->abort();
}

TransferResult HttpClient::download(const QUrl& url, const QString& path, qint64 maxBytes,
                                    const Progress& progress) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        CannotWrite(file);
    }
    m_abortRequested = false;
    QNetworkReply* reply = m_manager.get(RequestFor(url, m_timeoutSeconds));
    m_reply = reply;
    bool writeFailed = false;
    bool tooLarge = false;
    qint64 received = 0;
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [&] {
        bool announced = false;
        const qint64 length =
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
        if (announced && length > maxBytes && StatusOf(*reply) < 400) {
            tooLarge = true;
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        const QByteArray chunk = reply->readAll();
        if (StatusOf(*reply) >= 400 || tooLarge)
            return; // the body of an error page is not the file
        if (received + chunk.size() > maxBytes) {
            tooLarge = true;
            reply->abort();
            return;
        }
        received += chunk.size();
        if (file.write(chunk) != chunk.size()) {
            writeFailed = true;
            reply->abort();
            return;
        }
        // Reported here rather than through downloadProgress, which Qt holds back between
        // closely spaced chunks.
        if (progress) {
            bool announced = false;
            const qint64 total =
                reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
            progress(received, announced ? total : -1);
        }
    });
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    if (!reply->isFinished())
        loop.exec();
    m_reply = nullptr;
    reply->deleteLater();

    if (writeFailed) {
        CannotWrite(file);
    }
    TransferResult result;
    result.bytes = received;
    result.statusCode = StatusOf(*reply);
    const QNetworkReply::NetworkError error = reply->error();
    if (tooLarge) {
        result.outcome = TransferResult::Outcome::TooLarge;
        result.reason = QStringLiteral("o arquivo passa de %1 bytes, o máximo que se aceita "
                                       "para ele; nada foi gravado")
                            .arg(maxBytes);
    } else if (m_abortRequested) {
        result.outcome = TransferResult::Outcome::Aborted;
    } else if (error == QNetworkReply::OperationCanceledError) {
        result.outcome = TransferResult::Outcome::TimedOut;
        result.reason =
            QStringLiteral("o servidor não respondeu em %1 segundos").arg(m_timeoutSeconds);
    } else if (result.statusCode >= 400) {
        result.outcome = TransferResult::Outcome::HttpFailure;
        result.reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    } else if (error != QNetworkReply::NoError &&
               (result.statusCode < 200 || result.statusCode >= 300)) {
        result.outcome = TransferResult::Outcome::ConnectionFailure;
        result.reason = ClientFailureText(error, reply->errorString());
    } else {
        // The server answered: a body shorter than announced, or cut by a failure, is no file.
        bool announced = false;
        const qint64 length =
            reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&announced);
        if (error != QNetworkReply::NoError || (announced && length != received)) {
            result.outcome = TransferResult::Outcome::Incomplete;
            result.reason = announced
                                ? QStringLiteral("o arquivo chegou incompleto (%1 de %2 bytes)")
                                      .arg(received)
                                      .arg(length)
                                : QStringLiteral("o arquivo chegou incompleto (%1)")
                                      .arg(ClientFailureText(error, reply->errorString()));
        }
    }
    if (result.completed() && !file.commit()) {
        CannotWrite(file);
    }
    return result;
}

} // namespace quorra
