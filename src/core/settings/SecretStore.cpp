/*
 * Reads, writes and removes text secrets kept under one service name in the platform's protected
 * store through QtKeychain jobs. Each job runs to completion in a local event loop, so every call
 * returns only after the store answers; reads report found, missing or failed in their result,
 * while writes and removes throw SecretStoreError on refusal.
 */
#include "core/settings/SecretStore.h"

#include <QEventLoop>
#include <qt6keychain/keychain.h>

namespace quorra {

namespace {

void RunToEnd(QKeychain::Job& job) {
    // The job lives on the caller's stack, so it must not delete itself once finished.
    job.setAutoDelete(false);
    QEventLoop loop;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, &QEventLoop::quit);
    job.start();
    loop.exec();
}

[[noreturn]] void Refused(const QKeychain::Job& job) {
    throw SecretStoreError(job.errorString());
}

} // namespace

SecretStoreError::SecretStoreError(QString detail)
    : Error(QStringLiteral("O cofre de senhas do sistema não está disponível ou recusou a "
                           "operação."))
    , m_detail(std::move(detail)) {}

SecretStore::ReadResult SecretStore::read(const QString& key) const {
    QKeychain::ReadPasswordJob job(m_service);
    // No fallback to unprotected storage: without the store, the job fails.
    job.setInsecureFallback(false);
    job.setKey(key);
    RunToEnd(job);
    ReadResult result;
    switch (job.error()) {
    case QKeychain::NoError:
        result.status = ReadResult::Status::Found;
        result.secret = job.textData();
        break;
    // A missing entry is an answer, not a failure: the caller gets Missing with an empty secret.
    case QKeychain::EntryNotFound:
        result.status = ReadResult::Status::Missing;
        break;
    default:
        result.status = ReadResult::Status::Failed;
        result.error = job.errorString();
        break;
    }
    return result;
}

void SecretStore::write(const QString& key, const QString& secret) const {
    QKeychain::WritePasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(key);
    job.setTextData(secret);
    RunToEnd(job);
    if (job.error() != QKeychain::NoError)
        Refused(job);
}

void SecretStore::remove(const QString& key) const {
    QKeychain::DeletePasswordJob job(m_service);
    job.setInsecureFallback(false);
    job.setKey(key);
    RunToEnd(job);
    if (job.error() != QKeychain::NoError && job.error() != QKeychain::EntryNotFound)
        Refused(job);
}

} // namespace quorra
