#include "core/reports/CaseReports.h"

#include "core/reports/CaseReportData.h"
#include "core/reports/StatementReport.h"
#include "core/reports/SummaryCharts.h"
#include "core/reports/SummaryReport.h"

#include <QDir>

namespace quorra {

ReportDocument CaseReports(const CaseReportData& data, CaseReportChoice choice,
                           ReportDestination destination) {
    ReportDocument document;
    if (choice.summary) {
        const bool rtfLayout = destination == ReportDestination::RtfFile ||
                               destination == ReportDestination::Clipboard;
        document.sections.push_back(rtfLayout ? SummaryRtfLayout(data) : SummaryPrintLayout(data));
        if (std::optional<ReportSection> charts = SummaryChartsLayout(data))
            document.sections.push_back(std::move(*charts));
    }
    if (choice.statement) {
        for (ReportSection& section : StatementLayout(data))
            document.sections.push_back(std::move(section));
    }
    return document;
}

namespace {

QString FileKind(ReportDestination destination) {
    return destination == ReportDestination::RtfFile ? QStringLiteral("RTF")
                                                     : QStringLiteral("PDF");
}

} // namespace

ReportFileDialog ReportFileDialogFor(ReportDestination destination, const QString& displayKey,
                                     const QString& programFolder) {
    return ReportSaveDialog(
        destination,
        QDir(programFolder)
            .filePath(QStringLiteral("Calculos/%1.%2").arg(displayKey, FileKind(destination))));
}

ReportFileDialog ReportSaveDialog(ReportDestination destination, const QString& proposedPath) {
    const QString kind = FileKind(destination);
    return {QStringLiteral("Gerar Arquivo ") + kind, QStringLiteral("Arquivos %1(*.%1)").arg(kind),
            proposedPath};
}

} // namespace quorra
