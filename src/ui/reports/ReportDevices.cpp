#include "ui/reports/ReportDevices.h"

#include "core/reports/CaseReports.h"
#include "ui/reports/ReportOutput.h"
#include "ui/reports/ReportPreview.h"

#include <QFileDialog>
#include <QPrinter>

namespace quorra {

QString ReportDevices::chooseSaveFile(const ReportFileDialog& dialog, QWidget* parent) {
    return QFileDialog::getSaveFileName(parent, dialog.title, dialog.proposedPath, dialog.filter);
}

std::unique_ptr<QPrinter> ReportDevices::printer() {
    return DefaultPrinter();
}

void ReportDevices::preview(ReportDocument report, const QString& pdfPath, QWidget* parent) {
    ReportPreviewDialog dialog(std::move(report), *this, pdfPath, parent);
    dialog.exec();
}

} // namespace quorra
