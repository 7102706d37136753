#include "core/reports/CaseReportData.h"

#include "base/Error.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"

namespace quorra {

CaseReportData ReadCaseReportData(const Database& database, qint64 caseId) {
    const RowStore store(database);
    std::vector<Row> records = store.caseRows(CaseTable(u"TAB_PROCESSO"), caseId);
    if (records.empty())
        throw Error(QStringLiteral("Processo %1 não encontrado.").arg(caseId));
    QDate filingDate = records.front().date(u"DATA_AJUIZAMENTO");
    if (!filingDate.isValid()) {
        const std::vector<Row> interest = store.caseRows(CaseTable(u"TAB_JUROS"), caseId);
        if (!interest.empty())
            filingDate = interest.front().date(u"DATA_INICIO_JUROS");
    }
    CaseReportData data{
        .caseRecord = std::move(records.front()),
        .statement = store.caseRows(CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"), caseId),
        .filingDate = filingDate,
        .weeklyRest = store.caseRows(CaseTable(u"TAB_RSR"), caseId),
    };
    if (std::vector<Row> incomeTax = store.caseRows(CaseTable(u"TAB_IR"), caseId);
        !incomeTax.empty())
        data.incomeTax = std::move(incomeTax.front());
    if (std::vector<Row> interest = store.caseRows(CaseTable(u"TAB_JUROS"), caseId);
        !interest.empty())
        data.interest = std::move(interest.front());
    data.vacations = store.caseRows(CaseTable(u"TAB_FERIAS"), caseId);
    if (std::vector<Row> fgts = store.caseRows(CaseTable(u"TAB_FGTS"), caseId); !fgts.empty())
        data.fgts = std::move(fgts.front());
    data.overtime = store.caseRows(CaseTable(u"TAB_HORAS_EXTRAS"), caseId);
    if (std::vector<Row> notice = store.caseRows(CaseTable(u"TAB_AVISO_PREVIO"), caseId);
        !notice.empty())
        data.notice = std::move(notice.front());
    data.thirteenth = store.caseRows(CaseTable(u"TAB_13_SALARIO"), caseId);
    return data;
}

} // namespace quorra
