/*
 * Builds the FGTS entry dialog on the shared data-form base. It adds radio groups for the deposit
 * rate and the fine, switches for period and rescission deposits, a period editor and extra base
 * checkboxes, each bound to a TAB_FGTS column through the field binder. openRows reads the
 * contract dates before the rows load, so the before-post check can compare the period with them.
 */
#include "entry/FGTS.h"

#include "entry/CaseRowsModel.h"
#include "entry/DataControls.h"
#include "entry/FieldBinder.h"
#include "entry/PeriodEditor.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace quorra {

// The radio values are what the engine reads. Percentage "1" gives 2 % and any other value 8 %.
// Fine "0" gives none, "1" gives 2 tenths and any other value 4 tenths of the deposits.
TfrmFGTS::TfrmFGTS(ItemDialogContext& context, QWidget* parent)
    : TfrmBaseDados(context, CalculationItem::Fgts, parent)
    , radPercentual(
          new DataRadioGroup(QStringLiteral("Percentual:"),
                             {{QStringLiteral("2 % (Contrato Temporário)"), QStringLiteral("1")},
                              {QStringLiteral("8 % (Contrato Permanente)"), QStringLiteral("2")}},
                             1, panCampos))
    , period(new PeriodEditor(QStringLiteral("&Inicial"), QStringLiteral("&Final"), panCampos))
    , radMulta(new DataRadioGroup(
          QStringLiteral("&Multa:"),
          {{QStringLiteral("Não Aplicar"), QStringLiteral("0")},
           {QStringLiteral("20 % (Culpa Recíproca/Força Maior)"), QStringLiteral("1")},
           {QStringLiteral("40 % (Sem Justa Causa)"), QStringLiteral("2")}},
          1, panCampos)) {
    setWindowTitle(QStringLiteral("Apuração de FGTS"));
    grbBaseCalc->setTitle(QStringLiteral("&Base de Cálculo"));
    chkAvisoPrevio = addBaseCheckBox(QStringLiteral("Aviso Prévio"));
    chkAdicPeric = addBaseCheckBox(QStringLiteral("Adicional Periculosidade"));

    auto* fields = new QVBoxLayout(panCampos);
    fields->setContentsMargins(0, 0, 0, 0);
    auto* parameters = new QGroupBox(QStringLiteral("&Parâmetros"), panCampos);
    auto* parametersLayout = new QVBoxLayout(parameters);
    radPercentual->setFlat(true);
    parametersLayout->addWidget(radPercentual);
    fields->addWidget(parameters);

    auto* principal = new QGroupBox(QStringLiteral("Principal F&GTS:"), panCampos);
    auto* principalLayout = new QVBoxLayout(principal);
    chkPeriodo = new DataCheckBox(QStringLiteral("Período"), principal);
    chkVerbasRescisorias = new DataCheckBox(QStringLiteral("Verbas Rescisórias"), principal);
    principalLayout->addWidget(chkPeriodo);
    principalLayout->addWidget(period);
    principalLayout->addWidget(chkVerbasRescisorias);
    fields->addWidget(principal);
    fields->addWidget(radMulta);
    fields->addStretch();

    // Each checkbox maps to one TAB_FGTS flag column. The engine reads IND_APURA_PERIODO and
    // IND_APURA_VERBAS_RESCISOR as the two deposit switches.
    FieldBinder& fieldBinder = binder();
    const std::pair<DataCheckBox*, const char16_t*> flags[] = {
        {chkSalario, u"IND_SALARIO"},
        {chk13sal, u"IND_13_SALARIO"},
        {chkHorExt, u"IND_HORA_EXTRA"},
        {chkAdicNot, u"IND_NOTURNO"},
        {chkAdicInsalub, u"IND_INSALUBRIDADE"},
        {chkRepSReum, u"IND_RSR"},
        {chkAvisoPrevio, u"IND_AVISO_PREVIO"},
        {chkAdicPeric, u"IND_PERICULOSIDADE"},
        {chkPeriodo, u"IND_APURA_PERIODO"},
        {chkVerbasRescisorias, u"IND_APURA_VERBAS_RESCISOR"}};
    for (const auto& [box, column] : flags)
        fieldBinder.bind(box, column);
    fieldBinder.bind(radPercentual, u"TIPO_PERCENTUAL");
    fieldBinder.bind(radMulta, u"TIPO_MULTA");
    period->bind(fieldBinder);
    period->setAfterFinalYear(radMulta);
    // The period editor follows the period switch only when it changes.
    connect(chkPeriodo, &QCheckBox::toggled, period, &QWidget::setEnabled);
    // Rows are checked against m_contract, so it must be read before any row can be posted.
    rows().setBeforePost([this](Row& row) { return CheckPeriod(row, m_contract); });

    // Tab runs top to bottom: rate, period switch and months, rescission switch, fine, then the
    // base checkboxes.
    setTabOrder(radPercentual, chkPeriodo);
    setTabOrder(chkPeriodo, period->initialMonth());
    setTabOrder(period->finalYear(), chkVerbasRescisorias);
    setTabOrder(chkVerbasRescisorias, radMulta);
    setTabOrder(radMulta, chkSalario);
}

std::optional<RecordFailure> TfrmFGTS::openRows() {
    // Contract dates are read before the base class opens the rows. The editor is enabled
    // afterwards because loading a checkbox state equal to the current one emits no toggled
    // signal.
    m_contract = ReadContractDates(context().database, caseId());
    auto failure = TfrmBaseDados::openRows();
    period->setEnabled(chkPeriodo->isChecked());
    return failure;
}

} // namespace quorra
