#pragma once

#include "base/Error.h"

#include <QString>

namespace quorra {

// The protected store could not be reached or refused: the message is the program's own, the
// detail the store's text (often English, from the desktop's services).
class SecretStoreError : public Error {
public:
    explicit SecretStoreError(QString detail);
    const QString& detail() const { return m_detail; }

private:
    QString m_detail;
};

// The platform's protected store for user secrets (the Windows credential store, the Secret
// Service elsewhere), reached synchronously: each call waits for the store's answer while the
// event loop keeps running.
class SecretStore {
public:
    explicit SecretStore(QString service)
        : m_service(std::move(service)) {}

    struct ReadResult {
        enum class Status { Found, Missing, Failed };
        Status status = Status::Missing;
        QString secret;
        QString error; // the store's own text when Failed
    };

    ReadResult read(const QString& key) const;
    // Throws SecretStoreError when the store refuses.
    void write(const QString& key, const QString& secret) const;
    // Forgetting a secret that is not there is no failure. Throws SecretStoreError when the store
    // refuses.
    void remove(const QString& key) const;

private:
    QString m_service;
};

} // namespace quorra
