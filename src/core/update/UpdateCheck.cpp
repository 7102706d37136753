/*
 * Runs one update check. runUpdateCheck clears the state of the previous check and calls
 * updateReferenceTables, which may download and merge the table files and then asks
 * checkProgramVersion whether a newer calculator is published. releaseManifest fetches and
 * verifies the manifest on first use and keeps it in m_manifest, so every table download and the
 * version comparison in one check rely on the same listing. Downloads land under pending ".novo"
 * names and are renamed over the data directory's copies only after ImportTableFiles returns. Any
 * Error unwinds to runUpdateCheck, which deletes the pending files, restores the window and shows
 * the message.
 */
#include "core/update/UpdateCheck.h"

#include "base/Calendar.h"
#include "base/Clock.h"
#include "base/Error.h"
#include "base/TextFile.h"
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
#include <algorithm>

namespace quorra {

namespace {

// A downloaded table file waits under its name plus this until it has been checked and merged.
const QString kPendingSuffix = QStringLiteral(".novo");
// The first day of a month on which its missing bands are worth asking about.
constexpr int kFirstDayToAsk = 5;

} // namespace

// m_http is declared after m_env, so it is built from the already moved-in environment; declaring
// it first would read an unconstructed m_env.
UpdateCheck::UpdateCheck(Environment environment)
    : m_env(std::move(environment))
    , m_http(m_env.timeoutSeconds) {}

UpdateCheck::Result UpdateCheck::runUpdateCheck(Mode mode) {
    // Every flag and the cached manifest are cleared so that a second check on the same object
    // fetches and verifies the manifest again and does not act on the previous result.
    m_aborted = false;
    m_newVersion = false;
    m_olderPublished = false;
    m_manifest.reset();
    m_env.view.setAbortButtonVisible(true);
    m_env.view.setToolbarEnabled(false);
    try {
        updateReferenceTables(mode);
        // Should handOverToUpdater throw, control goes to the catch below, so the calculator is
        // closed only once pontis has actually been started.
        if (!m_aborted && m_newVersion) {
            handOverToUpdater();
            finishCheck();
            m_env.view.closeCalculator();
            return Result::HandedOver;
        }
    } catch (const Error& error) {
        // Deletes the pending name of every table format, whether or not it was downloaded, so no
        // half-checked file survives a failed check.
        removePendingFiles();
        finishCheck();
        m_env.prompts.showError(error.message());
        return Result::Failed;
    }
    // Finished also covers an aborted check and a declined offer.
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
    // pontis is started with the executable folder as its working directory; a failed start
    // becomes an Error and runUpdateCheck then returns Failed.
    if (!m_env.launcher.startDetached(updater, m_env.executableFolder)) {
        throw Error(QStringLiteral("Não foi possível iniciar o programa de atualização \"%1\".")
                        .arg(updater));
    }
}

void UpdateCheck::updateReferenceTables(Mode mode) {
    const QDate today = m_env.clock.now().date();
    // The prompt is shown only when both earlier tests pass: with no bands stored for the month,
    // nothing is asked on day 4, while on day 5 the user is asked.
    if (!currentMonthHasBands(today.year(), today.month()) && today.day() >= kFirstDayToAsk &&
        m_env.prompts.confirm(QStringLiteral("As tabelas auxiliares estão desatualizadas. \r\n"
                                             "Deseja verificar se existem novos índices ?"))) {
        m_env.view.setProgressPanelVisible(true);
        m_env.view.setProgressMaximum(100);
        m_env.view.setProgress(0);
        m_env.view.setBusyCursor(true);

        // The manifest is fetched before any table, so a manifest that cannot be trusted throws
        // before anything else is downloaded.
        releaseManifest();
        const TableFileFormat& inss = TableFileFormatOf(TableFileKind::FaixasInss);
        downloadTableFile(inss.fileName);
        const QString inssPath = pendingPath(inss.fileName);
        const std::vector<QVariantList> bands = ReadTableFileRecords(
            inss, ReadFileWhole(inssPath, kMaxTableFileSize, QStringLiteral("arquivo de tabela")),
            inssPath);
        // Columns 0 and 1 of a band are compared with the current year and month; a shorter record
        // yields default values that read as 0 and never match.
        const bool published = std::any_of(bands.begin(), bands.end(), [&](const auto& band) {
            return band.value(0).toInt() == today.year() && band.value(1).toInt() == today.month();
        });
        if (published) {
            for (const TableFileKind kind :
                 {TableFileKind::Valores, TableFileKind::FaixasIr, TableFileKind::Diario}) {
                // An abort between downloads returns quietly without merging, which also skips the
                // version check and the Manual branch below.
                if (m_aborted) {
                    removePendingFiles();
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
            // The new INSS file is still merged when the current month is absent from it.
            importTableFiles(true);
            m_env.prompts.showMessage(
                QStringLiteral("Ainda não foram disponibilizados os índices para %1 de %2. "
                               "Tente novamente mais tarde.")
                    .arg(MonthName(today.month()))
                    .arg(today.year()));
        }
        m_env.view.processPendingEvents();
        // The version is checked only after the tables, so a handover to pontis happens with the
        // newly merged tables already stored.
        m_newVersion = checkProgramVersion();
        m_env.view.setProgressPanelVisible(false);
        m_env.view.setBusyCursor(false);
    }
    if (mode == Mode::Manual) {
        // The manifest is cached, so this second call does not fetch it again.
        m_newVersion = checkProgramVersion();
        // When an older version was published, checkProgramVersion has already said so, and this
        // message is left out.
        if (!m_newVersion && !m_olderPublished)
            m_env.prompts.showMessage(
                QStringLiteral("Não encontramos nova atualização para o programa."));
    }
}

bool UpdateCheck::currentMonthHasBands(int year, int month) const {
    return ReferenceLookup(m_env.database).inssBands(year, month).has_value();
}

const ReleaseManifest& UpdateCheck::releaseManifest() {
    if (!m_manifest) {
        applyProxySettings();
        const QString location = m_env.settings.item(setting::LinkExe).asString();
        m_env.view.showStatus(QStringLiteral("Baixando ") + location + ManifestName());
        ReleaseManifest manifest;
        const TransferResult result = DownloadReleaseManifest(m_http, location, m_env.dataDirectory,
                                                              m_env.releasePublicKey, manifest);
        // On failure m_manifest stays empty, so a later call within the same check tries the
        // download again.
        if (!result.completed())
            throw Error(QStringLiteral("Transferência interrompida!\n") + result.failureText());
        m_manifest = std::move(manifest);
    }
    return *m_manifest;
}

QString UpdateCheck::pendingPath(const QString& name) const {
    // For example, data directory "/d/" and "Valores.dat" give "/d/Valores.dat.novo".
    return m_env.dataDirectory + name + kPendingSuffix;
}

void UpdateCheck::removePendingFiles() {
    for (const TableFileFormat& format : TableFileFormats())
        QFile::remove(pendingPath(format.fileName));
}

void UpdateCheck::downloadTableFile(const QString& name) {
    m_env.view.setProgressMaximum(100);
    m_env.view.setProgress(0);
    m_env.view.showStatus(QStringLiteral("Transferindo :") + name);
    const ReleaseManifest& manifest = releaseManifest();
    const TableFileFormat* format = TableFileFormatForPath(name);
    const QString unchanged =
        QStringLiteral("a tabela %1 não foi alterada").arg(format ? format->tableName : name);
    const QString path = pendingPath(name);
    if (!manifest.file(name)) // refused before anything is fetched
        CheckAgainstManifest(manifest, name, path, unchanged);
    // The manifest is cached, so the proxy settings are applied here again for each table transfer
    // and not only when the manifest is first fetched. The transfer limit is the listed size,
    // clipped to kMaxTableFileSize when the listed size is larger.
    applyProxySettings();
    // A body beyond its listed size is cut off unstored.
    transfer(m_env.settings.item(setting::LinkTabelas).asString() + name, path,
             std::min<qint64>(ListedSize(manifest, name), kMaxTableFileSize));
    try {
        CheckAgainstManifest(manifest, name, path, unchanged);
    } catch (const Error&) {
        // A file the manifest refuses is deleted from its pending name before the original Error
        // is rethrown.
        QFile::remove(path);
        throw;
    }
    m_env.view.processPendingEvents();
}

void UpdateCheck::importTableFiles(bool inssOnly) {
    // Both lists are named locals, so the one the condition picks stays alive for the whole loop;
    // FaixasInss always comes first.
    const std::initializer_list<TableFileKind> inss = {TableFileKind::FaixasInss};
    const std::initializer_list<TableFileKind> all = {TableFileKind::FaixasInss,
                                                      TableFileKind::Diario, TableFileKind::Valores,
                                                      TableFileKind::FaixasIr};
    std::vector<TableFileImport> imports;
    for (const TableFileKind kind : inssOnly ? inss : all) {
        const TableFileFormat& format = TableFileFormatOf(kind);
        imports.push_back({&format, pendingPath(format.fileName)});
    }
    ImportTableFiles(m_env.database, imports, ImportMode::Merge, m_env.view);
    // Merged: the checked files become the copies of the data directory.
    for (const TableFileImport& import : imports) {
        const QString kept = m_env.dataDirectory + import.format->fileName;
        // QFile::rename does not overwrite an existing file, so the older copy is removed first.
        QFile::remove(kept);
        QFile::rename(import.path, kept);
    }
}

bool UpdateCheck::checkProgramVersion() {
    // An aborted check returns without showing the panel or fetching the manifest.
    if (m_aborted)
        return false;
    m_env.view.setProgressPanelVisible(true);
    m_env.view.setBusyCursor(true);
    const ReleaseManifest& manifest = releaseManifest();
    const int order = CompareVersions(manifest.version, OwnVersion());
    // CompareVersions is negative when the published version is older, zero when it is the same
    // and positive when it is newer.
    m_olderPublished = order < 0;
    if (m_olderPublished) {
        m_env.prompts.showMessage(
            QStringLiteral("A versão publicada (%1) é mais antiga que a instalada (%2); ela não "
                           "será instalada.")
                .arg(VersionText(manifest.version), VersionText(OwnVersion())));
    }
    // A release without a calculator for this platform offers nothing to install.
    const bool newer = order > 0 && manifest.file(CalculatorExecutableName()) != nullptr;
    m_env.view.showStatus(newer ? QStringLiteral("Nova atualização encontrada!")
                                : QStringLiteral("Não há nova atualização para o programa."));
    m_env.view.setProgressPanelVisible(false);
    m_env.view.setBusyCursor(false);
    return newer;
}

void UpdateCheck::applyProxySettings() {
    // The namespace qualification selects the free function; an unqualified call from inside this
    // member would resolve to the member itself.
    quorra::applyProxySettings(m_env.settings, m_http);
}

void UpdateCheck::abort() {
    // The flag is set before the transfer is ended; if that leaves the running download
    // incomplete, transfer() throws and the check ends through the error path.
    m_aborted = true;
    m_http.abort();
}

void UpdateCheck::transfer(const QString& url, const QString& path, qint64 maxBytes) {
    const TransferResult result =
        m_http.download(QUrl(url), path, maxBytes, [this](qint64 received, qint64 total) {
            // A total of 0 or less means the size is not known, and the gauge is left as it is;
            // 512 of 2,048 bytes gives 25.
            if (total > 0)
                m_env.view.setProgress(static_cast<int>(received * 100 / total));
        });
    if (!result.completed())
        throw Error(QStringLiteral("Transferência interrompida!\n") + result.failureText());
}

} // namespace quorra
