#pragma once

#include <QString>
#include <memory>

class QMimeData;

namespace quorra {

struct ReportDocument;

// Writes the report as a PDF file (A4 portrait), completely or not at all. Throws Error when the
// file cannot be written.
void WritePdfReport(const ReportDocument& report, const QString& path);

// Prints every page, one copy, on the default printer, without a printer dialog. Throws Error
// when there is no printer.
void PrintReportOnDefaultPrinter(const ReportDocument& report);

// The report for the clipboard: RTF for word processors, HTML and plain text for the others.
std::unique_ptr<QMimeData> ReportMimeData(const ReportDocument& report);
void CopyReportToClipboard(const ReportDocument& report);

} // namespace quorra
