#include "core/store/ProgramDatabase.h"

#include "base/ProgramFolder.h"
#include "core/database/Schema.h"
#include "core/reference/ShippedTables.h"

#include <QSqlQuery>

namespace quorra {

std::unique_ptr<Database> OpenProgramDatabase(const QString& programFolder) {
    auto database = std::make_unique<Database>(DataDirectory(programFolder));
    EnsureReferenceTables(*database);
    return database;
}

std::unique_ptr<Database> OpenPrivateDatabase(const QString& programFolder) {
    const QString programFile = OpenProgramDatabase(programFolder)->filePath();
    auto database = Database::inMemory();
    database->execute(QStringLiteral("ATTACH DATABASE ? AS programa"), {programFile});
    {
        Transaction transaction(*database);
        for (const TableDef& table : ReferenceTableDefs()) {
            // The statements that made the table and its indices, as the program's database
            // holds them; CREATE without a schema name creates in the private database.
            QSqlQuery schema = database->execute(
                QStringLiteral("SELECT sql FROM programa.sqlite_master WHERE tbl_name = ? "
                               "COLLATE NOCASE AND sql IS NOT NULL ORDER BY type DESC"),
                {table.name});
            QStringList statements;
            while (schema.next())
                statements << schema.value(0).toString();
            schema.finish();
            for (const QString& statement : statements)
                database->execute(statement);
            database->execute(
                QStringLiteral("INSERT INTO main.%1 SELECT * FROM programa.%1").arg(table.name));
        }
        transaction.commit();
    }
    database->execute(QStringLiteral("DETACH DATABASE programa"));
    return database;
}

} // namespace quorra
