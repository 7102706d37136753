#include "ui/reports/ReportsWindow.h"

#include "core/reports/PdfReport.h"
#include "core/reports/RtfReport.h"
#include "ui/reports/ReportDevices.h"
#include "ui/reports/ReportOutput.h"
#include "ui/widgets/DataRadioGroup.h"

#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorra {

namespace {

QString DestinationValue(ReportDestination destination) {
    return QString::number(static_cast<int>(destination));
}

} // namespace

ReportsWindow::ReportsWindow(ItemDialogContext& context, ReportDevices& devices,
                             QString programFolder, QString displayKey, QWidget* parent)
    : OkCancelDialog(context, parent)
    , reportsGroup(new QGroupBox(QStringLiteral("Relatórios"), dataPanel))
    , summaryBox(new QCheckBox(QStringLiteral("Resumo de Cálculo"), reportsGroup))
    , statementBox(new QCheckBox(QStringLiteral("Demonstrativo Mensal"), reportsGroup))
    , destinationGroup(new DataRadioGroup(
          QStringLiteral("Opções"),
          {{QStringLiteral("Vídeo"), DestinationValue(ReportDestination::Screen)},
           {QStringLiteral("Impressora"), DestinationValue(ReportDestination::Printer)},
           {QStringLiteral("Arquivo (PDF)"), DestinationValue(ReportDestination::PdfFile)},
           {QStringLiteral("Arquivo (RTF)"), DestinationValue(ReportDestination::RtfFile)},
           {QStringLiteral("Área de Transferência (copiar)"),
            DestinationValue(ReportDestination::Clipboard)}},
          2, dataPanel))
    , m_devices(devices)
    , m_programFolder(std::move(programFolder))
    , m_displayKey(std::move(displayKey)) {
    setWindowTitle(QStringLiteral("Impressão de Cálculo"));
    auto* boxes = new QVBoxLayout(reportsGroup);
    boxes->addWidget(summaryBox);
    boxes->addWidget(statementBox);
    boxes->addStretch();
    auto* layout = new QHBoxLayout(dataPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(reportsGroup);
    layout->addWidget(destinationGroup, 1);

    summaryBox->setChecked(true);
    setDestination(ReportDestination::Screen);
    connect(summaryBox, &QCheckBox::toggled, this, &ReportsWindow::updateOk);
    connect(statementBox, &QCheckBox::toggled, this, &ReportsWindow::updateOk);
    updateOk();
}

ReportDestination ReportsWindow::destination() const {
    return static_cast<ReportDestination>(destinationGroup->value().toInt());
}

void ReportsWindow::setDestination(ReportDestination destination) {
    destinationGroup->setValue(DestinationValue(destination));
}

std::optional<RecordFailure> ReportsWindow::openRows() {
    m_data.emplace(ReadCaseReportData(context().database, caseId()));
    return std::nullopt;
}

CaseReportChoice ReportsWindow::choice() const {
    return {summaryBox->isChecked(), statementBox->isChecked()};
}

void ReportsWindow::updateOk() {
    const CaseReportChoice chosen = choice();
    okButton->setEnabled(chosen.summary || chosen.statement);
}

bool ReportsWindow::storeOnOk() {
    const CaseReportChoice chosen = choice();
    if (!m_data || (!chosen.summary && !chosen.statement))
        return false;
    const ReportDestination chosenDestination = destination();
    const ReportDocument document = CaseReports(*m_data, chosen, chosenDestination);
    m_confirmation.clear();
    switch (chosenDestination) {
    case ReportDestination::Screen:
        m_devices.preview(
            document,
            ReportFileDialogFor(ReportDestination::PdfFile, m_displayKey, m_programFolder)
                .proposedPath,
            this);
        break;
    case ReportDestination::Printer:
        PrintReport(document, *m_devices.printer());
        m_confirmation = QStringLiteral("Relatório enviado para a impressora.");
        break;
    case ReportDestination::PdfFile:
    case ReportDestination::RtfFile:
        sendToFile(document, chosenDestination);
        break;
    case ReportDestination::Clipboard:
        CopyReportToClipboard(document);
        m_confirmation = QStringLiteral("Copiado para a área de transferência.");
        break;
    }
    return true;
}

void ReportsWindow::sendToFile(const ReportDocument& document, ReportDestination destination) {
    const QString path = m_devices.chooseSaveFile(
        ReportFileDialogFor(destination, m_displayKey, m_programFolder), this);
    if (path.isEmpty())
        return;
    if (destination == ReportDestination::PdfFile)
        WritePdfReport(document, path);
    else
        WriteRtfReport(document, path);
    m_confirmation = QStringLiteral("%1 salvo em %2")
                         .arg(destination == ReportDestination::PdfFile ? QStringLiteral("PDF")
                                                                        : QStringLiteral("RTF"),
                              QDir::toNativeSeparators(path));
}

QString ShowReports(ItemDialogContext& context, const QString& programFolder,
                    const QString& displayKey, qint64 caseId, QWidget* parent) {
    ReportDevices devices;
    ReportsWindow window(context, devices, programFolder, displayKey, parent);
    return window.executeForCase(caseId) ? window.confirmation() : QString();
}

} // namespace quorra
