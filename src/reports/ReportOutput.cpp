/*
 * Sends a finished ReportDocument to one of its outputs: a PDF file, a printer or the clipboard.
 * PDF and printing both go through PaintReport onto a Qt paint device. The clipboard gets the same
 * document as RTF under three MIME names, plus HTML and plain text.
 */
#include "reports/ReportOutput.h"

#include "reports/HtmlReport.h"
#include "reports/PlainTextReport.h"
#include "reports/ReportDocument.h"
#include "reports/ReportPages.h"
#include "reports/RtfReport.h"
#include "shell/Error.h"
#include "store/TextFile.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPdfWriter>
#include <QPrinter>
#include <QPrinterInfo>

namespace quorra {

void WritePdfReport(const ReportDocument& report, const QString& path) {
    QByteArray pdf;
    {
        // Kept in a block so the writer and buffer are destroyed before pdf is read. Only bytes
        // from a finished writer then reach WriteFileAtomically.
        QBuffer buffer(&pdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter writer(&buffer);
        writer.setTitle(report.title());
        writer.setCreator(QStringLiteral("Quorra"));
        PaintReport(report, writer);
    }
    WriteFileAtomically(path, pdf);
}

// Throws Error when the system has no default printer. Otherwise it returns a high-resolution
// QPrinter for it, owned by the caller.
std::unique_ptr<QPrinter> DefaultPrinter() {
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        throw Error(QStringLiteral("Não há impressora padrão instalada."));
    return std::make_unique<QPrinter>(printerInfo, QPrinter::HighResolution);
}

// Sets the document name and a single copy, then paints at once, with no printer dialog.
void PrintReport(const ReportDocument& report, QPrinter& printer) {
    printer.setDocName(report.title());
    printer.setCopyCount(1);
    PaintReport(report, printer);
}

std::unique_ptr<QMimeData> ReportMimeData(const ReportDocument& report) {
    auto data = std::make_unique<QMimeData>();
    // Built once and stored under all three RTF names.
    const QByteArray rtf = RtfReport(report);
    data->setData(QStringLiteral("text/rtf"), rtf);
    data->setData(QStringLiteral("application/rtf"), rtf);
    // The name under which word processors on Windows look for rich text.
    data->setData(QStringLiteral("application/x-qt-windows-mime;value=\"Rich Text Format\""), rtf);
    data->setHtml(HtmlReport(report));
    data->setText(PlainTextReport(report));
    return data;
}

void CopyReportToClipboard(const ReportDocument& report) {
    // release() hands the data over because QClipboard::setMimeData takes ownership of it.
    QGuiApplication::clipboard()->setMimeData(ReportMimeData(report).release());
}

} // namespace quorra
