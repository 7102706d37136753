#include "core/update/UpdateCheck.h"

#include "base/Calendar.h"
#include "base/Clock.h"
#include "base/Error.h"
#include "base/FileErrorText.h"
#include "base/UserPrompts.h"
#include "core/database/Database.h"
#include "core/network/ProxySettings.h"
#include "core/reference/ReferenceLookup.h"
#include "core/reference/TableFileFormat.h"
#include "core/reference/TableFiles.h"
#include "core/settings/ProgramSettings.h"
#include "core/update/ProgramFiles.h"
#include "core/update/ProgramVersion.h"

#include <QFile>

namespace quorra {

namespace {

const QString kCalcinfo = QStringLiteral("calcinfo.txt");
// The first day of a month on which its missing bands are worth asking about.
constexpr int kFirstDayToAsk = 5;

} // namespace

UpdateCheck::UpdateCheck(Environment environment)
    : m_env(std::move(environment))
    , m_http(m_env.timeoutSeconds) {}

UpdateCheck::Result UpdateCheck::runUpdateCheck(Mode mode) {
    m_aborted = false;
    m_newVersion = false;
    m_env.view.setAbortButtonVisible(true);
    m_env.view.setToolbarEnabled(false);
    try {
        updateReferenceTables(mode);
        if (!m_aborted && m_newVersion) {
            handOverToUpdater();
            finishCheck();
            m_env.view.closeCalculator();
            return Result::HandedOver;
        }
    } catch (const Error& error) {
        finishCheck();
        m_env.prompts.showError(error.message());
        return Result::Failed;
    }
    finishCheck();
    return Result::Finished;
}

void UpdateCheck::finishCheck() {
    m_env.view.setProgressPanelVisible(false);
    m_env.view.setAbortButtonVisible(false);
    m_env.view.setToolbarEnabled(true);
    m_env.view.setBusyCursor(false);
    m_env.view.showStatus(QString());
}

void UpdateCheck::handOverToUpdater() {
    const QString updater = m_env.executableFolder + UpdaterExecutableName();
    if (!m_env.launcher.startDetached(updater, m_env.executableFolder)) {
        throw Error(QStringLiteral("Não foi possível iniciar o programa de atualização \"%1\".")
                        .arg(updater));
    }
}

void UpdateCheck::updateReferenceTables(Mode mode) {
    const QDate today = m_env.clock.now().date();
    if (!currentMonthHasBands(today.year(), today.month()) && today.day() >= kFirstDayToAsk &&
        m_env.prompts.confirm(QStringLiteral("As tabelas auxiliares estão desatualizadas. \r\n"
                                             "Deseja verificar se existem novos índices ?"))) {
        m_env.view.setProgressPanelVisible(true);
        m_env.view.setProgressMaximum(100);
        m_env.view.setProgress(0);
        m_env.view.setBusyCursor(true);

        downloadTableFile(TableFileFormatOf(TableFileKind::FaixasInss).fileName);
        importTableFiles(true);
        if (currentMonthHasBands(today.year(), today.month())) {
            for (const TableFileKind kind :
                 {TableFileKind::Valores, TableFileKind::FaixasIr, TableFileKind::Diario}) {
                if (m_aborted) {
                    m_env.view.setProgressPanelVisible(false);
                    return;
                }
                downloadTableFile(TableFileFormatOf(kind).fileName);
            }
            importTableFiles(false);
            const QString coverage = TablesCoverageText(ReferenceLookup(m_env.database));
            m_env.view.showTablesCoverage(coverage);
            m_env.prompts.showMessage(coverage);
        } else {
            m_env.prompts.showMessage(
                QStringLiteral("Ainda não foram disponibilizados os índices para %1 de %2. "
                               "Tente novamente mais tarde.")
                    .arg(MonthName(today.month()))
                    .arg(today.year()));
        }
        m_env.view.processPendingEvents();
        m_newVersion = checkProgramVersion();
        m_env.view.setProgressPanelVisible(false);
        m_env.view.setBusyCursor(false);
    }
    if (mode == Mode::Manual) {
        m_newVersion = checkProgramVersion();
        if (!m_newVersion)
            m_env.prompts.showMessage(
                QStringLiteral("Não encontramos nova atualização para o programa."));
    }
}

bool UpdateCheck::currentMonthHasBands(int year, int month) const {
    return ReferenceLookup(m_env.database).inssBands(year, month).has_value();
}

void UpdateCheck::downloadTableFile(const QString& name) {
    m_env.view.setProgressMaximum(100);
    m_env.view.setProgress(0);
    m_env.view.showStatus(QStringLiteral("Transferindo :") + name);
    applyProxySettings();
    transfer(m_env.settings.item(setting::LinkTabelas).asString() + name,
             m_env.dataDirectory + name);
    m_env.view.processPendingEvents();
}

void UpdateCheck::importTableFiles(bool inssOnly) {
    const std::initializer_list<TableFileKind> inss = {TableFileKind::FaixasInss};
    const std::initializer_list<TableFileKind> others = {
        TableFileKind::Diario, TableFileKind::Valores, TableFileKind::FaixasIr};
    for (const TableFileKind kind : inssOnly ? inss : others) {
        const TableFileFormat& format = TableFileFormatOf(kind);
        ImportTableFile(m_env.database, format, m_env.dataDirectory + format.fileName,
                        ImportMode::Merge, m_env.view);
    }
}

bool UpdateCheck::checkProgramVersion() {
    if (m_aborted)
        return false;
    m_env.view.setProgressPanelVisible(true);
    m_env.view.setBusyCursor(true);
    applyProxySettings();
    const QString url = m_env.settings.item(setting::LinkExe).asString() + kCalcinfo;
    m_env.view.showStatus(QStringLiteral("Baixando ") + url);
    const QString path = m_env.dataDirectory + kCalcinfo;
    transfer(url, path);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.")
                        .arg(path, FileErrorText(file)));
    }
    const bool newer = OwnVersionNumber() < PublishedVersionNumber(file.readLine());
    m_env.view.showStatus(newer ? QStringLiteral("Nova atualização encontrada!")
                                : QStringLiteral("Não há nova atualização para o programa."));
    m_env.view.setProgressPanelVisible(false);
    m_env.view.setBusyCursor(false);
    return newer;
}

void UpdateCheck::applyProxySettings() {
    quorra::applyProxySettings(m_env.settings, m_http);
}

void UpdateCheck::abort() {
    m_aborted = true;
    m_http.abort();
}

void UpdateCheck::transfer(const QString& url, const QString& path) {
    const TransferResult result =
        m_http.download(QUrl(url), path, kMaxTableFileSize, [this](qint64 received, qint64 total) {
            if (total > 0)
                m_env.view.setProgress(static_cast<int>(received * 100 / total));
        });
    if (!result.completed())
        throw Error(QStringLiteral("Transferência interrompida!\n") + result.failureText());
}

} // namespace quorra
