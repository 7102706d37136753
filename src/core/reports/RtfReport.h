#pragma once

#include <QByteArray>
#include <QString>

namespace quorra {

struct ReportDocument;

// The document as an RTF stream for word processors: A4 portrait, each section a table whose
// page-header rows repeat at the top of every page, a section that starts on a new page after
// a page break.
QByteArray RtfReport(const ReportDocument& document);

// Writes RtfReport to a file, completely or not at all. Throws Error when the file cannot be
// written.
void WriteRtfReport(const ReportDocument& document, const QString& path);

} // namespace quorra
