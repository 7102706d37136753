#pragma once

#include "core/reports/CaseReportData.h"
#include "core/reports/ReportDocument.h"

#include <QStringList>

namespace quorra {
class Database;
}

namespace quorra::test {

// Opens a calculated sample case (tests/golden/<name>/expected.QRA.XML) as the calculator
// does and reads what the reports read of it.
CaseReportData SampleCaseData(Database& database, const QString& sample);

// The texts of the cells of a row.
QStringList CellTexts(const ReportRow& row);
// The row of the part whose first cell has the text; nullptr when there is none.
const ReportRow* RowStartingWith(const std::vector<ReportRow>& rows, const QString& text);
// The cell that follows the cell with the caption in the same row; nullptr when there is none.
const ReportCell* CellAfter(const ReportSection& section, const QString& caption);
// Every row of every section covers exactly the section's columns.
bool RowsCoverTheirColumns(const ReportDocument& document);

} // namespace quorra::test
