// The toolbar buttons of the main window that open the other windows of the program.
#include "base/Clock.h"
#include "base/Error.h"
#include "base/ProgramFolder.h"
#include "base/UserPrompts.h"
#include "core/comparison/CalculatedCase.h"
#include "core/comparison/CaseComparison.h"
#include "core/comparison/ComparisonReport.h"
#include "core/comparison/CriterionRecalculation.h"
#include "core/database/Database.h"
#include "core/mail/CaseMail.h"
#include "core/reports/CaseReportData.h"
#include "core/reports/ClaimChartData.h"
#include "core/store/CaseRecord.h"
#include "core/store/CaseVersions.h"
#include "ui/archive/BackupRestoreWindow.h"
#include "ui/cases/CaseVersionsDialog.h"
#include "ui/consultation/IncomeTaxBandsWindow.h"
#include "ui/consultation/IndicesWindow.h"
#include "ui/consultation/InssBandsWindow.h"
#include "ui/consultation/MinimumWagesWindow.h"
#include "ui/consultation/MonthlySeriesWindow.h"
#include "ui/main/MainWindow.h"
#include "ui/reports/ChartsWindow.h"
#include "ui/reports/ReportDevices.h"
#include "ui/reports/ReportsWindow.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

namespace quorra {

void MainWindow::connectToolWindows() {
    connect(printAction, &QAction::triggered, this, &MainWindow::showReports);
    connect(compareAction, &QAction::triggered, this, &MainWindow::compareWithCaseFile);
    connect(versionsAction, &QAction::triggered, this, &MainWindow::showCaseVersions);
    connect(emailAction, &QAction::triggered, this, &MainWindow::sendByEmail);
    connect(backupAction, &QAction::triggered, this,
            [this] { ShowBackupRestore(m_session.caseFileFolder(), this); });
    connect(indicesAction, &QAction::triggered, this,
            [this] { ShowIndexConsultation(m_context, this); });
    connect(inssBandsAction, &QAction::triggered, this,
            [this] { ShowInssBandsConsultation(m_context, this); });
    connect(incomeTaxBandsAction, &QAction::triggered, this,
            [this] { ShowIncomeTaxBandsConsultation(m_context, this); });
    connect(minimumWagesAction, &QAction::triggered, this,
            [this] { ShowMinimumWageConsultation(m_context, this); });
    connect(monthlySeriesAction, &QAction::triggered, this,
            [this] { ShowMonthlySeriesConsultation(m_context, this); });
}

void MainWindow::showReports() {
    if (!m_session.hasCase())
        return;
    const QString done =
        ShowReports(m_context, m_programFolder, DisplayKeyWithoutCheckDigit(m_session.record()),
                    m_session.caseId(), this);
    if (!done.isEmpty())
        showStatus(done);
}

void MainWindow::showCharts() {
    if (!m_session.hasCase())
        return;
    try {
        ShowCharts(BuildClaimChartData(ReadCaseReportData(m_context.database, m_session.caseId())),
                   DisplayKey(m_session.record()), this);
    } catch (const Error& error) {
        m_prompts.showError(error.message());
    }
}

void MainWindow::compareWithCaseFile() {
    // What was typed is saved first, so that the comparison reads the case as it is.
    if (!m_session.hasCase() || !commitEdits() || !m_session.postIfEditing())
        return;
    QMessageBox choice(QMessageBox::Question, QStringLiteral("Comparar com outro Cálculo"),
                       QStringLiteral("Comparar o cálculo aberto com:"), QMessageBox::Cancel, this);
    QPushButton* fileButton =
        choice.addButton(QStringLiteral("Outro &arquivo de cálculo..."), QMessageBox::AcceptRole);
    QPushButton* criterionButton = choice.addButton(
        QStringLiteral("Este cálculo por outro &critério..."), QMessageBox::AcceptRole);
    choice.setDefaultButton(fileButton);
    choice.exec();
    std::optional<CorrectionCriterion> criterion;
    QString path;
    if (choice.clickedButton() == criterionButton) {
        const auto current = CriterionFromCode(m_session.record().text(u"CRITERIO_ATUALIZACAO"));
        std::vector<CorrectionCriterion> others;
        QStringList titles;
        for (const CorrectionCriterion other :
             {CorrectionCriterion::DailyIndex, CorrectionCriterion::Adc58,
              CorrectionCriterion::Law14905}) {
            if (other != current) {
                others.push_back(other);
                titles << CriterionTitle(other);
            }
        }
        bool chosen = false;
        const QString title =
            QInputDialog::getItem(this, QStringLiteral("Comparar com outro critério"),
                                  QStringLiteral("Calcular uma cópia do processo pelo critério:"),
                                  titles, 0, false, &chosen);
        if (!chosen)
            return;
        criterion = others[static_cast<size_t>(titles.indexOf(title))];
    } else if (choice.clickedButton() == fileButton) {
        path = QFileDialog::getOpenFileName(
            this, QStringLiteral("Comparar com outro Cálculo"), m_session.caseFileFolder(),
            QStringLiteral("Cálculos (*.QRA.XML *.qra.xml);;Todos os arquivos (*)"));
        if (path.isEmpty())
            return;
    } else {
        return;
    }
    try {
        const CalculatedCase open = ReadCalculatedCase(
            m_context.database, m_session.caseId(), QFileInfo(m_session.caseFilePath()).fileName());
        // The other case is read, or calculated, in a database of its own: the open case and its
        // file stay as they are.
        QTemporaryDir folder;
        if (!folder.isValid())
            throw Error(QStringLiteral("Não foi possível criar uma pasta temporária."));
        const QString scratch = folder.path() + QLatin1Char('/');
        std::optional<CalculatedCase> other;
        if (criterion) {
            setBusyCursor(true);
            showStatus(QStringLiteral("Calculando uma cópia pelo critério %1...")
                           .arg(CriterionTitle(*criterion)));
            const SystemClock clock;
            try {
                other.emplace(RecalculateUnderCriterion(m_session.caseFilePath(), *criterion,
                                                        m_programFolder, scratch, clock));
            } catch (...) {
                setBusyCursor(false);
                showStatus(QString());
                throw;
            }
            setBusyCursor(false);
            showStatus(QString());
        } else {
            Database database(DataDirectory(scratch));
            other.emplace(ReadCalculatedCaseFile(database, path, m_prompts));
        }
        ReportDevices devices;
        devices.preview(ComparisonReport(CompareCases(open, *other)),
                        QDir(m_session.caseFileFolder())
                            .filePath(DisplayKeyWithoutCheckDigit(m_session.record()) +
                                      QStringLiteral("-comparacao.PDF")),
                        this);
    } catch (const Error& error) {
        m_prompts.showError(error.message());
    }
}

void MainWindow::showCaseVersions() {
    // What was typed is saved first, so that it is among the versions too.
    if (!m_session.hasCase() || !commitEdits() || !m_session.postIfEditing())
        return;
    const QString path = m_session.caseFilePath();
    CaseVersionsDialog dialog(CaseVersions(path), this);
    if (dialog.exec() != QDialog::Accepted || dialog.chosenPath().isEmpty())
        return;
    const QString savedAt =
        QFileInfo(dialog.chosenPath()).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm"));
    try {
        RestoreCaseVersion(path, dialog.chosenPath());
    } catch (const Error& error) {
        m_prompts.showError(error.message());
        return;
    }
    m_session.importCaseFile(path);
    showStatus(QStringLiteral("Versão de %1 restaurada; a anterior ficou guardada em Versões "
                              "anteriores.")
                   .arg(savedAt));
}

void MainWindow::sendByEmail() {
    if (commitEdits())
        SendCaseByEmail(m_session, m_prompts, static_cast<quintptr>(winId()));
}

} // namespace quorra
