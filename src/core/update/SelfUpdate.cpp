/*
 * Runs one update of the calculator and then starts it. runSelfUpdate first lets ProgramInstall
 * recover from an earlier run, fetches the signed manifest, refuses a version not newer than the
 * installed one, downloads the calculator bounded by its listed size, checks it against the
 * manifest and hands it to ProgramInstall::install. Every message goes through log, which keeps it
 * for log.txt and shows it in the view; abort sets a flag checked between steps and stops the
 * current transfer.
 */
#include "core/update/SelfUpdate.h"

#include "base/Clock.h"
#include "base/Error.h"
#include "base/UserPrompts.h"
#include "core/network/ProxySettings.h"
#include "core/settings/ProgramSettings.h"
#include "core/update/ProgramFiles.h"
#include "core/update/ReleaseManifest.h"

#include <QFile>
#include <QSaveFile>

namespace quorra {

namespace {

const QString kLogName = QStringLiteral("log.txt");
const QString kProgramUnchanged = QStringLiteral("o programa não foi alterado");

} // namespace

SelfUpdate::SelfUpdate(Environment environment)
    : m_env(std::move(environment))
    , m_http(m_env.timeoutSeconds)
    , m_install(m_env.folder) {}

void SelfUpdate::log(const QString& line) {
    m_log << line;
    m_env.view.appendLog(line);
}

void SelfUpdate::saveLog() {
    // QSaveFile replaces log.txt only on commit, so the file always holds a whole log; when it
    // cannot be opened the log is not saved.
    QSaveFile file(path(kLogName));
    if (file.open(QIODevice::WriteOnly)) {
        file.write((m_log.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        file.commit();
    }
}

SelfUpdate::Outcome SelfUpdate::runSelfUpdate() {
    // A second call does nothing and reports Finished, so one object runs at most one update.
    if (m_started)
        return Outcome::Finished;
    m_started = true;

    applyProxySettings(m_env.settings, m_http);
    m_env.view.setGaugeVisible(true);
    m_env.view.processPendingEvents();
    m_aborted = false;
    m_env.view.bringToFront();
    // Recovery comes before any download, so an unconfirmed earlier install is undone before a new
    // download takes the place of "quorra.tmp".
    const QString recovered = m_install.recover();
    if (!recovered.isEmpty())
        log(recovered);
    log(QStringLiteral("Iniciando Download da versão mais nova do Quorra..."));
    log(QStringLiteral("Por favor aguarde a transmissão do arquivo..."));

    QString location = m_env.settings.item(setting::LinkExe).asString();
    if (location.isEmpty())
        location = BuiltInLinkExe();

    m_env.view.setTransferring(true);
    bool receiving = false;
    // The first callback marks the transfer as receiving; the gauge moves only when the total is
    // known, and 512 of 2048 bytes gives 25.
    const HttpClient::Progress progress = [&](qint64 received, qint64 total) {
        if (!receiving) {
            receiving = true;
            m_env.view.setReceiving(true);
        }
        if (total > 0)
            m_env.view.setGaugePosition(static_cast<int>(received * 100 / total));
    };
    ReleaseManifest manifest;
    QString refusal;
    TransferResult result;
    try {
        result = DownloadReleaseManifest(m_http, location, m_env.folder, m_env.releasePublicKey,
                                         manifest, progress);
        if (result.completed()) {
            log(QStringLiteral("Assinatura do publicador conferida."));
            refusal = versionRefusal(manifest);
        }
        if (result.completed() && refusal.isEmpty() && !m_aborted) {
            const QString name = CalculatorExecutableName();
            // An unlisted calculator is refused here through the Error CheckAgainstManifest
            // throws, before anything is fetched; otherwise ListedSize would give 0 as the limit.
            if (!manifest.file(name))
                CheckAgainstManifest(manifest, name, m_install.downloadPath(), kProgramUnchanged);
            result = m_http.download(QUrl(location + name), m_install.downloadPath(),
                                     ListedSize(manifest, name), progress);
        }
    } catch (const Error& error) {
        // A manifest that cannot be trusted, or a file that cannot be written here.
        refusal = error.message();
    }
    m_env.view.setReceiving(false);
    m_env.view.setGaugeVisible(false);
    m_env.view.setTransferring(false);

    // A body beyond its listed size is no release of the publisher's: it is cut off unstored.
    if (refusal.isEmpty() && result.outcome == TransferResult::Outcome::TooLarge)
        refusal = result.failureText();
    if (!refusal.isEmpty()) {
        log(refusal);
        saveLog();
        // A build without the key (a developer's) says so in the log only.
        if (!m_env.releasePublicKey.isEmpty())
            m_env.prompts.showError(refusal);
        startCalculator();
        return Outcome::Finished;
    }
    if (result.completed()) {
        log(QStringLiteral("Recebido..."));
        log(QStringLiteral("Recebidos %1 bytes").arg(QFile(m_install.downloadPath()).size()));
    } else {
        log(result.failureText());
        // A failed or aborted transfer leaves no partial download beside the calculator.
        QFile::remove(m_install.downloadPath());
    }
    saveLog();
    // A connection failure returns ConnectionFailed without starting the calculator; a server
    // error falls through and starts the calculator already in place.
    if (!result.completed() && !result.httpFailure()) {
        m_env.prompts.showError(result.failureText());
        return Outcome::ConnectionFailed;
    }
    if (result.completed() && !m_aborted) {
        if (downloadVerifies(manifest))
            install(manifest.version);
        else
            QFile::remove(m_install.downloadPath());
        saveLog();
    }
    startCalculator();
    return Outcome::Finished;
}

QString SelfUpdate::versionRefusal(const ReleaseManifest& manifest) const {
    // Compared with the newer of the running version and the one the last confirmed install
    // recorded; only a strictly newer published version gives an empty text.
    const ProgramVersion installed = m_install.installedVersion(OwnVersion());
    const int order = CompareVersions(manifest.version, installed);
    if (order < 0) {
        return QStringLiteral("A versão publicada (%1) é mais antiga que a instalada (%2); ela não "
                              "foi instalada.")
            .arg(VersionText(manifest.version), VersionText(installed));
    }
    if (order == 0) {
        return QStringLiteral("A versão publicada (%1) é a que já está instalada; nada foi "
                              "atualizado.")
            .arg(VersionText(manifest.version));
    }
    return {};
}

bool SelfUpdate::downloadVerifies(const ReleaseManifest& manifest) {
    try {
        CheckAgainstManifest(manifest, CalculatorExecutableName(), m_install.downloadPath(),
                             kProgramUnchanged);
    } catch (const Error& error) {
        log(error.message());
        m_env.prompts.showError(error.message());
        return false;
    }
    log(QStringLiteral("Arquivo recebido conferido com o manifesto assinado."));
    return true;
}

void SelfUpdate::install(const ProgramVersion& version) {
    // The download is made executable before anything moves, so a failure here leaves the previous
    // calculator untouched.
    if (!MakeExecutable(m_install.downloadPath())) {
        log(QStringLiteral("Não foi possível tornar executável o arquivo recebido; a atualização "
                           "não foi instalada."));
        return;
    }
    // On failure install has already put the previous calculator back; the message is saved and
    // shown, and the caller still starts whatever is in place.
    const QString failure = m_install.install(version);
    if (!failure.isEmpty()) {
        log(failure);
        saveLog();
        m_env.prompts.showMessage(failure);
        return;
    }
    log(QStringLiteral("Atualização dos Arquivos efetuada com sucesso..."));
}

bool SelfUpdate::startCalculator() {
    const QString executable = m_install.calculatorPath();
    // A missing calculator is first restored by recover, from "quorra.bkp" when there is one; only
    // when it is still missing is the user told to reinstall.
    if (!QFile::exists(executable)) {
        const QString recovered = m_install.recover();
        if (!recovered.isEmpty()) {
            log(recovered);
            saveLog();
        }
    }
    if (!QFile::exists(executable)) {
        m_env.prompts.showMessage(QStringLiteral("Não foi possível encontrar nenhum arquivo do "
                                                 "Quorra, é necessário a reinstalação do "
                                                 "Sistema"));
        return false;
    }
    // A launch failure is logged, saved and shown, and false is returned.
    if (!m_env.launcher.startDetached(executable, m_env.folder)) {
        const QString message =
            QStringLiteral("Não foi possível iniciar o Quorra (%1).").arg(executable);
        log(message);
        saveLog();
        m_env.prompts.showError(message);
        return false;
    }
    return true;
}

void SelfUpdate::abort() {
    // The flag is set before the transfer is stopped, so once the interrupted download returns
    // runSelfUpdate skips the calculator's download and the install.
    m_aborted = true;
    m_http.abort();
}

} // namespace quorra
