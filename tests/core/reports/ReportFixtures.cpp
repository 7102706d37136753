/*
 * Helpers the report tests share: loading a sample case as the reports see it, and finding rows
 * and cells of a ReportDocument by their text.
 */
#include "core/reports/ReportFixtures.h"

#include "base/Feedback.h"
#include "core/database/Database.h"
#include "core/store/CaseFileReader.h"
#include "support/RecordingPrompts.h"

#include <numeric>

namespace quorra::test {

CaseReportData SampleCaseData(Database& database, const QString& sample) {
    RecordingPrompts prompts;
    StatusSink status;
    // The import fills the database from the golden file; the prompts and status it raises are
    // collected and not checked.
    ImportCaseFileRows(database,
                       QStringLiteral(QUORRA_GOLDEN_DIR "/%1/expected.QRA.XML").arg(sample),
                       prompts, status);
    // The import leaves one case, so the PROCESSO_ID that scalar reads from TAB_PROCESSO names it.
    return ReadCaseReportData(
        database,
        database.scalar(QStringLiteral("SELECT PROCESSO_ID FROM TAB_PROCESSO")).toLongLong());
}

QStringList CellTexts(const ReportRow& row) {
    QStringList texts;
    for (const ReportCell& cell : row.cells)
        texts << cell.text;
    return texts;
}

const ReportRow* RowStartingWith(const std::vector<ReportRow>& rows, const QString& text) {
    for (const ReportRow& row : rows) {
        if (!row.cells.empty() && row.cells.front().text == text)
            return &row;
    }
    return nullptr;
}

const ReportCell* CellAfter(const ReportSection& section, const QString& caption) {
    // Header rows are searched before body rows, and the first match wins.
    for (const auto* part : {&section.pageHeader, &section.body}) {
        for (const ReportRow& row : *part) {
            // i + 1 < size stops before the last cell, which has no cell after it to return.
            for (size_t i = 0; i + 1 < row.cells.size(); ++i) {
                if (row.cells[i].text == caption)
                    return &row.cells[i + 1];
            }
        }
    }
    return nullptr;
}

bool RowsCoverTheirColumns(const ReportDocument& document) {
    for (const ReportSection& section : document.sections) {
        for (const auto* part : {&section.pageHeader, &section.body}) {
            for (const ReportRow& row : *part) {
                const int spans = std::accumulate(
                    row.cells.begin(), row.cells.end(), 0,
                    [](int sum, const ReportCell& cell) { return sum + cell.span; });
                // A row whose spans sum to more or fewer than the section's columns makes the
                // whole document fail; an empty row sums to 0.
                if (spans != section.columnCount())
                    return false;
            }
        }
    }
    return true;
}

} // namespace quorra::test
