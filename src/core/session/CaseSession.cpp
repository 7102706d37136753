/*
 * Keeps the open case and the rules around it. The record sits in browse or edit state. Each post
 * checks the dates, clears the results when the update date changed, checks the required fields,
 * stores the record, then writes the case file under that file's lock. Opening a file, showing a
 * new case, renumbering, "Salvar Como" and the calculation all pass through these same steps. User
 * actions run their bodies through act, so a refused post or an Error ends as false. m_storedId
 * keeps the id as stored while the record's own PROCESSO_ID may already hold a new number.
 */
#include "core/session/CaseSession.h"

#include "base/BrazilianFormat.h"
#include "core/database/Database.h"
#include "core/reference/ReferenceLookup.h"
#include "core/session/CaseEngine.h"
#include "core/session/CaseView.h"
#include "core/store/CaseFileReader.h"
#include "core/store/CaseFileWriter.h"
#include "core/store/CaseLock.h"

#include <QDir>
#include <QFileInfo>

namespace quorra {

namespace {

// The results of a calculation that clearCaseResults sets to 0.
constexpr const char* kResultColumns[] = {"TOTAL_CALCULO",
                                          "LIQUIDO_RECLAMANTE",
                                          "VALOR_AVISO_PREVIO",
                                          "VALOR_SALARIO",
                                          "VALOR_13_SALARIO",
                                          "VALOR_FERIAS",
                                          "VALOR_FGTS",
                                          "VALOR_INSS_TOTAL",
                                          "VALOR_INSS_RECLAMANTE",
                                          "VALOR_INSS_EMPREGADOR",
                                          "VALOR_INSS_RAT",
                                          "VALOR_INSS_TERCEIROS",
                                          "VALOR_IR",
                                          "VALOR_JUROS",
                                          "VALOR_HORAS_EXTRAS",
                                          "VALOR_NOTURNO",
                                          "VALOR_INSALUBRIDADE",
                                          "VALOR_PERICULOSIDADE",
                                          "VALOR_RSR",
                                          "VALOR_MULTAS",
                                          "VALOR_OUTROS_CRED",
                                          "VALOR_OUTROS_DEB"};

} // namespace

CaseSession::CaseSession(Database& database, CaseEngine& engine, ItemDialogFactory& dialogs,
                         UserPrompts& prompts, CaseView& view, CaseSessionSettings settings)
    : m_database(database)
    , m_engine(engine)
    , m_dialogs(dialogs)
    , m_prompts(prompts)
    , m_view(view)
    , m_settings(std::move(settings))
    , m_defaults(database) {}

// Any use of the case with none open throws Error, which act turns into the error box.
const Row& CaseSession::record() const {
    if (!m_record)
        throw Error(QStringLiteral("Nenhum processo está aberto."));
    return *m_record;
}

qint64 CaseSession::caseId() const {
    // Read from the record in memory, so during an edit this may already be the typed number
    // rather than m_storedId.
    return record().integer(u"PROCESSO_ID");
}

Row& CaseSession::edit() {
    // Called first so that editing with no case open throws. The dates are remembered only on the
    // switch from browse, so post compares against the values held before the whole edit, not
    // before the last change.
    record();
    if (m_state == RecordState::Browse) {
        m_state = RecordState::Edit;
        m_rememberedStart = m_record->date(u"DATA_INICIO_PACTO");
        m_rememberedEnd = m_record->date(u"DATA_FIM_PACTO");
        m_rememberedUpdate = m_record->date(u"DATA_ATUALIZACAO");
    }
    return *m_record;
}

// --- Record rules

void CaseSession::post() {
    Row& record = edit();
    // The typed NUMERO becomes PROCESSO_ID before anything is checked.
    record.setValue(record.table().indexOf(u"PROCESSO_ID"),
                    record.value(record.table().indexOf(u"NUMERO")));
    m_view.showStatus(QStringLiteral("Validando dados."));
    const ReferenceLookup lookup(m_database);
    if (auto failure = CheckCaseDates(record, lookup, m_settings.today())) {
        m_prompts.showInfo(failure->message);
        m_view.focusField(failure->field);
        throw PostAbandoned{};
    }
    // A changed update date makes the stored results stale, so they are cleared before the record
    // is stored.
    if (record.date(u"DATA_ATUALIZACAO") != m_rememberedUpdate)
        clearCaseResults();
    m_view.showStatus(QStringLiteral("Dados válidos."));
    if (auto missing = CheckRequiredFields(record)) {
        m_prompts.showInfo(missing->message);
        m_view.focusField(missing->field);
        throw PostAbandoned{};
    }
    // m_storedId still holds the id as stored before this edit and moves to the new one only after
    // the store went through. A refused check above leaves the record in edit state.
    StoreCaseRecord(m_database, record, m_storedId);
    m_storedId = record.integer(u"PROCESSO_ID");
    m_state = RecordState::Browse;
    m_view.showRecord();
    afterPost();
}

void CaseSession::postWhenEditing() {
    if (m_state == RecordState::Edit)
        post();
}

void CaseSession::afterPost() {
    exportCurrentCase();
    m_view.enablePrint(false);
}

void CaseSession::exportCurrentCase() {
    // The guards run in order. With no file writing, nothing happens. During an import, only a
    // pending flag is set, so the file is written once at the end. A file opened for reading only
    // is left alone with a status message. Otherwise the path's lock is taken, which throws when
    // another copy holds it, and then nothing is written.
    if (!m_settings.writesCaseFile)
        return;
    if (m_importing) {
        m_exportPending = true;
        return;
    }
    if (!m_readOnlyPath.isEmpty() && caseFilePath() == m_readOnlyPath) {
        m_view.showStatus(QStringLiteral("Aberto somente para leitura: as alterações não foram "
                                         "gravadas no arquivo; use \"Salvar Como\"."));
        return;
    }
    lockForWriting(caseFilePath());
    // ExportCaseFile, which is also given the program folder, is used when the file is to enter
    // the recent-files list; WriteCaseFile is used when it is not.
    if (m_settings.recordRecentFiles)
        ExportCaseFile(m_database, caseFilePath(), caseId(), m_settings.programFolder);
    else
        WriteCaseFile(m_database, caseFilePath(), caseId());
}

void CaseSession::saveCurrentCase() {
    edit();
    clearCaseResults();
    post();
    exportCurrentCase();
}

void CaseSession::clearCaseResults() {
    // Going through edit puts the record in edit state, so the zeroed results are stored by the
    // next post; the case's monthly statement rows are deleted as well.
    Row& record = edit();
    for (const char* column : kResultColumns)
        record.setMoney(QString::fromLatin1(column), Money());
    m_engine.deleteCaseRows(QStringLiteral("tab_demonstrativo_mensal"), caseId());
    m_view.enablePrint(false);
    m_view.showRecord();
}

bool CaseSession::setFixedSalary(Money value) {
    return act([&] {
        const Money former = record().money(u"SALARIO_FIXO");
        // The same value typed again changes nothing, unless the column was empty.
        if (value == former && !record().isNull(u"SALARIO_FIXO"))
            return;
        // Months given their own value (by period or one by one) are not overwritten unasked.
        const QVariant ownValues = m_database.scalar(
            QStringLiteral("SELECT COUNT(*) FROM TAB_VARIACAO_SALARIAL WHERE PROCESSO_ID = ? "
                           "AND SALARIO_FIXO <> ?"),
            {QVariant::fromValue(m_storedId), QVariant::fromValue(former.units())});
        // Months are counted by m_storedId against the former value in units. With three such
        // months the question reads "3 meses ... têm".
        const qint64 months = ownValues.toLongLong();
        if (months > 0 &&
            !m_prompts.confirm(
                QStringLiteral("%1 da Variação Salarial %2 valor diferente do Salário Referência "
                               "(%3).\nTodos os meses passarão a %4 e os resultados do cálculo "
                               "serão apagados.\n\nConfirma ?")
                    .arg(months == 1 ? QStringLiteral("1 mês")
                                     : QStringLiteral("%1 meses").arg(months),
                         months == 1 ? QStringLiteral("tem") : QStringLiteral("têm"),
                         FormatMoney(former), FormatMoney(value)))) {
            // On refusal nothing was set, so showing the record brings the former reference back
            // into the field; the action still returns true.
            m_view.showRecord();
            return;
        }
        Row& record = edit();
        record.setMoney(u"SALARIO_FIXO", value);
        // Every month of the stored case's salary history takes the new value, including those
        // given their own.
        m_database.execute(QStringLiteral("UPDATE TAB_VARIACAO_SALARIAL SET SALARIO_FIXO = ? "
                                          "WHERE PROCESSO_ID = ?"),
                           {QVariant::fromValue(value.units()), QVariant::fromValue(m_storedId)});
        clearCaseResults();
    });
}

bool CaseSession::setCriteria(CorrectionCriterion criterion, const QDate& filingDate) {
    return act([&] {
        Row& record = edit();
        record.setText(u"CRITERIO_ATUALIZACAO", CriterionCode(criterion));
        // An invalid or null date empties the column instead of storing a date.
        if (filingDate.isValid())
            record.setDate(u"DATA_AJUIZAMENTO", filingDate);
        else
            record.setValue(record.table().indexOf(u"DATA_AJUIZAMENTO"), std::monostate{});
        clearCaseResults();
    });
}

bool CaseSession::setReflexRule(ReflexRule rule) {
    return act([&] {
        edit().setText(u"REGRA_REFLEXOS", ReflexRuleCode(rule));
        clearCaseResults();
    });
}

bool CaseSession::save() {
    // With no case, or nothing being edited, there is nothing to save, and that counts as success.
    if (!hasCase() || m_state != RecordState::Edit)
        return true;
    return act([&] {
        post();
        // "Salvo." is skipped for a read-only file, where exportCurrentCase has already said that
        // the changes were not written.
        if (caseFilePath() != m_readOnlyPath)
            m_view.showStatus(QStringLiteral("Salvo."));
    });
}

bool CaseSession::lockForOpening(const QString& path) {
    // Nothing needs to be taken when the session writes no file or already holds this path's lock.
    if (!m_settings.writesCaseFile || (m_lock && m_lock->caseFilePath() == path))
        return true;
    std::optional<CaseLock> lock = CaseLock::acquire(path);
    QString readOnlyPath;
    if (!lock) {
        // A folder that takes no lock file takes no case file either: the save will say why.
        if (const std::optional<CaseLockOwner> holder = CaseLockHolder(path)) {
            // When another copy is found to hold the lock, the user chooses. Declining returns
            // false and leaves the former lock and read-only path untouched. When no holder is
            // found, the case opens without a lock.
            if (!m_prompts.confirm(
                    QStringLiteral("O cálculo %1 está %2.\nAbri-lo somente para leitura? As "
                                   "alterações só poderão ser gravadas com \"Salvar Como\", em "
                                   "outro arquivo.")
                        .arg(QFileInfo(path).fileName(), LockOwnerText(*holder))))
                return false;
            readOnlyPath = path;
        }
    }
    // The new lock, or none, replaces the one held for any former file.
    m_lock = std::move(lock);
    m_readOnlyPath = readOnlyPath;
    return true;
}

void CaseSession::lockForWriting(const QString& path) {
    if (m_lock && m_lock->caseFilePath() == path)
        return;
    std::optional<CaseLock> lock = CaseLock::acquire(path);
    // Only a lock held by another copy stops the write. When no lock can be taken and no holder is
    // found, writing goes on without one. Either way, the path is no longer treated as read-only.
    if (!lock) {
        if (const std::optional<CaseLockOwner> holder = CaseLockHolder(path))
            throw Error(QStringLiteral("O arquivo %1 está %2 e não foi gravado; use \"Salvar "
                                       "Como\" com outro nome.")
                            .arg(QDir::toNativeSeparators(path), LockOwnerText(*holder)));
    }
    m_lock = std::move(lock);
    m_readOnlyPath.clear();
}

bool CaseSession::postIfEditing() {
    // With no case there is nothing to post, which counts as success.
    return !hasCase() || act([&] { postWhenEditing(); });
}

// --- Opening and creating cases

void CaseSession::showRecord(Row record) {
    // The stored id is read before the row is moved into m_record.
    m_storedId = record.integer(u"PROCESSO_ID");
    m_record = std::move(record);
    m_state = RecordState::Browse;
    // The boxes belong to the case shown: a case that comes in starts from none ticked.
    clearBoxes();
    m_view.showCasePanels(true);
    m_view.showRecord();
    afterOpen();
}

void CaseSession::forgetCase() {
    m_record.reset();
    m_state = RecordState::Browse;
    m_rememberedPath.clear();
    m_lock.reset();
    m_readOnlyPath.clear();
    clearBoxes();
    m_view.showCasePanels(false);
}

bool CaseSession::importCaseFile(const QString& path, const QString& writeTo) {
    // The lock is taken on the file that will be written, before anything is read. If the user
    // declines, nothing changes.
    if (!lockForOpening(writeTo.isEmpty() ? path : writeTo))
        return false;
    m_exportPending = false;
    m_droppedRows = 0;
    const bool imported = act([&] {
        Transaction transaction(m_database);
        // While m_importing is set, any post during the import only marks the export as pending.
        m_importing = true;
        m_droppedRows = ImportCaseFileRows(m_database, path, m_prompts, m_view);
        m_rememberedPath = writeTo.isEmpty() ? path : writeTo;
        showRecord(*FirstCaseRecord(m_database));
        try {
            validateCaseTables();
        } catch (const PostAbandoned&) {
            // The check's message was shown; the case stays open with the record in edit state.
        }
        m_view.showStatus(QString());
        // The commit is reached only when every step before it went through.
        transaction.commit();
    });
    // Cleared whatever the outcome, so that later posts write the file again.
    m_importing = false;
    if (!imported) {
        // A failed import closes the case, lock included, so nothing is shown or written.
        forgetCase();
        return false;
    }
    // Rows the file held were dropped with a message: writing the case now would remove them
    // from the file without the user's doing. The file is written at the user's next change.
    if (m_droppedRows > 0)
        return true;
    // The pending write happens now, after the transaction. If it fails, false comes back but the
    // case stays open.
    return !m_exportPending || act([&] { exportCurrentCase(); });
}

NewCaseForm CaseSession::newCaseForm() const {
    return NewCaseForm(m_database, m_settings.programFolder, m_settings.caseFileFolder,
                       m_settings.today());
}

bool CaseSession::showNewCase(qint64 newCaseId) {
    return act([&] {
        auto stored = ReadCaseRecord(m_database, newCaseId);
        if (!stored)
            throw Error(
                QStringLiteral("O processo %1 não está nas tabelas de cálculo.").arg(newCaseId));
        // With the remembered path cleared, the file name comes from the new record, in the folder
        // of new case files.
        m_rememberedPath.clear();
        showRecord(std::move(*stored));
    });
}

void CaseSession::hideCase() {
    forgetCase();
}

// --- The case file

QString CaseSession::caseFilePath() const {
    // A path from a file that was opened, or chosen in "Salvar Como", wins; otherwise the name
    // comes from the record.
    if (!m_rememberedPath.isEmpty())
        return m_rememberedPath;
    return m_settings.caseFileFolder + CaseFileName(record());
}

bool CaseSession::renumber(const CaseNumberFields& fields,
                           const std::function<void(const QString& column)>& focusField) {
    return act([&] {
        // A pending edit is posted first, so the renumbering starts from the stored record.
        postWhenEditing();
        if (auto failure = RenumberCase(m_database, m_storedId, fields)) {
            m_prompts.showInfo(failure->message);
            if (focusField)
                focusField(failure->field);
            throw PostAbandoned{};
        }
        // The record is read back under the number as typed, trimmed. The case file is not written
        // here; saveAs does that.
        const qint64 newId = fields.number.trimmed().toLongLong();
        m_record = *ReadCaseRecord(m_database, newId);
        m_storedId = newId;
        m_state = RecordState::Browse;
        m_view.showRecord();
    });
}

QString CaseSession::proposedSaveAsPath() const {
    // Uses the current file's folder and the name the record now gives, so after a renumber it
    // carries the new number.
    return QFileInfo(caseFilePath()).absolutePath() + QLatin1Char('/') + CaseFileName(record());
}

bool CaseSession::saveAs(const QString& path) {
    // Set before the write, so the lock and the file are those of the new path. It stays set even
    // when the write fails.
    m_rememberedPath = path;
    return act([&] { exportCurrentCase(); });
}

void CaseSession::saveAsCancelled() {
    // The proposed path becomes the file written from now on.
    m_rememberedPath = proposedSaveAsPath();
}

// --- Calculation

bool CaseSession::calculate() {
    // A refused post of pending edits stops the calculation before the progress starts.
    if (!hasCase() || !postIfEditing())
        return false;
    // The progress maximum is one step per ticked item plus one. With none ticked (maximum 1), the
    // default items run in place of preparing the salary history.
    const int maximum = countTickedItems() + 1;
    m_view.beginCalculation(maximum);
    QString error;
    bool calculated = false;
    try {
        if (maximum == 1)
            runDefaultItems();
        else
            m_engine.prepareSalaryHistory(record());
        // The run writes its results into the record in edit state, and the post stores them and
        // writes the file.
        m_engine.runCalculation(edit(), m_view);
        post();
        calculated = true;
    } catch (const PostAbandoned&) {
    } catch (const Error& failure) {
        // A refused post has already shown its message; an Error is kept and shown only after the
        // progress has ended.
        error = failure.message();
    }
    m_view.showRecord();
    m_view.endCalculation();
    if (!error.isEmpty())
        m_prompts.showError(error);
    return calculated;
}

} // namespace quorra
