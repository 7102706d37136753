#include "ui/reports/ReportOutput.h"

#include "base/Error.h"
#include "core/reports/HtmlReport.h"
#include "core/reports/PlainTextReport.h"
#include "core/reports/ReportDocument.h"
#include "core/reports/ReportPages.h"
#include "core/reports/RtfReport.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPrinter>
#include <QPrinterInfo>

namespace quorra {

std::unique_ptr<QPrinter> DefaultPrinter() {
    const QPrinterInfo printerInfo = QPrinterInfo::defaultPrinter();
    if (printerInfo.isNull())
        throw Error(QStringLiteral("Não há impressora padrão instalada."));
    return std::make_unique<QPrinter>(printerInfo, QPrinter::HighResolution);
}

void PrintReport(const ReportDocument& report, QPrinter& printer) {
    printer.setDocName(report.title());
    printer.setCopyCount(1);
    PaintReport(report, printer);
}

std::unique_ptr<QMimeData> ReportMimeData(const ReportDocument& report) {
    auto data = std::make_unique<QMimeData>();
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
    QGuiApplication::clipboard()->setMimeData(ReportMimeData(report).release());
}

} // namespace quorra
