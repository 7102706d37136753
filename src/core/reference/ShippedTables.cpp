#include "core/reference/ShippedTables.h"

#include "base/Calendar.h"
#include "base/Error.h"
#include "core/database/Database.h"
#include "core/database/Row.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/reference/MonthlySeries.h"

#include <QFile>
#include <QStringList>

// The shipped tables are a resource of a static library, registered when first needed, so that
// only the programs that fill a database carry them.
static void RegisterShippedTables() {
    Q_INIT_RESOURCE(reference);
}

namespace quorra {

namespace {

// The bit of PRAGMA user_version that says the monthly series were given to the database.
constexpr qint64 kSeriesShipped = 1;

// The shipped file of each reference table.
struct ShippedFile {
    const char* table;
    const char* resource;
};
constexpr ShippedFile kShippedFiles[] = {
    {"DIARIO", ":/reference/diario.csv"},
    {"VALORES", ":/reference/valores.csv"},
    {"FAIXASINSS", ":/reference/faixasinss.csv"},
    {"FAIXASIR", ":/reference/faixasir.csv"},
    {"PrevEmpregador", ":/reference/prevempregador.csv"},
    {"PrevSAT", ":/reference/prevsat.csv"},
    {"PrevTerceiro", ":/reference/prevterceiro.csv"},
    {"tab_OUTROS_DESCRICAO", ":/reference/outros_descricao.csv"},
};

// Splits one CSV line; fields may be quoted with '"' and hold commas.
QStringList SplitCsvLine(QStringView line) {
    QStringList fields;
    if (!line.contains(u'"')) {
        // Nearly every line: no quoted field.
        for (const QStringView field : line.split(u','))
            fields << field.toString();
        return fields;
    }
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                field += c;
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            fields << field;
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    return fields;
}

bool TableExists(const Database& database, const QString& name) {
    return !database
                .scalar(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND "
                                       "name = ? COLLATE NOCASE"),
                        {name})
                .isNull();
}

// The CSV text of a value as the database stores it ("." as decimal point, ISO dates).
void SetFromCsv(Row& row, int index, const QString& text, const QString& resource) {
    const ColumnDef& column = row.table().columns[static_cast<size_t>(index)];
    bool ok = true;
    switch (column.type) {
    case ColumnType::Integer:
    case ColumnType::SmallInt:
        row.setValue(index, static_cast<qint64>(text.toLongLong(&ok)));
        break;
    case ColumnType::Float:
        row.setValue(index, text.toDouble(&ok));
        break;
    case ColumnType::Date: {
        const QDate date = DateFromStorageText(text);
        ok = date.isValid();
        row.setValue(index, date);
        break;
    }
    default:
        row.setValue(index, text.isEmpty() ? FieldValue() : FieldValue(text));
        break;
    }
    if (!ok) {
        throw Error(QStringLiteral("Valor \"%1\" inválido na coluna %2 de %3.")
                        .arg(text, column.name, resource));
    }
}

void Fill(const Database& database, const TableDef& table, const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Tabela %1 não encontrada no programa.").arg(resource));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    const QStringList header = SplitCsvLine(lines.value(0).trimmed());
    std::vector<int> columnOf;
    for (const QString& name : header) {
        const int index = table.indexOf(name.trimmed());
        if (index < 0)
            throw Error(QStringLiteral("Coluna %1 desconhecida em %2.").arg(name, resource));
        columnOf.push_back(index);
    }
    RowInserter inserter(database, table);
    for (qsizetype n = 1; n < lines.size(); ++n) {
        const QString line = lines[n].trimmed();
        if (line.isEmpty())
            continue;
        const QStringList fields = SplitCsvLine(line);
        if (fields.size() != static_cast<qsizetype>(columnOf.size()))
            throw Error(QStringLiteral("Linha %1 de %2 incompleta.").arg(n + 1).arg(resource));
        Row row(table);
        for (size_t i = 0; i < columnOf.size(); ++i)
            SetFromCsv(row, columnOf[i], fields[static_cast<qsizetype>(i)], resource);
        inserter.insert(row);
    }
}

} // namespace

void CreateEmptyReferenceTables(Database& database) {
    Transaction transaction(database);
    for (const TableDef& table : ReferenceTableDefs())
        database.execute(CreateTableStatement(table));
    const qint64 version = database.scalar(QStringLiteral("PRAGMA user_version")).toLongLong();
    database.execute(QStringLiteral("PRAGMA user_version = %1").arg(version | kSeriesShipped));
    transaction.commit();
}

void EnsureReferenceTables(Database& database) {
    RegisterShippedTables();
    Transaction transaction(database);
    for (const ShippedFile& shipped : kShippedFiles) {
        const TableDef& table = ReferenceTable(QString::fromLatin1(shipped.table));
        if (TableExists(database, table.name))
            continue;
        database.execute(CreateTableStatement(table));
        Fill(database, table, QString::fromLatin1(shipped.resource));
    }
    // The monthly series of the correction criteria share the daily index table. A database
    // filled before they were shipped gets them once, when it has none; the database remembers
    // that (bit 1 of user_version), so that a table replaced later by a server's "Diario.dat"
    // without them stays as it was imported.
    const qint64 version = database.scalar(QStringLiteral("PRAGMA user_version")).toLongLong();
    if ((version & kSeriesShipped) == 0) {
        if (database
                .scalar(
                    QStringLiteral("SELECT 1 FROM DIARIO WHERE CodIndice BETWEEN ? AND ? LIMIT 1"),
                    {static_cast<int>(MonthlySeries::IpcaE),
                     static_cast<int>(MonthlySeries::LegalRate)})
                .isNull())
            Fill(database, ReferenceTable(u"DIARIO"),
                 QStringLiteral(":/reference/series_mensais.csv"));
        database.execute(QStringLiteral("PRAGMA user_version = %1").arg(version | kSeriesShipped));
    }
    transaction.commit();
}

} // namespace quorra
