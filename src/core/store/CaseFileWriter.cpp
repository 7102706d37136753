#include "core/store/CaseFileWriter.h"

#include "base/Error.h"
#include "base/TextFile.h"
#include "base/Windows1252.h"
#include "core/database/RowStore.h"
#include "core/store/CaseFileText.h"
#include "core/store/CaseVersions.h"
#include "core/store/RecentFiles.h"

#include <map>
#include <vector>

namespace quorra {

namespace {

const QLatin1String kLineEnd("\r\n");

// The markup of one table, built once: the lines that open and close a row and the tags around
// each column's value.
struct TableMarkup {
    QString open;
    QString close;
    std::vector<QString> columnOpen;
    std::vector<QString> columnClose;
};

TableMarkup MarkupOf(const TableDef& table) {
    const QString name = table.name.toUpper();
    TableMarkup markup{QLatin1String(" <") + name + QLatin1Char('>') + kLineEnd,
                       QLatin1String(" </") + name + QLatin1Char('>') + kLineEnd,
                       {},
                       {}};
    for (const ColumnDef& column : table.columns) {
        const QString columnName = column.name.toUpper();
        markup.columnOpen.push_back(QLatin1String("  <") + columnName + QLatin1Char('>'));
        markup.columnClose.push_back(QLatin1String("</") + columnName + QLatin1Char('>') +
                                     kLineEnd);
    }
    return markup;
}

const TableMarkup& Markup(const TableDef& table) {
    static const std::map<const TableDef*, TableMarkup> markups = [] {
        std::map<const TableDef*, TableMarkup> all;
        for (const TableDef* each : CaseTableList())
            all.emplace(each, MarkupOf(*each));
        return all;
    }();
    return markups.at(&table);
}

void AppendRow(QString& text, const Row& row) {
    const TableMarkup& markup = Markup(row.table());
    text += markup.open;
    for (size_t i = 0; i < markup.columnOpen.size(); ++i) {
        const QString value = row.fileText(static_cast<int>(i));
        if (value.isEmpty())
            continue;
        text += markup.columnOpen[i];
        text += EscapeCaseFileValue(value);
        text += markup.columnClose[i];
    }
    text += markup.close;
}

} // namespace

QByteArray CaseFileBytes(const Database& database, qint64 caseId) {
    const RowStore store(database);
    QString text;
    text.reserve(64 * 1024);
    text += QLatin1String("<PROCESSO>") + kLineEnd;
    for (const TableDef* table : CaseTableList()) {
        for (const Row& row : store.caseRows(*table, caseId))
            AppendRow(text, row);
    }
    text += QLatin1String("</PROCESSO>") + kLineEnd;
    const auto bytes = EncodeWindows1252(text);
    if (!bytes) {
        // Values are checked when they are entered; this only guards a value that slipped by.
        throw Error(
            QStringLiteral("O caractere \"%1\" não pode ser gravado no arquivo do processo.")
                .arg(FirstCharacterOutsideWindows1252(text)));
    }
    return *bytes;
}

void WriteCaseFile(const Database& database, const QString& path, qint64 caseId) {
    const QByteArray bytes = CaseFileBytes(database, caseId);
    KeepCaseVersion(path, bytes);
    WriteFileAtomically(path, bytes);
}

void ExportCaseFile(const Database& database, const QString& path, qint64 caseId,
                    const QString& programFolder) {
    WriteCaseFile(database, path, caseId);
    RememberRecentFile(programFolder, path);
}

} // namespace quorra
