/*
 * Writes a report as a PDF by painting it through a QPdfWriter into an in-memory buffer, and only
 * then handing the bytes to WriteFileAtomically.
 */
#include "core/reports/PdfReport.h"

#include "base/TextFile.h"
#include "core/reports/ReportDocument.h"
#include "core/reports/ReportPages.h"

#include <QBuffer>
#include <QPdfWriter>

namespace quorra {

void WritePdfReport(const ReportDocument& report, const QString& path) {
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(report.title());
        writer.setCreator(QStringLiteral("Quorra"));
        PaintReport(report, writer);
    }
    WriteFileAtomically(path, pdf);
}

} // namespace quorra
