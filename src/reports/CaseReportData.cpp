/*
 * Loads what a case report needs: the case's TAB_PROCESSO row, the first when several come back,
 * and all of its TAB_DEMONSTRATIVO_MENSAL rows. It throws Error naming the case id when there is
 * no process row.
 */
#include "reports/CaseReportData.h"

#include "shell/Error.h"
#include "store/RowStore.h"
#include "store/Schema.h"

namespace quorra {

CaseReportData ReadCaseReportData(const Database& database, qint64 caseId) {
    const RowStore store(database);
    std::vector<Row> records = store.caseRows(CaseTable(u"TAB_PROCESSO"), caseId);
    if (records.empty())
        throw Error(QStringLiteral("Processo %1 não encontrado.").arg(caseId));
    return {std::move(records.front()),
            store.caseRows(CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"), caseId)};
}

} // namespace quorra
