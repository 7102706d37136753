#include "core/update/UpdateCheck.h"

#include "base/Clock.h"
#include "base/UserPrompts.h"
#include "core/network/HttpClient.h"
#include "core/network/ProxySettings.h"
#include "core/reference/ReferenceLookup.h"
#include "core/settings/ProgramSettings.h"
#include "core/update/ProgramFiles.h"
#include "core/update/ProgramVersion.h"
#include "core/update/ReleaseManifest.h"
#include "core/update/ReleaseSignature.h"
#include "core/update/UpdaterFixture.h"
#include "support/FixedClock.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTemporaryDir>
#include <QTimer>
#include <QtEndian>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>

namespace quorra {
namespace {

using test::TestHttpServer;
using Behaviour = TestHttpServer::Response::Behaviour;

// ---- table files as the download server publishes them ----

QByteArray Ints(std::initializer_list<qint32> values) {
    QByteArray bytes;
    for (const qint32 value : values) {
        char raw[4];
        qToLittleEndian(value, raw);
        bytes.append(raw, 4);
    }
    return bytes;
}

QByteArray Reals(std::initializer_list<double> values) {
    QByteArray bytes;
    for (const double value : values) {
        quint64 bits;
        std::memcpy(&bits, &value, sizeof bits);
        char raw[8];
        qToLittleEndian(bits, raw);
        bytes.append(raw, 8);
    }
    return bytes;
}

QByteArray InssRecord(int year, int month, double firstLimit) {
    return Ints({year, month}) + Reals({0, firstLimit, 7.5, 0, 0, 0, 0, 0, 0, 0, 0});
}

QByteArray ValoresRecord(int year, int month, double minimumWage) {
    return Ints({year, month}) + Reals({minimumWage, 0, 0, 0, 0, 0});
}

// The exemption and the first band (table files without a first band are refused).
QByteArray FaixasIrRecord(int year, int month, double exemption) {
    return Ints({year, month}) +
           Reals({exemption, 2826.65, 7.5, 169.44, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
}

QByteArray DiarioRecord(const QDate& date, double index) {
    return Ints({1, 0}) + Reals({static_cast<double>(QDate(1899, 12, 30).daysTo(date)), index});
}

// ---- the main window and the user, as the check sees them ----

class RecordingView : public UpdateView {
public:
    void showStatus(const QString& text) override {
        status = text;
        statuses << text;
    }
    void setProgress(int position) override {
        if (onProgress)
            onProgress(position);
    }
    void setProgressPanelVisible(bool visible) override { panelVisible = visible; }
    void setAbortButtonVisible(bool visible) override { abortVisible = visible; }
    void setToolbarEnabled(bool enabled) override { toolbarEnabled = enabled; }
    void setBusyCursor(bool busy) override { busyCursor = busy; }
    void showTablesCoverage(const QString& text) override { coverage = text; }
    void closeCalculator() override { closed = true; }

    QString status;
    QStringList statuses;
    bool panelVisible = false;
    bool abortVisible = false;
    bool toolbarEnabled = true;
    bool busyCursor = false;
    QString coverage;
    bool closed = false;
    std::function<void(int)> onProgress;
};

class ScriptedUser : public UserPrompts {
public:
    void showInfo(const QString& message) override { messages << message; }
    void showMessage(const QString& message) override { messages << message; }
    bool confirm(const QString& message) override {
        questions << message;
        return answer;
    }
    void showError(const QString& message) override { errors << message; }

    bool answer = true;
    QStringList messages;
    QStringList questions;
    QStringList errors;
};

class RecordingLauncher : public ProcessLauncher {
public:
    bool startDetached(const QString& program, const QString& workingDirectory) override {
        started << program;
        folder = workingDirectory;
        return succeeds;
    }
    QStringList started;
    QString folder;
    bool succeeds = true;
};

const QString kQuestion = QStringLiteral(
    "As tabelas auxiliares estão desatualizadas. \r\nDeseja verificar se existem novos índices ?");

class UpdateCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        test::ClearProgramSettings();
        clock.moment = QDateTime(QDate(2024, 5, 10), QTime(9, 0));
        // The tables reach April 2024.
        program.database().execute(QStringLiteral(
            "INSERT INTO FAIXASINSS (Ano, Mes, Limite1, Percentual1) VALUES (2024, 4, 1412, 7.5)"));
        program.insertMinimumWage(2024, 4, 1412);
        saveSettings([this](RegistrySettings& settings) {
            settings.item(setting::LinkTabelas).setString(server.url(QStringLiteral("/tabelas/")));
            settings.item(setting::LinkExe).setString(server.url(QStringLiteral("/programa/")));
        });
        publishMay();
        publishManifest(OwnVersion());
    }

    // Serves a table file under "/tabelas/" and remembers it for the manifest.
    void serveTable(const QString& name, const QByteArray& body) {
        tables[name] = body;
        server.serve(QStringLiteral("/tabelas/") + name, body);
    }

    // The signed manifest of version, listing the calculator and the table files served so far.
    void publishManifest(const ProgramVersion& version) {
        QList<QPair<QString, QByteArray>> files = {{CalculatorExecutableName(), "calculadora"}};
        for (auto table = tables.cbegin(); table != tables.cend(); ++table)
            files << qMakePair(table.key(), table.value());
        signManifest(test::UpdaterFixture::manifestText(version, files));
    }

    void signManifest(const QByteArray& text) {
        server.serve(QStringLiteral("/programa/manifesto.txt"), text);
        server.serve(QStringLiteral("/programa/manifesto.txt.sig"),
                     SignRelease(text, keys.secretKey) + "\n");
    }

    // Every row of the four tables, to compare before and after.
    QString tablesDump() {
        QString dump;
        for (const char* table : {"FAIXASINSS", "VALORES", "FAIXASIR", "DIARIO"}) {
            QSqlQuery query = program.database().execute(
                QStringLiteral("SELECT * FROM %1 ORDER BY 1, 2").arg(QLatin1String(table)));
            while (query.next()) {
                dump += QLatin1String(table);
                for (int i = 0; i < query.record().count(); ++i)
                    dump += u'|' + query.value(i).toString();
                dump += u'\n';
            }
        }
        return dump;
    }

    void saveSettings(const std::function<void(RegistrySettings&)>& change) {
        RegistrySettings stored = CalculatorSettings();
        stored.loadValues();
        change(stored);
        stored.saveValues();
    }

    void publishMay() {
        serveTable(QStringLiteral("FaixasINSS.dat"),
                   InssRecord(2024, 4, 1412) + InssRecord(2024, 5, 1412.5));
        serveTable(QStringLiteral("Valores.dat"), ValoresRecord(2024, 5, 1412));
        serveTable(QStringLiteral("FaixasIR2.dat"), FaixasIrRecord(2024, 5, 2259.2));
        serveTable(QStringLiteral("Diario.dat"),
                   DiarioRecord(QDate(2024, 5, 1), 1.25) + DiarioRecord(QDate(2024, 5, 2), 1.26));
    }

    UpdateCheck& check() {
        if (!m_check) {
            m_check = std::make_unique<UpdateCheck>(UpdateCheck::Environment{
                program.database(), settings, program.folder() + QStringLiteral("TabelasParadox/"),
                program.folder(), view, user, clock, launcher, keys.publicKey, timeoutSeconds});
        }
        return *m_check;
    }

    int rows(const char* table) {
        return program.database()
            .scalar(QStringLiteral("SELECT count(*) FROM ") + QLatin1String(table))
            .toInt();
    }

    void expectWindowRestored() {
        EXPECT_FALSE(view.panelVisible);
        EXPECT_FALSE(view.abortVisible);
        EXPECT_TRUE(view.toolbarEnabled);
        EXPECT_FALSE(view.busyCursor);
        EXPECT_TRUE(view.status.isEmpty());
    }

    test::TestProgram program;
    TestHttpServer server;
    ReleaseKeyPair keys = GenerateReleaseKeys();
    QMap<QString, QByteArray> tables;
    RegistrySettings settings = CalculatorSettings();
    RecordingView view;
    ScriptedUser user;
    test::FixedClock clock;
    RecordingLauncher launcher;
    int timeoutSeconds = HttpClient::kDefaultTimeoutSeconds;

private:
    std::unique_ptr<UpdateCheck> m_check;
};

TEST_F(UpdateCheckTest, AsksOnlyFromTheFifthDayOfAMonthWithoutBands) {
    user.answer = false;
    for (const int day : {1, 2, 3, 4, 5, 6, 28}) {
        user.questions.clear();
        clock.moment = QDateTime(QDate(2024, 5, day), QTime(8, 0));
        EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Automatic),
                  UpdateCheck::Result::Finished);
        EXPECT_EQ(user.questions, day >= 5 ? QStringList{kQuestion} : QStringList()) << day;
    }
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(user.messages.isEmpty());
}

TEST_F(UpdateCheckTest, WithTheMonthPresentOnlyTheManualCheckAsksTheVersion) {
    clock.moment = QDateTime(QDate(2024, 4, 20), QTime(8, 0));
    check().runUpdateCheck(UpdateCheck::Mode::Automatic);
    EXPECT_TRUE(server.requests().isEmpty());
    EXPECT_TRUE(user.questions.isEmpty());
    EXPECT_TRUE(user.messages.isEmpty());

    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Manual), UpdateCheck::Result::Finished);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].target, QByteArray("/programa/manifesto.txt"));
    EXPECT_EQ(server.requests()[1].target, QByteArray("/programa/manifesto.txt.sig"));
    EXPECT_EQ(user.messages,
              QStringList{QStringLiteral("Não encontramos nova atualização para o programa.")});
    EXPECT_TRUE(launcher.started.isEmpty());
    expectWindowRestored();
}

TEST_F(UpdateCheckTest, FetchesAndMergesTheFourTablesThenAsksTheVersion) {
    QStringList panelDuringTransfer;
    view.onProgress = [&](int) {
        if (view.panelVisible && view.abortVisible && !view.toolbarEnabled && view.busyCursor)
            panelDuringTransfer << view.status;
    };
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Automatic), UpdateCheck::Result::Finished);

    QStringList targets;
    for (const TestHttpServer::Request& request : server.requests()) {
        targets << QString::fromUtf8(request.target);
        EXPECT_EQ(request.method, QByteArray("GET"));
        EXPECT_EQ(request.headers.value("user-agent"), QByteArray("Mozilla/3.0 (compatible)"));
        EXPECT_EQ(request.headers.value("accept"),
                  QByteArray("image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*"));
        EXPECT_EQ(request.headers.value("pragma"), QByteArray("no-cache"));
    }
    EXPECT_EQ(targets, (QStringList{QStringLiteral("/programa/manifesto.txt"),
                                    QStringLiteral("/programa/manifesto.txt.sig"),
                                    QStringLiteral("/tabelas/FaixasINSS.dat"),
                                    QStringLiteral("/tabelas/Valores.dat"),
                                    QStringLiteral("/tabelas/FaixasIR2.dat"),
                                    QStringLiteral("/tabelas/Diario.dat")}));
    // The checked files are kept as the copies of the data directory; nothing waits.
    const QString data = program.folder() + QStringLiteral("TabelasParadox/");
    EXPECT_EQ(QFileInfo(data + QStringLiteral("Valores.dat")).size(), 56);
    EXPECT_TRUE(QDir(data).entryList({QStringLiteral("*.novo")}).isEmpty());
    EXPECT_TRUE(panelDuringTransfer.contains(QStringLiteral("Transferindo :Valores.dat")));

    const ReferenceLookup lookup(program.database());
    ASSERT_TRUE(lookup.inssBands(2024, 5));
    EXPECT_DOUBLE_EQ(lookup.inssBands(2024, 5)->limits[0], 1412.5);
    EXPECT_EQ(lookup.minimumWage(2024, 5), 1412);
    EXPECT_DOUBLE_EQ(lookup.incomeTaxBands(2024, 5)->exemptionLimit, 2259.2);
    EXPECT_EQ(lookup.dailyIndex(QDate(2024, 5, 2)), 1.26);
    EXPECT_EQ(rows("FAIXASINSS"), 2);

    const QString coverage = QStringLiteral("Tabelas atualizadas até Maio de 2024.");
    EXPECT_EQ(user.messages, QStringList{coverage});
    EXPECT_EQ(view.coverage, coverage);
    EXPECT_TRUE(view.statuses.contains(QStringLiteral("Atualizando : VALORES")));
    EXPECT_TRUE(view.statuses.contains(QStringLiteral("Baixando ") +
                                       server.url(QStringLiteral("/programa/manifesto.txt"))));
    EXPECT_TRUE(view.statuses.contains(QStringLiteral("Não há nova atualização para o programa.")));
    EXPECT_TRUE(launcher.started.isEmpty());
    EXPECT_FALSE(view.closed);
    expectWindowRestored();
}

TEST_F(UpdateCheckTest, ANewerVersionHandsOverToTheUpdaterBesideTheExecutable) {
    publishManifest(test::UpdaterFixture::newerVersion());
    clock.moment = QDateTime(QDate(2024, 4, 20), QTime(8, 0));
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Manual), UpdateCheck::Result::HandedOver);
    EXPECT_EQ(launcher.started, QStringList{program.folder() + UpdaterExecutableName()});
    EXPECT_EQ(launcher.folder, program.folder());
    EXPECT_TRUE(view.closed);
    EXPECT_TRUE(user.messages.isEmpty());
    EXPECT_TRUE(view.statuses.contains(QStringLiteral("Nova atualização encontrada!")));
    expectWindowRestored();

    launcher.started.clear();
    launcher.succeeds = false;
    view.closed = false;
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Manual), UpdateCheck::Result::Failed);
    EXPECT_FALSE(view.closed);
    ASSERT_EQ(user.errors.size(), 1);
    EXPECT_TRUE(user.errors[0].startsWith(
        QStringLiteral("Não foi possível iniciar o programa de atualização")));
}

TEST_F(UpdateCheckTest, TheAutomaticCheckAsksTheVersionOnlyAfterAnAcceptedTableUpdate) {
    publishManifest(test::UpdaterFixture::newerVersion());
    user.answer = false;
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Automatic), UpdateCheck::Result::Finished);
    EXPECT_TRUE(server.requests().isEmpty());

    user.answer = true;
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Automatic),
              UpdateCheck::Result::HandedOver);
    EXPECT_EQ(rows("VALORES"), 2);
}

TEST_F(UpdateCheckTest, TakesTheVersionFromTheSignedManifestOnly) {
    // "calcinfo.txt" is for earlier programs: whatever it says, it is not asked.
    server.serve(QStringLiteral("/programa/calcinfo.txt"), QByteArray("99999999\n"));
    ProgramVersion nextMinor = OwnVersion();
    ++nextMinor.minor;
    nextMinor.build = 0;
    // Part by part: 1.1.0.0 is newer than 1.0.10.0, which the joined digits would not say.
    ProgramVersion tenthRelease = OwnVersion();
    tenthRelease.release += 10;
    const QString older = QStringLiteral("A versão publicada (0.9.9.9) é mais antiga que a "
                                         "instalada (%1); ela não será instalada.")
                              .arg(VersionText(OwnVersion()));
    const QString upToDate = QStringLiteral("Não encontramos nova atualização para o programa.");
    struct Case {
        ProgramVersion version;
        bool newer;
        QString message;
    };
    const std::vector<Case> cases = {
        {test::UpdaterFixture::newerVersion(), true, {}},
        {nextMinor, true, {}},
        {tenthRelease, true, {}},
        {OwnVersion(), false, upToDate},
        {{0, 9, 9, 9}, false, older},
    };
    clock.moment = QDateTime(QDate(2024, 4, 20), QTime(8, 0));
    for (const Case& c : cases) {
        publishManifest(c.version);
        user.messages.clear();
        launcher.started.clear();
        const UpdateCheck::Result result = check().runUpdateCheck(UpdateCheck::Mode::Manual);
        EXPECT_EQ(result, c.newer ? UpdateCheck::Result::HandedOver : UpdateCheck::Result::Finished)
            << VersionText(c.version).toStdString();
        EXPECT_EQ(user.messages, c.message.isEmpty() ? QStringList() : QStringList{c.message});
        EXPECT_EQ(launcher.started.size(), c.newer ? 1 : 0);
    }
    EXPECT_TRUE(server.requestsFor(QStringLiteral("/programa/calcinfo.txt")).isEmpty());

    // A release that publishes no calculator for this platform offers nothing to install.
    signManifest(test::UpdaterFixture::manifestText(test::UpdaterFixture::newerVersion(),
                                                    {{QStringLiteral("Diario.dat"), "x"}}));
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Manual), UpdateCheck::Result::Finished);
}

// Whatever the server or a man in the middle changes is refused before any table is touched:
// the tables stay row for row, the copies of the data directory byte for byte.
TEST_F(UpdateCheckTest, RefusesTablesTheSignedManifestDoesNotCoverAndChangesNothing) {
    const QString data = program.folder() + QStringLiteral("TabelasParadox/");
    const QByteArray oldValores = ValoresRecord(2024, 4, 1412);
    const QByteArray tamperedDiario =
        DiarioRecord(QDate(2024, 5, 1), 1.25) + DiarioRecord(QDate(2024, 5, 2), 9.99);
    const QString badSignature =
        QStringLiteral("A assinatura do manifesto da versão publicada não confere com a do "
                       "publicador; nada foi atualizado.");
    struct Case {
        const char* what;
        std::function<void()> arrange;
        QString error;
    };
    const std::vector<Case> cases = {
        {"a tampered table file",
         [&] { server.serve(QStringLiteral("/tabelas/Diario.dat"), tamperedDiario); },
         QStringLiteral("O conteúdo do arquivo \"Diario.dat\" recebido não confere com o "
                        "manifesto assinado (SHA-256); a tabela DIARIO não foi alterada.")},
        {"a manifest with a wrong hash",
         [&] {
             tables[QStringLiteral("FaixasIR2.dat")] = FaixasIrRecord(2024, 5, 9999);
             publishManifest(OwnVersion());
         },
         QStringLiteral("O conteúdo do arquivo \"FaixasIR2.dat\" recebido não confere com o "
                        "manifesto assinado (SHA-256); a tabela FAIXASIR não foi alterada.")},
        {"a table file shorter than listed",
         [&] {
             server.serve(QStringLiteral("/tabelas/FaixasINSS.dat"), InssRecord(2024, 5, 1412.5));
         },
         QStringLiteral("O arquivo \"FaixasINSS.dat\" recebido tem 96 bytes e o manifesto "
                        "assinado diz 192; a tabela FAIXASINSS não foi alterada.")},
        {"an oversized table file",
         [&] {
             server.serve(QStringLiteral("/tabelas/Valores.dat"),
                          ValoresRecord(2024, 5, 1412) + ValoresRecord(2024, 6, 1412));
         },
         QStringLiteral("Transferência interrompida!\nFalha : o arquivo passa de 56 bytes, o "
                        "máximo que se aceita para ele; nada foi gravado")},
        {"a table file the manifest does not list",
         [&] {
             tables.remove(QStringLiteral("Valores.dat"));
             publishManifest(OwnVersion());
         },
         QStringLiteral("O arquivo \"Valores.dat\" não consta do manifesto assinado da versão "
                        "publicada; a tabela VALORES não foi alterada.")},
        {"an unsigned manifest",
         [&] { server.remove(QStringLiteral("/programa/manifesto.txt.sig")); },
         QStringLiteral("O manifesto da versão publicada não está assinado (Falha : 404 Not "
                        "Found); nada foi atualizado.")},
        {"a manifest signed by another key",
         [&] {
             keys.secretKey = GenerateReleaseKeys().secretKey;
             publishManifest(OwnVersion());
         },
         badSignature},
        {"a manifest changed after signing",
         [&] {
             server.serve(QStringLiteral("/programa/manifesto.txt"),
                          test::UpdaterFixture::manifestText(
                              OwnVersion(), {{QStringLiteral("Diario.dat"), tamperedDiario}}));
         },
         badSignature},
        {"a malformed signed manifest",
         [&] { signManifest("QUORRA-MANIFESTO 1\r\nversao 1.0.0.1\r\n"); },
         QStringLiteral("O manifesto da versão publicada é inválido (linha 1: falta o cabeçalho "
                        "\"QUORRA-MANIFESTO 1\"); nada foi atualizado.")},
    };
    const QString before = tablesDump();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const ReleaseKeyPair publisher = keys;
        tables.clear();
        publishMay();
        publishManifest(OwnVersion());
        {
            QFile copy(data + QStringLiteral("Valores.dat"));
            ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
            copy.write(oldValores);
        }
        c.arrange();
        user.errors.clear();
        EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Automatic),
                  UpdateCheck::Result::Failed);
        EXPECT_EQ(user.errors, QStringList{c.error});
        EXPECT_EQ(tablesDump(), before);
        QFile copy(data + QStringLiteral("Valores.dat"));
        ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
        EXPECT_EQ(copy.readAll(), oldValores);
        EXPECT_TRUE(QDir(data).entryList({QStringLiteral("*.novo")}).isEmpty());
        EXPECT_TRUE(launcher.started.isEmpty());
        expectWindowRestored();
        keys = publisher;
    }
}

TEST(ProgramVersionTest, WritesThePartsOneAfterTheOther) {
    EXPECT_EQ(VersionNumber({1, 0, 5, 3}), 1053);
    EXPECT_LT(VersionNumber({1, 0, 5, 3}), 1054);
    EXPECT_GT(VersionNumber({1, 0, 5, 3}), 999);
    EXPECT_EQ(VersionNumber({2, 10, 0, 12}), 210012);
    EXPECT_EQ(VersionLabelText({1, 0, 5, 3}), QStringLiteral("Versão: 1.0.5.3"));
    EXPECT_EQ(OwnVersionNumber(), VersionNumber(OwnVersion()));
    EXPECT_GT(OwnVersionNumber(), 0);
}

TEST_F(UpdateCheckTest, AMonthNotYetPublishedIsReportedAndNothingElseFetched) {
    serveTable(QStringLiteral("FaixasINSS.dat"), InssRecord(2024, 4, 1412));
    publishManifest(OwnVersion());
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Automatic), UpdateCheck::Result::Finished);
    EXPECT_EQ(user.messages, QStringList{QStringLiteral(
                                 "Ainda não foram disponibilizados os índices para Maio de 2024. "
                                 "Tente novamente mais tarde.")});
    QStringList targets;
    for (const TestHttpServer::Request& request : server.requests())
        targets << QString::fromUtf8(request.target);
    EXPECT_EQ(targets, (QStringList{QStringLiteral("/programa/manifesto.txt"),
                                    QStringLiteral("/programa/manifesto.txt.sig"),
                                    QStringLiteral("/tabelas/FaixasINSS.dat")}));
    EXPECT_EQ(rows("VALORES"), 1);
}

TEST_F(UpdateCheckTest, AServerErrorEndsTheCheckWithItsStatusAndReason) {
    server.remove(QStringLiteral("/tabelas/FaixasINSS.dat"));
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Automatic), UpdateCheck::Result::Failed);
    EXPECT_EQ(user.errors,
              QStringList{QStringLiteral("Transferência interrompida!\nFalha : 404 Not Found")});
    EXPECT_EQ(rows("FAIXASINSS"), 1);
    EXPECT_FALSE(QFile::exists(program.folder() + QStringLiteral("TabelasParadox/FaixasINSS.dat")));
    EXPECT_EQ(server.requests().size(), 3);
    expectWindowRestored();
}

// The tables are updated all together or not at all: an abort keeps every one as it was, so the
// next run asks again.
TEST_F(UpdateCheckTest, AbortingDuringValoresKeepsEveryTableAsItWas) {
    const QString oldCopy = program.folder() + QStringLiteral("TabelasParadox/Valores.dat");
    {
        QFile file(oldCopy);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ValoresRecord(2024, 4, 1412));
    }
    QByteArray valores;
    for (int year = 1940; year <= 2024; ++year) {
        for (int month = 1; month <= 12; ++month)
            valores += ValoresRecord(year, month, 1412);
    }
    tables[QStringLiteral("Valores.dat")] = valores;
    publishManifest(OwnVersion());
    server.serve(QStringLiteral("/tabelas/Valores.dat"),
                 {200, "OK", valores, Behaviour::StallAfter, valores.size() / 2});
    view.onProgress = [&](int position) {
        if (view.status == QStringLiteral("Transferindo :Valores.dat") && position > 0)
            check().abort();
    };

    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Automatic), UpdateCheck::Result::Failed);
    EXPECT_EQ(user.errors,
              QStringList{QStringLiteral("Transferência interrompida!\n"
                                         "Falha : transferência abortada pelo usuário")});
    const ReferenceLookup lookup(program.database());
    EXPECT_FALSE(lookup.inssBands(2024, 5));
    EXPECT_EQ(rows("FAIXASINSS"), 1);
    EXPECT_EQ(rows("VALORES"), 1);
    EXPECT_EQ(rows("DIARIO"), 0);
    EXPECT_EQ(rows("FAIXASIR"), 0);
    QFile file(oldCopy);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), ValoresRecord(2024, 4, 1412));
    EXPECT_TRUE(server.requestsFor(QStringLiteral("/tabelas/Diario.dat")).isEmpty());
    EXPECT_FALSE(check().transferring());
    expectWindowRestored();

    // Nothing is in: the next run of the month asks again.
    user.questions.clear();
    user.answer = false;
    check().runUpdateCheck(UpdateCheck::Mode::Automatic);
    EXPECT_EQ(user.questions, QStringList{kQuestion});
}

TEST_F(UpdateCheckTest, BrokenTableFilesLeaveTheirTablesAsTheyWere) {
    // Listed in the signed manifest, yet no table file: the reader's checks refuse it.
    serveTable(QStringLiteral("Valores.dat"),
               QByteArray("<html><body>Página não encontrada</body></html>").repeated(3));
    publishManifest(OwnVersion());
    const QString before = tablesDump();
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Automatic), UpdateCheck::Result::Failed);
    ASSERT_EQ(user.errors.size(), 1);
    EXPECT_TRUE(user.errors[0].contains(QStringLiteral("Valores.dat")));
    EXPECT_TRUE(user.errors[0].contains(QStringLiteral("a tabela VALORES não foi alterada")));
    EXPECT_EQ(tablesDump(), before);
    expectWindowRestored();
}

TEST_F(UpdateCheckTest, ATruncatedInssFileChangesNothing) {
    // A file shorter than one record is a cut file, refused before the table is touched.
    serveTable(QStringLiteral("FaixasINSS.dat"), InssRecord(2024, 5, 1412.5).left(60));
    publishManifest(OwnVersion());
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Automatic), UpdateCheck::Result::Failed);
    EXPECT_EQ(rows("FAIXASINSS"), 1);
    ASSERT_EQ(user.errors.size(), 1);
    EXPECT_TRUE(user.errors[0].contains(QStringLiteral("FaixasINSS.dat")));
    EXPECT_TRUE(user.errors[0].contains(QStringLiteral("a tabela FAIXASINSS não foi alterada")));

    // A transfer cut before its announced length is no table file at all.
    QByteArray inss = InssRecord(2024, 4, 1412) + InssRecord(2024, 5, 1412.5);
    serveTable(QStringLiteral("FaixasINSS.dat"), inss);
    publishManifest(OwnVersion());
    server.serve(QStringLiteral("/tabelas/FaixasINSS.dat"),
                 {200, "OK", inss, Behaviour::CloseAfter, 96});
    user.errors.clear();
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Automatic), UpdateCheck::Result::Failed);
    ASSERT_EQ(user.errors.size(), 1);
    EXPECT_EQ(user.errors[0], QStringLiteral("Transferência interrompida!\nFalha : o arquivo "
                                             "chegou incompleto (96 de 192 bytes)"));
    EXPECT_EQ(rows("FAIXASINSS"), 1);
}

TEST_F(UpdateCheckTest, AServerThatHangsTimesOutOrIsAborted) {
    server.serve(QStringLiteral("/programa/manifesto.txt"),
                 {200, "OK", "2000", Behaviour::Hang, 0});
    clock.moment = QDateTime(QDate(2024, 4, 20), QTime(8, 0));
    timeoutSeconds = 1;
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Manual), UpdateCheck::Result::Failed);
    EXPECT_EQ(user.errors,
              QStringList{QStringLiteral("Transferência interrompida!\n"
                                         "Falha : o servidor não respondeu em 1 segundos")});

    server.serve(QStringLiteral("/programa/manifesto.txt"),
                 {200, "OK", "2000", Behaviour::StallAfter, 0});
    user.errors.clear();
    QTimer::singleShot(100, [this] { check().abort(); });
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Manual), UpdateCheck::Result::Failed);
    EXPECT_EQ(user.errors,
              QStringList{QStringLiteral("Transferência interrompida!\n"
                                         "Falha : transferência abortada pelo usuário")});
    expectWindowRestored();
}

TEST_F(UpdateCheckTest, AnUnreachableServerIsReportedInPortuguese) {
    quint16 closedPort;
    {
        TestHttpServer gone;
        closedPort = static_cast<quint16>(QUrl(gone.url(QStringLiteral("/"))).port());
    }
    saveSettings([&](RegistrySettings& stored) {
        stored.item(setting::LinkExe)
            .setString(QStringLiteral("http://127.0.0.1:%1/").arg(closedPort));
    });
    clock.moment = QDateTime(QDate(2024, 4, 20), QTime(8, 0));
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Manual), UpdateCheck::Result::Failed);
    EXPECT_EQ(user.errors, QStringList{QStringLiteral("Transferência interrompida!\n"
                                                      "Falha : o servidor recusou a conexão")});
}

class ProxyTest : public UpdateCheckTest {
protected:
    void useProxy(const QString& password, bool authenticate = true) {
        saveSettings([&](RegistrySettings& stored) {
            stored.item(setting::ProxyUsar).setBoolean(true);
            stored.item(setting::ProxyServidor).setString(QStringLiteral("127.0.0.1"));
            stored.item(setting::ProxyPorta).setInteger(proxy.port());
            stored.item(setting::ProxyAutentica).setBoolean(authenticate);
            stored.item(setting::ProxyUsuario).setString(QStringLiteral("perito"));
            stored.item(setting::ProxySenha).setString(password);
        });
        clock.moment = QDateTime(QDate(2024, 4, 20), QTime(8, 0));
    }

    test::TestHttpProxy proxy{"perito", "c0rreta"};
};

TEST_F(ProxyTest, DownloadsThroughTheAuthenticatingProxyOfTheSettings) {
    useProxy(QStringLiteral("c0rreta"));
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Manual), UpdateCheck::Result::Finished);
    EXPECT_TRUE(user.errors.isEmpty()) << user.errors.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(proxy.forwarded(), 2);
    ASSERT_EQ(server.requests().size(), 2);
    EXPECT_EQ(server.requests()[0].headers.value("user-agent"),
              QByteArray("Mozilla/3.0 (compatible)"));
    EXPECT_EQ(server.requests()[0].headers.value("pragma"), QByteArray("no-cache"));
}

TEST_F(ProxyTest, AProxyThatRefusesTheCredentialsGetsAClearMessage) {
    useProxy(QStringLiteral("errada"));
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Manual), UpdateCheck::Result::Failed);
    ASSERT_EQ(user.errors.size(), 1);
    EXPECT_TRUE(user.errors[0].startsWith(QStringLiteral("Transferência interrompida!\nFalha : ")));
    EXPECT_TRUE(user.errors[0].contains(QStringLiteral("proxy recusou o usuário e a senha")))
        << user.errors[0].toStdString();
    EXPECT_EQ(proxy.forwarded(), 0);
    EXPECT_TRUE(server.requests().isEmpty());

    // Without "Usar autenticação" the stored credentials are not sent.
    useProxy(QStringLiteral("c0rreta"), false);
    user.errors.clear();
    EXPECT_EQ(check().runUpdateCheck(UpdateCheck::Mode::Manual), UpdateCheck::Result::Failed);
    EXPECT_EQ(proxy.forwarded(), 0);
}

TEST_F(ProxyTest, ReadsThePortAsANumberOr80) {
    RegistrySettings stored = CalculatorSettings();
    stored.item(setting::ProxyUsar).setBoolean(true);
    stored.item(setting::ProxyServidor).setString(QStringLiteral("proxy.local"));
    const std::vector<std::pair<QString, quint16>> cases = {
        {QStringLiteral("3128"), 3128}, {QStringLiteral(" 8080 "), 8080},
        {QStringLiteral("abc"), 80},    {QString(), 80},
        {QStringLiteral("70000"), 80},  {QStringLiteral("-1"), 80}};
    for (const auto& [text, port] : cases) {
        stored.item(setting::ProxyPorta).setString(text);
        EXPECT_EQ(ProxyOfSettings(stored).port(), port) << text.toStdString();
        EXPECT_EQ(ProxyOfSettings(stored).hostName(), QStringLiteral("proxy.local"));
    }
    stored.item(setting::ProxyUsar).setBoolean(false);
    EXPECT_EQ(ProxyOfSettings(stored).type(), QNetworkProxy::NoProxy);
}

// A download beyond the size its caller accepts is cut off and stores nothing: a hostile or
// broken server cannot fill the disk. A body of exactly that size is taken.
TEST(HttpClientLimit, ABodyBeyondTheLimitIsRefusedAndStoresNothing) {
    test::TestHttpServer server;
    server.serve(QStringLiteral("/grande.dat"), QByteArray(5000, 'x'));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("grande.dat"));
    {
        QFile before(path);
        ASSERT_TRUE(before.open(QIODevice::WriteOnly));
        before.write("anterior");
    }
    HttpClient http(5);
    const TransferResult refused =
        http.download(QUrl(server.url(QStringLiteral("/grande.dat"))), path, 4999);
    EXPECT_EQ(refused.outcome, TransferResult::Outcome::TooLarge);
    EXPECT_EQ(refused.failureText(), QStringLiteral("Falha : o arquivo passa de 4999 bytes, o "
                                                    "máximo que se aceita para ele; nada foi "
                                                    "gravado"));
    QFile after(path);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_EQ(after.readAll(), QByteArray("anterior"));
    after.close();

    const TransferResult taken =
        http.download(QUrl(server.url(QStringLiteral("/grande.dat"))), path, 5000);
    EXPECT_TRUE(taken.completed()) << taken.failureText().toStdString();
    EXPECT_EQ(QFileInfo(path).size(), 5000);
}

} // namespace
} // namespace quorra
