#pragma once

#include <QString>

namespace quorra {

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
    // Throws Error when the store refuses.
    void write(const QString& key, const QString& secret) const;
    // Forgetting a secret that is not there is no failure. Throws Error when the store refuses.
    void remove(const QString& key) const;

private:
    QString m_service;
};

} // namespace quorra
