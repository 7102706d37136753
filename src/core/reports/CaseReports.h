#pragma once

#include "core/reports/ReportDocument.h"

#include <QString>

namespace quorra {

struct CaseReportData;

// Where the report window sends the reports ("Vídeo", "Impressora", "Arquivo (PDF)",
// "Arquivo (RTF)", "Área de Transferência (copiar)").
enum class ReportDestination { Screen, Printer, PdfFile, RtfFile, Clipboard };

struct CaseReportChoice {
    bool summary = true;    // "Resumo de Cálculo"
    bool statement = false; // "Demonstrativo Mensal"
};

// The chosen reports as one document, the summary first. The summary takes its print layout on
// the screen, the printer and PDF, and its RTF layout in RTF files and on the clipboard.
ReportDocument CaseReports(const CaseReportData& data, CaseReportChoice choice,
                           ReportDestination destination);

// The save dialog of a file destination: its title, its filter and the proposed file, the
// display key without check digit followed by ".PDF" or ".RTF" in the folder "Calculos" of the
// program folder.
struct ReportFileDialog {
    QString title;
    QString filter;
    QString proposedPath;
};
// Only for ReportDestination::PdfFile and ReportDestination::RtfFile.
ReportFileDialog ReportFileDialogFor(ReportDestination destination, const QString& displayKey,
                                     const QString& programFolder);
// The same dialog proposing the given file (none when it is empty).
ReportFileDialog ReportSaveDialog(ReportDestination destination, const QString& proposedPath);

} // namespace quorra
