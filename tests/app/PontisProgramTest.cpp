// pontis as its user meets it: the real program in a folder of its own, started by the
// calculator's hand-over, against a download server on 127.0.0.1.
#include "core/update/ProgramFiles.h"
#include "core/update/UpdaterFixture.h"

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

TEST_F(PontisProgramTest, InstallsTheSignedCalculatorAndStartsIt) {
    EXPECT_EQ(runPontis(), 0);
    EXPECT_EQ(files.content(CalculatorExecutableName()), files.newCalculator);
    ASSERT_EQ(previousExecutables().size(), 1);
    EXPECT_EQ(files.content(previousExecutables().first()), files.oldCalculator);
    EXPECT_EQ(files.waitForStartedVersion(), QByteArray("nova"));
    EXPECT_TRUE(files.content(QStringLiteral("log.txt"))
                    .contains("Atualização dos Arquivos efetuada com sucesso..."));
}

TEST_F(PontisProgramTest, RefusesATamperedCalculatorAndStartsTheOldOne) {
    files.publish(test::UpdaterFixture::calculator("adulterada"), files.newCalculator);
    EXPECT_EQ(runPontis(), 0);
    EXPECT_EQ(files.content(CalculatorExecutableName()), files.oldCalculator);
    EXPECT_TRUE(previousExecutables().isEmpty());
    EXPECT_EQ(files.waitForStartedVersion(), QByteArray("antiga"));
    EXPECT_TRUE(files.content(QStringLiteral("log.txt")).contains("não confere"));
}

} // namespace
} // namespace quorra
