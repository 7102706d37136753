#include "ui/items/FgtsDialog.h"

#include "core/entry/CaseRowsModel.h"
#include "ui/widgets/CaseOptionBoxes.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/FieldBinder.h"
#include "ui/widgets/MonthComboBox.h"
#include "ui/widgets/PeriodEditor.h"
#include "ui/widgets/YearEdit.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace quorra {

FgtsDialog::FgtsDialog(ItemDialogContext& context, QWidget* parent)
    : SingleRowItemDialog(context, CalculationItem::Fgts, parent)
    , radPercentual(
          new DataRadioGroup(QStringLiteral("Percentual:"),
                             {{QStringLiteral("2 % (Contrato Temporário)"), QStringLiteral("1")},
                              {QStringLiteral("8 % (Contrato Permanente)"), QStringLiteral("2")}},
                             1, fieldsPanel))
    , period(new PeriodEditor(QStringLiteral("&Inicial"), QStringLiteral("&Final"), fieldsPanel))
    , radMulta(new DataRadioGroup(
          QStringLiteral("&Multa:"),
          {{QStringLiteral("Não Aplicar"), QStringLiteral("0")},
           {QStringLiteral("20 % (Culpa Recíproca/Força Maior)"), QStringLiteral("1")},
           {QStringLiteral("40 % (Sem Justa Causa)"), QStringLiteral("2")}},
          1, fieldsPanel)) {
    setWindowTitle(QStringLiteral("Apuração de FGTS"));
    baseGroup->setTitle(QStringLiteral("&Base de Cálculo"));
    chkAvisoPrevio = addBaseCheckBox(QStringLiteral("Aviso Prévio"));
    chkAdicPeric = addBaseCheckBox(QStringLiteral("Adicional Periculosidade"));

    QVBoxLayout* fields = fieldsLayout();
    QGroupBox* parameters = NewOptionGroup(QStringLiteral("&Parâmetros"), fieldsPanel);
    radPercentual->setFlat(true);
    parameters->layout()->addWidget(radPercentual);
    fields->addWidget(parameters);

    QGroupBox* principal = NewOptionGroup(QStringLiteral("Principal F&GTS:"), fieldsPanel);
    chkPeriodo = new DataCheckBox(QStringLiteral("Período"), principal);
    chkVerbasRescisorias = new DataCheckBox(QStringLiteral("Verbas Rescisórias"), principal);
    principal->layout()->addWidget(chkPeriodo);
    principal->layout()->addWidget(period);
    principal->layout()->addWidget(chkVerbasRescisorias);
    fields->addWidget(principal);
    fields->addWidget(radMulta);
    fields->addStretch();

    bindBaseBoxesToItemFlags();
    binder().bind({{chkAvisoPrevio, u"IND_AVISO_PREVIO"},
                   {chkAdicPeric, u"IND_PERICULOSIDADE"},
                   {chkPeriodo, u"IND_APURA_PERIODO"},
                   {chkVerbasRescisorias, u"IND_APURA_VERBAS_RESCISOR"},
                   {radPercentual, u"TIPO_PERCENTUAL"},
                   {radMulta, u"TIPO_MULTA"}});
    period->bind(binder());
    period->setAfterFinalYear(radMulta);
    connect(chkPeriodo, &QCheckBox::toggled, period, &QWidget::setEnabled);
    rows().setBeforePost([this](Row& row) { return CheckPeriod(row, m_contract); });

    setTabOrder(radPercentual, chkPeriodo);
    setTabOrder(chkPeriodo, period->initialMonth());
    setTabOrder(period->finalYear(), chkVerbasRescisorias);
    setTabOrder(chkVerbasRescisorias, radMulta);
    setTabOrder(radMulta, salaryBox);
}

std::optional<RecordFailure> FgtsDialog::openRows() {
    m_contract = ReadContractDates(context().database, caseId());
    auto failure = SingleRowItemDialog::openRows();
    period->setEnabled(chkPeriodo->isChecked());
    return failure;
}

} // namespace quorra
