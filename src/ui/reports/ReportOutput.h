#pragma once

#include <QString>
#include <memory>

class QMimeData;
class QPrinter;

namespace quorra {

struct ReportDocument;

// The default printer of the machine at high resolution. Throws Error when there is none.
std::unique_ptr<QPrinter> DefaultPrinter();
// Prints every page, one copy, on the printer, without a printer dialog. Throws Error when the
// printer refuses the page.
void PrintReport(const ReportDocument& report, QPrinter& printer);

// The report for the clipboard: RTF for word processors, HTML and plain text for the others.
std::unique_ptr<QMimeData> ReportMimeData(const ReportDocument& report);
void CopyReportToClipboard(const ReportDocument& report);

} // namespace quorra
