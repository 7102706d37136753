#include "core/update/SelfUpdate.h"

#include "base/Clock.h"
#include "base/Error.h"
#include "base/UserPrompts.h"
#include "core/network/ProxySettings.h"
#include "core/settings/ProgramSettings.h"
#include "core/update/ProgramFiles.h"
#include "core/update/ReleaseSignature.h"

#include <QFile>
#include <QSaveFile>

namespace quorra {

namespace {

const QString kDownloadName = QStringLiteral("quorra.tmp");
const QString kSpareName = QStringLiteral("quorra.bkp");
const QString kLogName = QStringLiteral("log.txt");
// A detached signature is one line of base64; anything much longer is not one.
constexpr qint64 kLargestSignature = 1024;
// The calculator is a few tens of megabytes: a download far beyond it is no calculator, and
// would only fill the disk.
constexpr qint64 kLargestProgram = 512LL * 1024 * 1024;

QByteArray ContentOf(const QString& path, qint64 largest = -1) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || (largest >= 0 && file.size() > largest))
        return {};
    return file.readAll();
}

} // namespace

SelfUpdate::SelfUpdate(Environment environment)
    : m_env(std::move(environment))
    , m_http(m_env.timeoutSeconds) {}

void SelfUpdate::log(const QString& line) {
    m_log << line;
    m_env.view.appendLog(line);
}

void SelfUpdate::saveLog() {
    QSaveFile file(path(kLogName));
    if (file.open(QIODevice::WriteOnly)) {
        file.write((m_log.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
        file.commit();
    }
}

SelfUpdate::Outcome SelfUpdate::runSelfUpdate() {
    if (m_started)
        return Outcome::Finished;
    m_started = true;

    applyProxySettings(m_env.settings, m_http);
    m_env.view.setGaugeVisible(true);
    m_env.view.processPendingEvents();
    m_aborted = false;
    m_env.view.bringToFront();
    log(QStringLiteral("Iniciando Download da versão mais nova do Quorra..."));
    log(QStringLiteral("Por favor aguarde a transmissão do arquivo..."));

    QString location = m_env.settings.item(setting::LinkExe).asString();
    if (location.isEmpty())
        location = BuiltInLinkExe();
    const QString url = location + CalculatorExecutableName();

    m_env.view.setTransferring(true);
    bool receiving = false;
    const TransferResult result =
        fetch(url, kDownloadName, kLargestProgram, [&](qint64 received, qint64 total) {
            if (!receiving) {
                receiving = true;
                m_env.view.setReceiving(true);
            }
            if (total > 0)
                m_env.view.setGaugePosition(static_cast<int>(received * 100 / total));
        });
    m_env.view.setReceiving(false);
    m_env.view.setGaugeVisible(false);
    m_env.view.setTransferring(false);

    if (result.completed()) {
        log(QStringLiteral("Recebido..."));
        log(QStringLiteral("Recebidos %1 bytes").arg(QFile(path(kDownloadName)).size()));
    } else {
        log(result.failureText());
    }
    saveLog();
    if (!result.completed() && !result.httpFailure()) {
        m_env.prompts.showError(result.failureText());
        return Outcome::ConnectionFailed;
    }
    if (result.completed() && !m_aborted) {
        if (signatureVerifies(url))
            install();
        else
            QFile::remove(path(kDownloadName));
        saveLog();
    }
    startCalculator();
    return Outcome::Finished;
}

TransferResult SelfUpdate::fetch(const QString& url, const QString& name, qint64 maxBytes,
                                 const HttpClient::Progress& progress) {
    try {
        return m_http.download(QUrl(url), path(name), maxBytes, progress);
    } catch (const Error& error) {
        // The file could not be written here: as good as no answer.
        TransferResult result;
        result.outcome = TransferResult::Outcome::ConnectionFailure;
        result.reason = error.message();
        return result;
    }
}

bool SelfUpdate::signatureVerifies(const QString& url) {
    const QByteArray& publicKey = m_env.releasePublicKey;
    if (publicKey.isEmpty()) {
        log(QStringLiteral("Este programa foi construído sem a chave pública do publicador; a "
                           "atualização não foi instalada."));
        return false;
    }
    const QString signatureName = SignatureNameOf(CalculatorExecutableName());
    const TransferResult result = fetch(SignatureNameOf(url), signatureName, kLargestSignature);
    if (!result.completed()) {
        log(QStringLiteral("Não foi possível obter a assinatura da atualização (%1); a "
                           "atualização não foi instalada.")
                .arg(result.failureText()));
        return false;
    }
    if (!VerifyRelease(ContentOf(path(kDownloadName)),
                       ContentOf(path(signatureName), kLargestSignature), publicKey)) {
        log(QStringLiteral("A assinatura do arquivo recebido não confere com a do publicador; a "
                           "atualização não foi instalada."));
        return false;
    }
    log(QStringLiteral("Assinatura do publicador conferida."));
    return true;
}

void SelfUpdate::install() {
    const QString executable = path(CalculatorExecutableName());
    const QString download = path(kDownloadName);
    if (!MakeExecutable(download)) {
        log(QStringLiteral("Não foi possível tornar executável o arquivo recebido; a atualização "
                           "não foi instalada."));
        return;
    }
    const QString previous =
        path(QStringLiteral("quorra") + m_env.clock.now().toString(QStringLiteral("yyyyMMddhhmm")) +
             ExecutableSuffix());
    const bool hadExecutable = QFile::exists(executable);
    if (hadExecutable && !QFile::rename(executable, previous)) {
        const QString message = QStringLiteral("Ocorreu erro ao renomear o arquivo original, "
                                               "feche todos executáveis e rode o aplicativo "
                                               "novamente");
        log(message);
        saveLog();
        m_env.prompts.showMessage(message);
        return;
    }
    if (!QFile::rename(download, executable)) {
        // Never leave the folder without a calculator.
        if (hadExecutable)
            QFile::rename(previous, executable);
        log(QStringLiteral("Não foi possível colocar a nova versão no lugar da anterior; a "
                           "versão anterior foi mantida."));
        return;
    }
    log(QStringLiteral("Atualização dos Arquivos efetuada com sucesso..."));
}

bool SelfUpdate::startCalculator() {
    const QString executable = path(CalculatorExecutableName());
    if (!QFile::exists(executable)) {
        if (!QFile::rename(path(kSpareName), executable)) {
            m_env.prompts.showMessage(QStringLiteral("Não foi possível encontrar nenhum arquivo "
                                                     "do Quorra, é necessário a reinstalação do "
                                                     "Sistema"));
            return false;
        }
        MakeExecutable(executable);
    }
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
    m_aborted = true;
    m_http.abort();
}

} // namespace quorra
