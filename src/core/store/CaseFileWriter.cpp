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

constexpr char kLineEnd[] = "\r\n";

// The markup of one table, built once: the lines that open and close a row and the tags around
// each column's value. Names are ASCII, the same bytes in Windows-1252.
struct TableMarkup {
    QByteArray open;
    QByteArray close;
    std::vector<QByteArray> columnOpen;
    std::vector<QByteArray> columnClose;
};

TableMarkup MarkupOf(const TableDef& table) {
    const QByteArray name = table.name.toUpper().toLatin1();
    TableMarkup markup{" <" + name + '>' + kLineEnd, " </" + name + '>' + kLineEnd, {}, {}};
    for (const ColumnDef& column : table.columns) {
        const QByteArray columnName = column.name.toUpper().toLatin1();
        markup.columnOpen.push_back("  <" + columnName + '>');
        markup.columnClose.push_back("</" + columnName + '>' + kLineEnd);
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

void AppendRow(QByteArray& bytes, const Row& row) {
    const TableMarkup& markup = Markup(row.table());
    bytes += markup.open;
    for (size_t i = 0; i < markup.columnOpen.size(); ++i) {
        const QString value = row.fileText(static_cast<int>(i));
        if (value.isEmpty())
            continue;
        bytes += markup.columnOpen[i];
        const QString escaped = EscapeCaseFileValue(value);
        if (!AppendWindows1252(bytes, escaped)) {
            // Values are checked when they are entered; this only guards a value that slipped
            // by.
            throw Error(
                QStringLiteral("O caractere \"%1\" não pode ser gravado no arquivo do processo.")
                    .arg(FirstCharacterOutsideWindows1252(escaped)));
        }
        bytes += markup.columnClose[i];
    }
    bytes += markup.close;
}

} // namespace

QByteArray CaseFileBytes(const Database& database, qint64 caseId) {
    const RowStore store(database);
    QByteArray bytes;
    bytes.reserve(64 * 1024);
    bytes += QByteArray("<PROCESSO>") + kLineEnd;
    for (const TableDef* table : CaseTableList()) {
        for (const Row& row : store.caseRows(*table, caseId))
            AppendRow(bytes, row);
    }
    bytes += QByteArray("</PROCESSO>") + kLineEnd;
    return bytes;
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
