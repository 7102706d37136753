// One calculator per user desktop: a second start reaches the first through its local socket.
#include "app/SingleInstance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace quorra::test {

namespace {

constexpr QFile::Permissions kOthers = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup |
                                       QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;

} // namespace

class SingleInstanceTest : public QObject {
    Q_OBJECT

private slots:
    void aSecondStartBringsTheFirstForward() {
        QTemporaryDir runtime;
        const QString name = runtime.filePath(QStringLiteral("quorra.socket"));
        SingleInstance first(name);
        QVERIFY(first.listen());
        QSignalSpy raised(&first, &SingleInstance::activationRequested);
        SingleInstance second(name);
        QVERIFY(second.notifyRunning());
        QVERIFY(raised.wait());
        QCOMPARE(raised.size(), 1);
    }

    void aSecondStartHandsItsCaseFileOver() {
        QTemporaryDir runtime;
        const QString name = runtime.filePath(QStringLiteral("quorra.socket"));
        SingleInstance first(name);
        QVERIFY(first.listen());
        QSignalSpy raised(&first, &SingleInstance::activationRequested);
        QSignalSpy opened(&first, &SingleInstance::openRequested);
        // A path with spaces, accents and a line break stays one request.
        const QString path = QStringLiteral("/casos/Ação nova\n00123.2005.001.10.00.5.QRA.XML");
        QVERIFY(SingleInstance(name).notifyRunning(path));
        QVERIFY(opened.wait());
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().first().toString(), path);
        QCOMPARE(raised.size(), 1);
    }

    void aStaleSocketDoesNotStopTheStart() {
        QTemporaryDir runtime;
        const QString name = runtime.filePath(QStringLiteral("quorra.socket"));
        {
            // What a copy that ended abnormally leaves: the socket's file, nobody listening.
            QFile stale(name);
            QVERIFY(stale.open(QIODevice::WriteOnly));
        }
        SingleInstance start(name);
        QVERIFY(!start.notifyRunning());
        QVERIFY(start.listen());
        QVERIFY(SingleInstance(name).notifyRunning());
    }

    // Without a session runtime folder the socket goes into a folder of the user's alone in the
    // temporary folder; a folder planted there by someone else, a link or a file is not used.
    void theFallbackFolderIsTheUsersAlone() {
        QTemporaryDir temporary;
        const QString folder = SingleInstance::privateFolder(temporary.path());
        QVERIFY(!folder.isEmpty());
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(QFileInfo(folder).permissions() & kOthers, QFile::Permissions());

        QVERIFY(QFile::setPermissions(folder, QFile::Permissions(0x7777)));
        QCOMPARE(SingleInstance::privateFolder(temporary.path()), folder);
        QCOMPARE(QFileInfo(folder).permissions() & kOthers, QFile::Permissions());

        const QString elsewhere = temporary.filePath(QStringLiteral("outra"));
        for (const bool asLink : {true, false}) {
            QVERIFY(QDir(folder).removeRecursively() || QFile::remove(folder));
            if (asLink) {
                QVERIFY(QDir().mkdir(elsewhere));
                QVERIFY(QFile::link(elsewhere, folder));
            } else {
                QFile file(folder);
                QVERIFY(file.open(QIODevice::WriteOnly));
            }
            QCOMPARE(SingleInstance::privateFolder(temporary.path()), QString());
        }
    }

    // A channel that cannot be opened does not stop the program, and says why.
    void aFailedListenSaysWhy() {
        QTemporaryDir runtime;
        const QString missing = runtime.filePath(QStringLiteral("nenhuma/quorra.socket"));
        SingleInstance instance(missing);
        QVERIFY(!instance.listen());
        QVERIFY2(instance.listenError().contains(QDir::toNativeSeparators(missing)),
                 qPrintable(instance.listenError()));
        SingleInstance nameless{QString()};
        QVERIFY(!nameless.listen());
        QVERIFY(nameless.listenError().contains(QStringLiteral("pasta temporária")));
    }
};

} // namespace quorra::test

QTEST_GUILESS_MAIN(quorra::test::SingleInstanceTest)
#include "SingleInstanceTest.moc"
