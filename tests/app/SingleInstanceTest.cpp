// One calculator per user desktop: a second start reaches the first through its local socket.
#include "app/SingleInstance.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace quorra::test {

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
};

} // namespace quorra::test

QTEST_GUILESS_MAIN(quorra::test::SingleInstanceTest)
#include "SingleInstanceTest.moc"
