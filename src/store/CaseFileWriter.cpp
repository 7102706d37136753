/*
 * Writes a case in its file format: a <PROCESSO> element holding, table by table in CaseTableList
 * order, one element per row named after its table in upper case. Each row holds one child element
 * per column with a non-empty file text. Line ends are CRLF and the bytes are Windows-1252.
 * ExportCaseFile writes those bytes to the path and then records the path among the recent files.
 */
#include "store/CaseFileWriter.h"

#include "shell/Error.h"
#include "shell/Windows1252.h"
#include "store/CaseFileText.h"
#include "store/RecentFiles.h"
#include "store/RowStore.h"
#include "store/TextFile.h"

namespace quorra {

namespace {

const QLatin1String kLineEnd("\r\n");

// Rows are indented one space and columns two. A row of table t with column a gives " <T>", then "
// <A>" + escaped value + "</A>", then " </T>".
void AppendRow(QString& text, const Row& row) {
    const TableDef& table = row.table();
    const QString name = table.name.toUpper();
    text += QLatin1String(" <") + name + QLatin1Char('>') + kLineEnd;
    for (int i = 0; i < static_cast<int>(table.columns.size()); ++i) {
        const QString value = row.fileText(i);
        // An empty file text writes no element for that column.
        if (value.isEmpty())
            continue;
        const QString column = table.columns[static_cast<size_t>(i)].name.toUpper();
        text += QLatin1String("  <") + column + QLatin1Char('>') + EscapeCaseFileValue(value) +
                QLatin1String("</") + column + QLatin1Char('>') + kLineEnd;
    }
    text += QLatin1String(" </") + name + QLatin1Char('>') + kLineEnd;
}

} // namespace

QByteArray CaseFileBytes(const Database& database, qint64 caseId) {
    const RowStore store(database);
    QString text = QLatin1String("<PROCESSO>") + kLineEnd;
    for (const TableDef* table : CaseTableList()) {
        for (const Row& row : store.caseRows(*table, caseId))
            AppendRow(text, row);
    }
    text += QLatin1String("</PROCESSO>") + kLineEnd;
    // EncodeWindows1252 returns nothing when some character is outside the code page, and the
    // message then names the first such character.
    const auto bytes = EncodeWindows1252(text);
    if (!bytes) {
        // Values are checked when they are entered; this only guards a value that slipped by.
        throw Error(
            QStringLiteral("O caractere \"%1\" não pode ser gravado no arquivo do processo.")
                .arg(FirstCharacterOutsideWindows1252(text)));
    }
    return *bytes;
}

void ExportCaseFile(const Database& database, const QString& path, qint64 caseId,
                    const QString& programFolder) {
    // A throw from the write skips RememberRecentFile, so only written files enter the recent
    // list.
    WriteFileAtomically(path, CaseFileBytes(database, caseId));
    RememberRecentFile(programFolder, path);
}

} // namespace quorra
