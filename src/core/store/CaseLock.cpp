#include "core/store/CaseLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryFile>

#ifndef Q_OS_WIN
#include <cerrno>
#include <signal.h>
#endif

namespace quorra {

namespace {

// A lock holds four short lines; anything longer is no lock of ours.
constexpr qint64 kMaxLockBytes = 4096;
const QString kTimeFormat = QStringLiteral("yyyy-MM-ddTHH:mm:ss");

QString UserName() {
    QString name = qEnvironmentVariable("USER");
    if (name.isEmpty())
        name = qEnvironmentVariable("USERNAME");
    return name.isEmpty() ? QStringLiteral("(desconhecido)") : name;
}

QByteArray LockText(const CaseLockOwner& owner) {
    return QStringLiteral("usuario=%1\nmaquina=%2\nprocesso=%3\ndesde=%4\n")
        .arg(owner.user, owner.machine, QString::number(owner.process),
             owner.since.toString(kTimeFormat))
        .toUtf8();
}

// The owner a lock file names; empty when it is not a lock of ours.
std::optional<CaseLockOwner> ReadLock(const QString& lockPath) {
    QFile file(lockPath);
    if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxLockBytes)
        return std::nullopt;
    CaseLockOwner owner;
    for (const QByteArray& line : file.read(kMaxLockBytes).split('\n')) {
        const qsizetype equals = line.indexOf('=');
        if (equals < 0)
            continue;
        const QByteArray key = line.left(equals);
        const QString value = QString::fromUtf8(line.mid(equals + 1)).trimmed();
        if (key == "usuario")
            owner.user = value;
        else if (key == "maquina")
            owner.machine = value;
        else if (key == "processo")
            owner.process = value.toLongLong();
        else if (key == "desde")
            owner.since = QDateTime::fromString(value, kTimeFormat);
    }
    if (owner.machine.isEmpty() || owner.process <= 0 || !owner.since.isValid())
        return std::nullopt;
    return owner;
}

bool IsStale(const CaseLockOwner& owner, const QDateTime& now) {
#ifndef Q_OS_WIN
    // A process of this machine is asked whether it still runs.
    if (owner.machine == QSysInfo::machineHostName())
        return ::kill(static_cast<pid_t>(owner.process), 0) != 0 && errno != EPERM;
#endif
    return owner.since.secsTo(now) > kStaleCaseLockSeconds;
}

bool IsThisProcess(const CaseLockOwner& owner) {
    return owner.machine == QSysInfo::machineHostName() &&
           owner.process == QCoreApplication::applicationPid();
}

} // namespace

QString CaseLockPath(const QString& caseFilePath) {
    const QFileInfo file(caseFilePath);
    return file.absoluteDir().filePath(QLatin1Char('.') + file.fileName() +
                                       QStringLiteral(".lock"));
}

CaseLockOwner CurrentLockOwner(const QDateTime& now) {
    return {UserName(), QSysInfo::machineHostName(), QCoreApplication::applicationPid(), now};
}

std::optional<CaseLockOwner> CaseLockHolder(const QString& caseFilePath, const QDateTime& now) {
    const QString lockPath = CaseLockPath(caseFilePath);
    if (!QFileInfo::exists(lockPath))
        return std::nullopt;
    std::optional<CaseLockOwner> owner = ReadLock(lockPath);
    // A file that is no lock of ours is obeyed for a day from its time, like a lock; an empty
    // one holds nobody.
    if (!owner) {
        const QFileInfo file(lockPath);
        if (file.size() > 0 && file.lastModified().secsTo(now) <= kStaleCaseLockSeconds)
            return CaseLockOwner{QStringLiteral("(desconhecido)"), QStringLiteral("(desconhecida)"),
                                 0, file.lastModified()};
        QFile::remove(lockPath);
        return std::nullopt;
    }
    if (IsThisProcess(*owner))
        return std::nullopt;
    if (IsStale(*owner, now)) {
        QFile::remove(lockPath);
        return std::nullopt;
    }
    return owner;
}

std::optional<CaseLock> CaseLock::acquire(const QString& caseFilePath, const QDateTime& now) {
    if (CaseLockHolder(caseFilePath, now))
        return std::nullopt;
    const QString lockPath = CaseLockPath(caseFilePath);
    QFile::remove(lockPath); // this process's own, or nothing
    // Written whole under another name and renamed into place, which fails when the lock is
    // there already: a copy killed while writing leaves no half lock, and of two copies taking
    // the lock at the same moment one fails.
    QTemporaryFile written(lockPath + QStringLiteral(".XXXXXX"));
    if (!written.open() || written.write(LockText(CurrentLockOwner(now))) < 0 || !written.flush())
        return std::nullopt;
    written.close();
    if (!QFile::rename(written.fileName(), lockPath))
        return std::nullopt;
    written.setAutoRemove(false);
    return CaseLock(caseFilePath);
}

CaseLock::CaseLock(QString caseFilePath)
    : m_caseFilePath(std::move(caseFilePath)) {}

CaseLock::CaseLock(CaseLock&& other) noexcept
    : m_caseFilePath(std::exchange(other.m_caseFilePath, QString())) {}

CaseLock& CaseLock::operator=(CaseLock&& other) noexcept {
    if (this != &other) {
        release();
        m_caseFilePath = std::exchange(other.m_caseFilePath, QString());
    }
    return *this;
}

CaseLock::~CaseLock() {
    release();
}

void CaseLock::release() {
    if (m_caseFilePath.isEmpty())
        return;
    // Only our own lock goes: a stale one of ours may have been taken over meanwhile.
    const QString lockPath = CaseLockPath(m_caseFilePath);
    const std::optional<CaseLockOwner> owner = ReadLock(lockPath);
    if (owner && IsThisProcess(*owner))
        QFile::remove(lockPath);
    m_caseFilePath.clear();
}

QString LockOwnerText(const CaseLockOwner& owner) {
    return QStringLiteral("aberto por %1 em %2 desde %3")
        .arg(owner.user, owner.machine, owner.since.toString(QStringLiteral("dd/MM/yyyy HH:mm")));
}

} // namespace quorra
