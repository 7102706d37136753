#pragma once

#include <QString>

namespace quorra {

struct ReportDocument;

// Writes the report as a PDF file (A4 portrait), completely or not at all. Throws Error when the
// file cannot be written. Needs a QGuiApplication (the fonts), not a widget.
void WritePdfReport(const ReportDocument& report, const QString& path);

} // namespace quorra
