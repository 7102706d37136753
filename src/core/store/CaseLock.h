#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

// Lock files beside open case files, so that two copies of the calculator (two users of one
// shared folder, or two windows of one user) never overwrite each other's work. The lock of
// "X.QRA.XML" is the hidden file ".X.QRA.XML.lock" in the same folder, holding who opened the
// case, on which machine, in which process and since when.
namespace quorra {

struct CaseLockOwner {
    QString user;
    QString machine;
    qint64 process = 0;
    QDateTime since;
};

// A lock left by a process that no longer runs on this machine, or one of another machine older
// than this, is stale: it is removed instead of being obeyed.
inline constexpr qint64 kStaleCaseLockSeconds = 24 * 60 * 60;

QString CaseLockPath(const QString& caseFilePath);

// This process, as a lock names it.
CaseLockOwner CurrentLockOwner(const QDateTime& now = QDateTime::currentDateTime());

// The owner of a live lock of another process on the case file, if any; a stale lock is removed.
std::optional<CaseLockOwner> CaseLockHolder(const QString& caseFilePath,
                                            const QDateTime& now = QDateTime::currentDateTime());

// The lock this process holds on one case file while it is open, removed when released.
class CaseLock {
public:
    // Takes the lock of a case file, replacing a stale one or one of this process. Empty when
    // another live process holds it (CaseLockHolder says who) or the lock file cannot be
    // written (a read-only folder: nothing could be saved there either).
    static std::optional<CaseLock> acquire(const QString& caseFilePath,
                                           const QDateTime& now = QDateTime::currentDateTime());

    CaseLock(CaseLock&& other) noexcept;
    CaseLock& operator=(CaseLock&& other) noexcept;
    CaseLock(const CaseLock&) = delete;
    CaseLock& operator=(const CaseLock&) = delete;
    ~CaseLock();

    const QString& caseFilePath() const { return m_caseFilePath; }

private:
    explicit CaseLock(QString caseFilePath);
    void release();

    QString m_caseFilePath;
};

// "aberto por maria em PC-01 desde 16/12/2026 09:30", for the messages.
QString LockOwnerText(const CaseLockOwner& owner);

} // namespace quorra
