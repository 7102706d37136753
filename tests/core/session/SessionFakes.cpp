/*
 * Test doubles for a calculation session. FakeEngine records each call it receives as a text line
 * in `calls`, and some of its methods also change the case record or delete rows from its
 * database. FakeDialogs builds FakeDialog objects that log each opening into the shared `opened`
 * list and return a scripted result. PrepareSessionProgram sets up case tables, index rows and the
 * case folder before a session runs, so tests can check the order of calls from these lists.
 */
#include "core/session/SessionFakes.h"

#include "base/BrazilianFormat.h"
#include "base/Error.h"
#include "core/database/Database.h"
#include "core/database/Row.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/store/CaseTables.h"
#include "support/TestFolders.h"

#include <QDir>

namespace quorra::test {

namespace {

// Writes booleans as "S"/"N" to keep logged call lines short, e.g. true,false gives "13=S
// ferias=N".
QString Flag(bool value) {
    return value ? QStringLiteral("S") : QStringLiteral("N");
}

// Keeps a reference to a list owned by the factory, so that list must outlive every dialog made
// from it.
class FakeDialog : public ItemDialog {
public:
    FakeDialog(QString name, DialogScript script, QStringList& opened)
        : m_name(std::move(name))
        , m_script(std::move(script))
        , m_opened(opened) {}

    bool executeForCase(qint64 caseId) override { return open(caseId, QString()); }
    bool executeForCase(qint64 caseId, const Row& caseRecord) override {
        // With name "X", case 7 and NUMERO 3, the logged entry is "X 7 with record 3".
        return open(caseId, QStringLiteral(" with record %1").arg(caseRecord.integer(u"NUMERO")));
    }
    bool hasNoRows() const override { return m_script.hasNoRows; }

private:
    // Logs before running the onOpen hook, so the entry is kept even if the hook throws, then
    // returns the scripted accept value.
    bool open(qint64 caseId, const QString& detail) {
        m_opened << QStringLiteral("%1 %2%3").arg(m_name).arg(caseId).arg(detail);
        if (m_script.onOpen)
            m_script.onOpen(caseId);
        return m_script.accept;
    }

    QString m_name;
    DialogScript m_script;
    QStringList& m_opened;
};

} // namespace

// Each listed date gets one index row at rate 1.25; mkpath also succeeds when the folder already
// exists.
void PrepareSessionProgram(TestProgram& program, CaseView& view,
                           std::initializer_list<QDate> indexDates, const QString& caseFolder) {
    CreateCaseTables(program.database(), view);
    for (const QDate& date : indexDates)
        program.insertIndex(date, 1.25);
    QDir().mkpath(caseFolder);
}

void FakeEngine::setContractDates(const QDate& start, const QDate& end) {
    contractStart = start;
    contractEnd = end;
}

void FakeEngine::prepareSalaryHistory(const Row& caseRecord) {
    calls << QStringLiteral("PrepareSalaryHistory %1").arg(caseRecord.integer(u"PROCESSO_ID"));
}

void FakeEngine::runCalculation(Row& caseRecord, Feedback& feedback) {
    calls << QStringLiteral("RunCalculation");
    // The timestamp is set before the failure check, so a failing run still changes DATA_CALCULO
    // but advances no progress and leaves the money fields untouched.
    caseRecord.setTimestamp(u"DATA_CALCULO", QDateTime(QDate(2009, 4, 15), QTime(10, 30)));
    if (failure)
        throw CalculationError(*failure);
    feedback.advanceProgress();
    caseRecord.setMoney(u"VALOR_SALARIO", Money::fromUnits(10'000'000));
    caseRecord.setMoney(u"TOTAL_CALCULO", Money::fromUnits(15'000'000));
    caseRecord.setMoney(u"LIQUIDO_RECLAMANTE", Money::fromUnits(12'000'000));
}

// Takes end before start and logs them in that order; the parameters hide the stored contract
// dates.
void FakeEngine::createSalaryDefaults(const QDate& contractEnd, const QDate& contractStart,
                                      qint64 caseId) {
    calls << QStringLiteral("CreateSalaryDefaults %1 %2 %3")
                 .arg(DateText(contractEnd), DateText(contractStart))
                 .arg(caseId);
}

// Has no date parameters, so it logs the contract dates last stored by setContractDates.
void FakeEngine::createThirteenthDefaults(qint64 caseId) {
    calls << QStringLiteral("CreateThirteenthDefaults %1 (contract %2 %3)")
                 .arg(caseId)
                 .arg(DateText(contractStart), DateText(contractEnd));
}

void FakeEngine::createVacationDefaults(const QDate& contractEnd, const QDate& contractStart,
                                        qint64 caseId) {
    calls << QStringLiteral("CreateVacationDefaults %1 %2 %3")
                 .arg(DateText(contractEnd), DateText(contractStart))
                 .arg(caseId);
}

QString FakeEngine::removeNoticePeriod(bool thirteenthTicked, bool vacationTicked,
                                       const QDate& contractEnd, const QDate& contractStart,
                                       qint64 caseId) {
    calls << QStringLiteral("RemoveNoticePeriod 13=%1 ferias=%2 %3 %4 %5")
                 .arg(Flag(thirteenthTicked), Flag(vacationTicked), DateText(contractEnd),
                      DateText(contractStart))
                 .arg(caseId);
    // Deletes the notice rows whatever the flags say, then returns the message the test
    // configured.
    RowStore(m_database).deleteCaseRows(CaseTable(u"TAB_AVISO_PREVIO"), caseId);
    return noticeRemovalMessage;
}

// Only reads the database and logs no call, so it does not show up in `calls`.
bool FakeEngine::interestRowMissing(qint64 caseId) {
    return RowStore(m_database).caseRows(CaseTable(u"TAB_JUROS"), caseId).empty();
}

void FakeEngine::deleteCaseRows(const QString& table, qint64 caseId) {
    calls << QStringLiteral("DeleteCaseRows %1").arg(table);
    RowStore(m_database).deleteCaseRows(CaseTable(table), caseId);
}

void FakeEngine::deleteCaseRowsWithStatus(const QString& table, StatusSink* status, qint64 caseId) {
    // A null sink skips the status text, but the call is still logged and the rows are still
    // deleted.
    if (status)
        status->showStatus(QStringLiteral("Excluindo da Tabela ") + table);
    calls << QStringLiteral("DeleteCaseRowsWithStatus %1").arg(table);
    RowStore(m_database).deleteCaseRows(CaseTable(table), caseId);
}

std::unique_ptr<ItemDialog> FakeDialogs::createItemDialog(CalculationItem item) {
    // The item's script is passed by value, so changing `scripts` later does not affect dialogs
    // already created.
    return std::make_unique<FakeDialog>(ItemInfo(item).caption, scripts[item], opened);
}

std::unique_ptr<ItemDialog> FakeDialogs::createSalaryHistoryDialog() {
    return std::make_unique<FakeDialog>(QStringLiteral("Variação Salarial"), salaryHistory, opened);
}

} // namespace quorra::test
