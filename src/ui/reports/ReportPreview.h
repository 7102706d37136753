#pragma once

#include "core/reports/ReportDocument.h"

#include <QDialog>
#include <QPrinter>
#include <QWidget>

class QLabel;
class QStatusBar;
class QPrintPreviewWidget;

namespace quorra {

class ReportDevices;

// The pages of a report on screen as they will be printed, with zoom, page navigation,
// printing (with the printer dialog) and saving as PDF.
class ReportPreview : public QWidget {
    Q_OBJECT

public:
    // "Salvar como PDF..." asks for the file through devices, proposing pdfPath.
    ReportPreview(ReportDocument report, ReportDevices& devices, QString pdfPath = {},
                  QWidget* parent = nullptr);

    int pageCount() const;
    int currentPage() const;
    void setCurrentPage(int page);
    qreal zoomFactor() const;

    void zoomIn();
    void zoomOut();
    void fitToWidth();
    void fitInView();
    void print();
    void saveAsPdf();
    // What the last export confirmed ("PDF salvo em ..."), as its status line shows it.
    QString statusText() const;

private:
    void addActions();
    void updatePageLabel();
    void paintPages(QPrinter* printer);

    ReportDocument m_report;
    ReportDevices& m_devices;
    QString m_pdfPath;
    QPrinter m_printer;
    QPrintPreviewWidget* m_pages;
    QLabel* m_pageLabel;
    QStatusBar* m_statusBar;
};

// A window around the preview, closed with "Fechar" or Esc.
class ReportPreviewDialog : public QDialog {
    Q_OBJECT

public:
    ReportPreviewDialog(ReportDocument report, ReportDevices& devices, QString pdfPath,
                        QWidget* parent = nullptr);
    ReportPreview& preview() { return *m_preview; }

private:
    ReportPreview* m_preview;
};

} // namespace quorra
