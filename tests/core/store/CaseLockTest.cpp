// Lock files beside open case files: who holds a case, and when a lock is stale.
#include "core/store/CaseLock.h"

#include "base/TextFile.h"
#include "support/QtPrinters.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

const QDateTime kNow(QDate(2026, 12, 16), QTime(10, 0));

class CaseLockTest : public ::testing::Test {
protected:
    QString casePath() const {
        return dir.filePath(QStringLiteral("00123.2020.001.02.00.QRA.XML"));
    }
    void plant(const QString& machine, qint64 process, const QDateTime& since) {
        WriteFileAtomically(CaseLockPath(casePath()),
                            QStringLiteral("usuario=joana\nmaquina=%1\nprocesso=%2\ndesde=%3\n")
                                .arg(machine)
                                .arg(process)
                                .arg(since.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")))
                                .toUtf8());
    }

    QTemporaryDir dir;
};

TEST_F(CaseLockTest, TheOpenCaseIsLockedUntilReleased) {
    EXPECT_EQ(CaseLockPath(casePath()),
              dir.filePath(QStringLiteral(".00123.2020.001.02.00.QRA.XML.lock")));
    {
        std::optional<CaseLock> lock = CaseLock::acquire(casePath(), kNow);
        ASSERT_TRUE(lock);
        const QByteArray text =
            ReadFileWhole(CaseLockPath(casePath()), 4096, QStringLiteral("trava"));
        EXPECT_TRUE(
            text.contains("processo=" + QByteArray::number(QCoreApplication::applicationPid())));
        EXPECT_TRUE(text.contains("desde=2026-12-16T10:00:00"));
        // This process holds it: taking it again is no conflict.
        EXPECT_EQ(CaseLockHolder(casePath(), kNow), std::nullopt);
        std::optional<CaseLock> moved = std::move(lock);
        EXPECT_TRUE(QFile::exists(CaseLockPath(casePath())));
    }
    EXPECT_FALSE(QFile::exists(CaseLockPath(casePath())));
}

TEST_F(CaseLockTest, ALiveLockIsObeyedAndAStaleOneRemoved) {
    const QString here = QSysInfo::machineHostName();
    struct Case {
        const char* what;
        QString machine;
        qint64 process;
        QDateTime since;
        bool held;
    };
    for (const Case& c : {
             Case{"a running process here", here, 1, kNow.addDays(-3), true},
             Case{"a process here that ended", here, 0x7FFFFFF0, kNow, false},
             Case{"another machine, an hour ago", QStringLiteral("outra-maquina"), 4242,
                  kNow.addSecs(-3600), true},
             Case{"another machine, two days ago", QStringLiteral("outra-maquina"), 4242,
                  kNow.addDays(-2), false},
         }) {
        SCOPED_TRACE(c.what);
        plant(c.machine, c.process, c.since);
        const std::optional<CaseLockOwner> holder = CaseLockHolder(casePath(), kNow);
        EXPECT_EQ(holder.has_value(), c.held);
        EXPECT_EQ(QFile::exists(CaseLockPath(casePath())), c.held);
        EXPECT_EQ(CaseLock::acquire(casePath(), kNow).has_value(), !c.held);
        if (holder) {
            EXPECT_EQ(LockOwnerText(*holder),
                      QStringLiteral("aberto por joana em %1 desde %2")
                          .arg(c.machine, c.since.toString(QStringLiteral("dd/MM/yyyy HH:mm"))));
        }
        QFile::remove(CaseLockPath(casePath()));
    }
}

// A lock file that is not one of ours is obeyed for a day from its time; releasing never removes
// a lock another copy took over.
TEST_F(CaseLockTest, ForeignLockFilesAreHandledSafely) {
    WriteFileAtomically(CaseLockPath(casePath()), QByteArray(5000, 'x'));
    EXPECT_TRUE(CaseLockHolder(casePath()).has_value());
    QFile old(CaseLockPath(casePath()));
    ASSERT_TRUE(old.open(QIODevice::Append));
    ASSERT_TRUE(old.setFileTime(QDateTime::currentDateTime().addDays(-2),
                                QFileDevice::FileModificationTime));
    old.close();
    EXPECT_FALSE(CaseLockHolder(casePath()).has_value());
    EXPECT_FALSE(QFile::exists(CaseLockPath(casePath())));

    std::optional<CaseLock> mine = CaseLock::acquire(casePath(), kNow);
    ASSERT_TRUE(mine);
    plant(QStringLiteral("outra-maquina"), 4242, kNow);
    mine.reset();
    EXPECT_TRUE(QFile::exists(CaseLockPath(casePath())));
}

} // namespace
} // namespace quorra::test
