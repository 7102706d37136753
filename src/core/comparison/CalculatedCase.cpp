#include "core/comparison/CalculatedCase.h"

#include "base/Error.h"
#include "base/Feedback.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/store/CaseFileReader.h"

#include <QFileInfo>

namespace quorra {

const std::vector<Row>& CalculatedCase::rows(const QString& table) const {
    static const std::vector<Row> none;
    const auto found = tables.find(table);
    return found == tables.end() ? none : found->second;
}

CalculatedCase ReadCalculatedCase(const Database& database, qint64 caseId, const QString& name) {
    const RowStore store(database);
    CalculatedCase calculated{name, {}};
    for (const TableDef* table : CaseTableList())
        calculated.tables.emplace(table->name, store.caseRows(*table, caseId));
    if (calculated.rows(QStringLiteral("TAB_PROCESSO")).empty())
        throw Error(QStringLiteral("O arquivo \"%1\" não contém um processo.").arg(name));
    if (calculated.record().isNull(u"DATA_CALCULO")) {
        throw Error(QStringLiteral("O processo do arquivo \"%1\" ainda não foi calculado: abra-o "
                                   "e use \"Calcular\" antes de compará-lo.")
                        .arg(name));
    }
    return calculated;
}

CalculatedCase ReadCalculatedCaseFile(Database& database, const QString& path,
                                      UserPrompts& prompts) {
    StatusSink silent;
    ImportCaseFileRows(database, path, prompts, silent);
    const QVariant caseId = database.scalar(QStringLiteral("SELECT PROCESSO_ID FROM TAB_PROCESSO"));
    const QString name = QFileInfo(path).fileName();
    if (caseId.isNull())
        throw Error(QStringLiteral("O arquivo \"%1\" não contém um processo.").arg(name));
    return ReadCalculatedCase(database, caseId.toLongLong(), name);
}

} // namespace quorra
