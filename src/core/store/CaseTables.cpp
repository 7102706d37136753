#include "core/store/CaseTables.h"

#include "base/Feedback.h"
#include "core/database/Database.h"
#include "core/database/Schema.h"

#include <QStringList>

namespace quorra {

void DropCaseTables(Database& database, StatusSink& status) {
    status.showStatus(QStringLiteral("Apagando Tabelas."));
    for (const TableDef* table : CaseTableList())
        database.execute(QStringLiteral("DROP TABLE IF EXISTS ") + table->name);
}

void CreateCaseTables(Database& database, StatusSink& status) {
    Transaction transaction(database);
    DropCaseTables(database, status);
    for (const TableDef& table : CaseTablesInCreationOrder()) {
        status.showStatus(QStringLiteral("Criando Tabelas - %1.").arg(table.title));
        database.execute(CreateTableStatement(table));
    }
    transaction.commit();
    status.showStatus(QStringLiteral("Tabelas Criadas."));
}

void EmptyCaseTables(Database& database, StatusSink& status) {
    static const QString countCaseTables = [] {
        QStringList names;
        for (const TableDef* table : CaseTableList())
            names << QLatin1Char('\'') + table->name.toUpper() + QLatin1Char('\'');
        return QStringLiteral("SELECT count(*) FROM sqlite_master WHERE type = 'table' AND "
                              "upper(name) IN (%1)")
            .arg(names.join(QLatin1Char(',')));
    }();
    const qint64 present = database.scalar(countCaseTables).toLongLong();
    if (present < static_cast<qint64>(CaseTableList().size())) {
        CreateCaseTables(database, status);
        return;
    }
    status.showStatus(QStringLiteral("Apagando Tabelas."));
    for (const TableDef* table : CaseTableList())
        database.run(QStringLiteral("DELETE FROM ") + table->name);
}

} // namespace quorra
