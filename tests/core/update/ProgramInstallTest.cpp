// The install's own paths, step by step; tests/e2e/KillTest.cpp kills it at every step.
#include "core/update/ProgramInstall.h"

#include "core/update/ProgramFiles.h"
#include "core/update/ReleaseManifest.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorra {
namespace {

class ProgramInstallTest : public ::testing::Test {
protected:
    void SetUp() override {
        write(install.calculatorPath(), "antiga");
        write(install.downloadPath(), "nova");
    }

    static void write(const QString& path, const QByteArray& content) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    static QByteArray content(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(nenhum)");
    }
    QStringList leftOver() const {
        QStringList names;
        for (const QString& path :
             {install.downloadPath(), install.previousPath(), install.markerPath()}) {
            if (QFile::exists(path))
                names << path;
        }
        return names;
    }

    QTemporaryDir folder;
    ProgramInstall install{folder.path() + u'/'};
    const ProgramVersion version{2, 0, 0, 1};
};

TEST_F(ProgramInstallTest, TheNewCalculatorConfirmsItsStartAndTheVersionIsRecorded) {
    ASSERT_EQ(install.install(version), QString());
    EXPECT_EQ(content(install.calculatorPath()), "nova");
    EXPECT_EQ(content(install.previousPath()), "antiga");
    EXPECT_EQ(content(install.markerPath()), "versao 2.0.0.1\n");
    EXPECT_FALSE(QFile::exists(install.downloadPath()));

    EXPECT_TRUE(install.confirmStart());
    EXPECT_EQ(content(install.calculatorPath()), "nova");
    EXPECT_TRUE(leftOver().isEmpty());
    EXPECT_EQ(VersionText(install.installedVersion({1, 0, 0, 1})), QStringLiteral("2.0.0.1"));
    EXPECT_EQ(VersionText(install.installedVersion({3, 0, 0, 0})), QStringLiteral("3.0.0.0"));
    // Nothing is pending any more: later starts confirm nothing and pontis recovers nothing.
    EXPECT_FALSE(install.confirmStart());
    EXPECT_EQ(install.recover(), QString());
    EXPECT_EQ(content(install.calculatorPath()), "nova");
}

TEST_F(ProgramInstallTest, AnInstallNeverConfirmedIsUndoneAtTheNextStartOfPontis) {
    ASSERT_EQ(install.install(version), QString());
    EXPECT_EQ(install.recover(),
              QStringLiteral("A instalação da versão 2.0.0.1 não foi concluída (o novo programa "
                             "não confirmou o seu início); a versão anterior foi restaurada."));
    EXPECT_EQ(content(install.calculatorPath()), "antiga");
    EXPECT_TRUE(leftOver().isEmpty());
    EXPECT_EQ(VersionText(install.installedVersion({1, 0, 0, 1})), QStringLiteral("1.0.0.1"));
}

TEST_F(ProgramInstallTest, TheOldCalculatorStartedBeforeAnythingMovedConfirmsNothing) {
    // Stopped after the marker, with the download still waiting beside the old calculator.
    write(install.markerPath(), "versao 2.0.0.1\n");
    EXPECT_FALSE(install.confirmStart());
    EXPECT_EQ(install.recover(),
              QStringLiteral("A instalação da versão 2.0.0.1 foi interrompida antes de mudar o "
                             "programa; a versão instalada foi mantida."));
    EXPECT_EQ(content(install.calculatorPath()), "antiga");
    EXPECT_TRUE(leftOver().isEmpty());
}

TEST_F(ProgramInstallTest, AMissingCalculatorIsTakenFromTheSpareCopy) {
    QFile::remove(install.calculatorPath());
    QFile::remove(install.downloadPath());
    write(install.previousPath(), "reserva");
    EXPECT_EQ(install.recover(), QStringLiteral("O Quorra não foi encontrado; a cópia anterior "
                                                "(quorra.bkp) foi posta no lugar."));
    EXPECT_EQ(content(install.calculatorPath()), "reserva");
    EXPECT_TRUE(leftOver().isEmpty());

    // A spare copy beside a working calculator is replaced by it at the next install.
    write(install.previousPath(), "reserva antiga");
    write(install.downloadPath(), "nova");
    ASSERT_EQ(install.install(version), QString());
    EXPECT_EQ(content(install.previousPath()), "reserva");
}

TEST_F(ProgramInstallTest, AVersionRecordThatIsNoVersionCountsForNothing) {
    for (const QByteArray& record :
         {QByteArray("versao 9.0.0.0"), QByteArray("9.0.0.0\n"), QByteArray("versao 9.0\n"),
          QByteArray("versao 9.0.0.0\n").repeated(10)}) {
        write(install.versionRecordPath(), record);
        EXPECT_EQ(VersionText(install.installedVersion({1, 0, 0, 1})), QStringLiteral("1.0.0.1"))
            << record.toStdString();
    }
}

} // namespace
} // namespace quorra
