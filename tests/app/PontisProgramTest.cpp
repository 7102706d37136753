// pontis as its user meets it: the real program in a folder of its own, started by the
// calculator's hand-over, against a download server on 127.0.0.1.
#include "core/settings/ProgramSettings.h"
#include "core/update/ProgramFiles.h"
#include "core/update/UpdaterFixture.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <gtest/gtest.h>

namespace quorra {
namespace {

class PontisProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        const QString installed = files.path(UpdaterExecutableName());
        ASSERT_TRUE(QFile::copy(QStringLiteral(PONTIS_EXECUTABLE), installed));
        ASSERT_TRUE(MakeExecutable(installed));
    }

    // Runs pontis until it ends, serving its downloads meanwhile; its exit code, or -1 when it
    // did not end in time.
    int runPontis() {
        QProcess pontis;
        pontis.setProgram(files.path(UpdaterExecutableName()));
        pontis.setWorkingDirectory(QDir::tempPath());
        QEventLoop loop;
        QObject::connect(&pontis, &QProcess::finished, &loop, &QEventLoop::quit);
        QObject::connect(&pontis, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
        QTimer::singleShot(60000, &loop, &QEventLoop::quit);
        pontis.start();
        loop.exec();
        if (pontis.state() != QProcess::NotRunning) {
            pontis.kill();
            pontis.waitForFinished();
            return -1;
        }
        return pontis.exitStatus() == QProcess::NormalExit ? pontis.exitCode() : -1;
    }

    QStringList previousExecutables() const {
        return QDir(files.folder())
            .entryList({QStringLiteral("quorra????????????") + ExecutableSuffix()}, QDir::Files);
    }

    test::UpdaterFixture files;
};

// The installation itself is tested with a key handed to the update (self_update_tests): the
// program trusts only the key it was built with, and a test build has none. A key planted in the
// user's settings is not taken for it: nothing is installed and the old calculator starts.
TEST_F(PontisProgramTest, AKeyInTheSettingsIsNotThePublishers) {
    if (!BuiltInReleasePublicKey().isEmpty())
        GTEST_SKIP() << "built with a publisher's key";
    test::WriteRawSetting(QStringLiteral("Configuracoes FTP/ChavePublica"),
                          QString::fromLatin1(files.keys.publicKey));
    EXPECT_EQ(runPontis(), 0);
    EXPECT_EQ(files.content(CalculatorExecutableName()), files.oldCalculator);
    EXPECT_TRUE(previousExecutables().isEmpty());
    EXPECT_EQ(files.waitForStartedVersion(), QByteArray("antiga"));
    EXPECT_TRUE(files.content(QStringLiteral("log.txt"))
                    .contains("construído sem a chave pública do publicador"));
}

} // namespace
} // namespace quorra
