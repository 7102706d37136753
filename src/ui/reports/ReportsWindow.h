#pragma once

#include "core/reports/CaseReportData.h"
#include "core/reports/CaseReports.h"
#include "ui/dialogs/OkCancelDialog.h"

class QCheckBox;
class QGroupBox;

namespace quorra {

class DataRadioGroup;
class ReportDevices;

// "Impressão de Cálculo": the choice of the calculation reports of a case ("Resumo de Cálculo",
// "Demonstrativo Mensal") and of their destination (screen, printer, PDF file, RTF file or the
// clipboard). OK sends the chosen reports, the summary first, as one document and closes the
// window; it is enabled only while a report is ticked. Cancelling a save dialog closes the
// window without a file. An error of the output is shown and keeps the window open.
class ReportsWindow : public OkCancelDialog {
    Q_OBJECT
public:
    // programFolder ends with "/"; the save dialogs start in its folder "Calculos". displayKey is
    // the case's display key without check digit, which names the files.
    ReportsWindow(ItemDialogContext& context, ReportDevices& devices, QString programFolder,
                  QString displayKey, QWidget* parent = nullptr);

    ReportDestination destination() const;
    void setDestination(ReportDestination destination);
    // What the last OK did, for the status bar ("PDF salvo em ...", "Copiado para a área de
    // transferência"); empty when nothing went out (the save dialog was cancelled).
    const QString& confirmation() const { return m_confirmation; }

    QGroupBox* reportsGroup;
    QCheckBox* summaryBox;
    QCheckBox* statementBox;
    DataRadioGroup* destinationGroup;

protected:
    std::optional<RecordFailure> openRows() override;
    bool storeOnOk() override;

private:
    void updateOk();
    CaseReportChoice choice() const;
    void sendToFile(const ReportDocument& document, ReportDestination destination);

    ReportDevices& m_devices;
    QString m_programFolder;
    QString m_displayKey;
    std::optional<CaseReportData> m_data; // read when the window opens
    QString m_confirmation;
};

// Shows "Impressão de Cálculo" for the case modally, with the context's database and message
// boxes; returns what went out (ReportsWindow::confirmation), empty when nothing did. The main
// window calls it from "Imprimir ou Copiar..." and shows the text in its status bar.
QString ShowReports(ItemDialogContext& context, const QString& programFolder,
                    const QString& displayKey, qint64 caseId, QWidget* parent);

} // namespace quorra
