// The toolbar buttons of the main window that open the other windows of the program.
#include "maintenance/BkpRest.h"
#include "reports/CaseMail.h"
#include "reports/Relatorio.h"
#include "shell/Principal.h"
#include "store/CaseRecord.h"
#include "tables/ConsINSS.h"
#include "tables/ConsIR.h"
#include "tables/ConsIndice.h"
#include "tables/ConsValores.h"

#include <QAction>

namespace quorra {

// Backup gets only the case-file folder. The four consultation windows share m_context.
void TfrmPrincipal::connectToolWindows() {
    connect(btnImprimir, &QAction::triggered, this, &TfrmPrincipal::btnImprimirClick);
    connect(btnEnviarEmail, &QAction::triggered, this, &TfrmPrincipal::btnEnviarEmailClick);
    connect(btnBackup, &QAction::triggered, this,
            [this] { ShowBackupRestore(m_session.caseFileFolder(), this); });
    connect(btnIndice, &QAction::triggered, this,
            [this] { ShowIndexConsultation(m_context, this); });
    connect(btnFaixaINSS, &QAction::triggered, this,
            [this] { ShowInssBandsConsultation(m_context, this); });
    connect(btnFaixaIR, &QAction::triggered, this,
            [this] { ShowIncomeTaxBandsConsultation(m_context, this); });
    connect(btnValores, &QAction::triggered, this,
            [this] { ShowMinimumWageConsultation(m_context, this); });
}

// Does nothing when no case is open. Otherwise the reports get the case's display key without its
// check digit, plus the case id.
void TfrmPrincipal::btnImprimirClick() {
    if (m_session.hasCase())
        ShowReports(m_context, m_programFolder, DisplayKeyWithoutCheckDigit(m_session.record()),
                    m_session.caseId(), this);
}

// Nothing is sent when commitEdits() returns false. The native window id is passed as a quintptr.
void TfrmPrincipal::btnEnviarEmailClick() {
    if (commitEdits())
        SendCaseByEmail(m_session, m_prompts, static_cast<quintptr>(winId()));
}

} // namespace quorra
