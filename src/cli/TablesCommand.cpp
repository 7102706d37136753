#include "cli/TablesCommand.h"

#include "base/Error.h"
#include "base/Feedback.h"
#include "base/ProgramFolder.h"
#include "cli/Console.h"
#include "core/database/Schema.h"
#include "core/reference/TableFiles.h"
#include "core/store/ProgramDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSqlQuery>

namespace quorra::cli {

namespace {

int Import(CommandLine& arguments) {
    const auto home = arguments.takeValue(QStringLiteral("--home"));
    const ImportMode mode =
        arguments.takeFlag(QStringLiteral("--replace")) ? ImportMode::Replace : ImportMode::Merge;
    const QStringList files = arguments.positional();
    if (files.isEmpty())
        throw UsageError{QStringLiteral("Informe os arquivos de tabela.")};
    std::vector<TableFileImport> imports;
    for (const QString& file : files) {
        const TableFileFormat* format = TableFileFormatForPath(file);
        if (!format) {
            throw Error(
                QStringLiteral("O arquivo \"%1\" não é um arquivo de tabela (FaixasINSS.dat, "
                               "Diario.dat, Valores.dat ou FaixasIR2.dat).")
                    .arg(file));
        }
        imports.push_back({format, file});
    }
    auto database = OpenProgramDatabase(ResolveProgramFolder(home.value_or(QString())));
    Feedback silent;
    ImportTableFiles(*database, imports, mode, silent);
    for (const TableFileImport& import : imports) {
        PrintLine(QStringLiteral("%1: tabela %2 atualizada.")
                      .arg(QFileInfo(import.path).fileName(), import.format->tableName));
    }
    return 0;
}

int Export(CommandLine& arguments) {
    const auto home = arguments.takeValue(QStringLiteral("--home"));
    const auto out = arguments.takeValue(QStringLiteral("--out"));
    if (!out || !arguments.positional().isEmpty())
        throw UsageError{QStringLiteral("Informe a pasta de saída com --out.")};
    if (!QDir().mkpath(*out))
        throw Error(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(*out));
    auto database = OpenProgramDatabase(ResolveProgramFolder(home.value_or(QString())));
    for (const TableFileFormat& format : TableFileFormats()) {
        const QString path = QDir(*out).filePath(format.fileName);
        ExportTableFile(*database, format, path);
        PrintLine(path);
    }
    return 0;
}

// "YYYY-MM" as a year-month key.
int MonthKeyOf(const QString& text, const QString& option) {
    static const QRegularExpression pattern(QStringLiteral("^(\\d{4})-(\\d{2})$"));
    const auto match = pattern.match(text);
    const int month = match.hasMatch() ? match.captured(2).toInt() : 0;
    if (month < 1 || month > 12)
        throw UsageError{QStringLiteral("%1 espera um mês no formato AAAA-MM.").arg(option)};
    return match.captured(1).toInt() * 12 + month;
}

QString CsvField(const QVariant& value, ColumnType type) {
    if (value.isNull())
        return {};
    if (type == ColumnType::Float)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    QString text = value.toString();
    if (text.contains(QLatin1Char(',')) || text.contains(QLatin1Char('"')))
        text = QLatin1Char('"') + text.replace(QLatin1String("\""), QLatin1String("\"\"")) +
               QLatin1Char('"');
    return text;
}

int Show(CommandLine& arguments) {
    const auto home = arguments.takeValue(QStringLiteral("--home"));
    const auto from = arguments.takeValue(QStringLiteral("--from"));
    const auto to = arguments.takeValue(QStringLiteral("--to"));
    const QStringList rest = arguments.positional();
    if (rest.size() != 1)
        throw UsageError{QStringLiteral("Informe uma tabela.")};
    const TableDef& table = ReferenceTable(rest.first());

    QString monthKey;
    if (table.indexOf(u"Data") >= 0)
        monthKey = QStringLiteral("(CAST(substr(Data, 1, 4) AS INTEGER) * 12 + "
                                  "CAST(substr(Data, 6, 2) AS INTEGER))");
    else if (table.indexOf(u"Ano") >= 0)
        monthKey = QStringLiteral("(Ano * 12 + Mes)");
    if (monthKey.isEmpty() && (from || to))
        throw UsageError{QStringLiteral("A tabela %1 não é mensal.").arg(table.name)};

    QStringList columns;
    for (const ColumnDef& column : table.columns)
        columns << column.name;
    QString sql = QStringLiteral("SELECT %1 FROM %2 WHERE 1 = 1")
                      .arg(columns.join(QStringLiteral(", ")), table.name);
    if (from)
        sql += QStringLiteral(" AND %1 >= %2")
                   .arg(monthKey)
                   .arg(MonthKeyOf(*from, QStringLiteral("--from")));
    if (to)
        sql += QStringLiteral(" AND %1 <= %2")
                   .arg(monthKey)
                   .arg(MonthKeyOf(*to, QStringLiteral("--to")));
    sql += QStringLiteral(" ORDER BY ") + table.key.join(QStringLiteral(", "));

    auto database = OpenProgramDatabase(ResolveProgramFolder(home.value_or(QString())));
    QSqlQuery query = database->execute(sql);
    PrintLine(columns.join(QLatin1Char(',')));
    while (query.next()) {
        QStringList fields;
        for (int i = 0; i < columns.size(); ++i)
            fields << CsvField(query.value(i), table.columns[static_cast<size_t>(i)].type);
        PrintLine(fields.join(QLatin1Char(',')));
    }
    return 0;
}

} // namespace

int RunTablesCommand(const QString& action, CommandLine& arguments) {
    if (action == QLatin1String("import"))
        return Import(arguments);
    if (action == QLatin1String("export"))
        return Export(arguments);
    if (action == QLatin1String("show"))
        return Show(arguments);
    throw UsageError{QStringLiteral("Comando desconhecido: tables %1.").arg(action)};
}

} // namespace quorra::cli
