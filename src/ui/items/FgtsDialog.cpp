/*
 * Lays out the FGTS form over the single FGTS row, top to bottom: the deposit-rate group, a
 * principal group (period switch, period editor, termination-items switch), the fine group and the
 * fine-base group. Two more base boxes are added to the base group. Every control is bound to a
 * column of the row. The period editor follows its switch, and the fine base is enabled only when
 * a fine other than "0" is chosen. Before each post the period is checked against the contract
 * dates that openRows reads.
 */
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
    , depositRateGroup(
          new DataRadioGroup(QStringLiteral("Percentual:"),
                             {{QStringLiteral("2 % (Contrato Temporário)"), QStringLiteral("1")},
                              {QStringLiteral("8 % (Contrato Permanente)"), QStringLiteral("2")}},
                             1, fieldsPanel))
    , period(new PeriodEditor(QStringLiteral("&Inicial"), QStringLiteral("&Final"), fieldsPanel))
    , fineGroup(new DataRadioGroup(
          QStringLiteral("&Multa:"),
          {{QStringLiteral("Não Aplicar"), QStringLiteral("0")},
           {QStringLiteral("20 % (Culpa Recíproca/Força Maior)"), QStringLiteral("1")},
           {QStringLiteral("40 % (Sem Justa Causa)"), QStringLiteral("2")}},
          1, fieldsPanel))
    , fineBaseGroup(new DataRadioGroup(
          QStringLiteral("Base da M&ulta:"),
          {{QStringLiteral("Multa sobre todos os depósitos do período"), QStringLiteral("N")},
           {QStringLiteral("Multa só sobre os depósitos apurados neste cálculo"),
            QStringLiteral("S")}},
          1, fieldsPanel)) {
    setWindowTitle(QStringLiteral("Apuração de FGTS"));
    baseGroup->setTitle(QStringLiteral("&Base de Cálculo"));
    // Added after the base class's six boxes, so they come last in the group.
    noticeBox = addBaseCheckBox(QStringLiteral("Aviso Prévio"));
    hazardPremiumBox = addBaseCheckBox(QStringLiteral("Adicional Periculosidade"));

    QVBoxLayout* fields = fieldsLayout();
    QGroupBox* parameters = NewOptionGroup(QStringLiteral("&Parâmetros"), fieldsPanel);
    depositRateGroup->setFlat(true);
    parameters->layout()->addWidget(depositRateGroup);
    fields->addWidget(parameters);

    QGroupBox* principal = NewOptionGroup(QStringLiteral("Principal F&GTS:"), fieldsPanel);
    periodBox = new DataCheckBox(QStringLiteral("Período"), principal);
    terminationItemsBox = new DataCheckBox(QStringLiteral("Verbas Rescisórias"), principal);
    principal->layout()->addWidget(periodBox);
    principal->layout()->addWidget(period);
    principal->layout()->addWidget(terminationItemsBox);
    fields->addWidget(principal);
    fields->addWidget(fineGroup);
    fields->addWidget(fineBaseGroup);
    fineBaseGroup->setToolTip(
        QStringLiteral("Sobre todos os depósitos: o salário e as verbas apuradas de cada mês do "
                       "período, marcados ou não. Só sobre os apurados: os depósitos marcados "
                       "acima (por exemplo, só os das horas extras, quando o FGTS do salário e "
                       "a sua multa já foram pagos)."));
    fields->addStretch();

    // The radio groups store the value of the chosen option: "1" or "2" for the rate, "0", "1" or
    // "2" for the fine, "N" or "S" for the fine base.
    bindBaseBoxesToItemFlags();
    binder().bind({{noticeBox, u"IND_AVISO_PREVIO"},
                   {hazardPremiumBox, u"IND_PERICULOSIDADE"},
                   {periodBox, u"IND_APURA_PERIODO"},
                   {terminationItemsBox, u"IND_APURA_VERBAS_RESCISOR"},
                   {depositRateGroup, u"TIPO_PERCENTUAL"},
                   {fineGroup, u"TIPO_MULTA"},
                   {fineBaseGroup, u"IND_MULTA_SOBRE_APURADO"}});
    // The period editor binds its own month and year controls; after its final year the focus
    // moves on to the fine group.
    period->bind(binder());
    period->setAfterFinalYear(fineGroup);
    // Keeps the editor's enabled state tied to the switch as the user ticks it; the state on
    // opening is set in openRows.
    connect(periodBox, &QCheckBox::toggled, period, &QWidget::setEnabled);
    // "0" is "Não Aplicar": with no fine there is nothing for a fine base to apply to, so the
    // group is disabled.
    connect(fineGroup, &DataRadioGroup::valueChanged, fineBaseGroup, [this](const QString& value) {
        fineBaseGroup->setEnabled(value != QLatin1String("0"));
    });
    // m_contract is filled in openRows, before any post can happen.
    rows().setBeforePost([this](Row& row) { return CheckPeriod(row, m_contract); });

    // Chains the Tab order through the form from top to bottom, ending on the first base box.
    setTabOrder(depositRateGroup, periodBox);
    setTabOrder(periodBox, period->initialMonth());
    setTabOrder(period->finalYear(), terminationItemsBox);
    setTabOrder(terminationItemsBox, fineGroup);
    setTabOrder(fineGroup, fineBaseGroup);
    setTabOrder(fineBaseGroup, salaryBox);
}

std::optional<RecordFailure> FgtsDialog::openRows() {
    m_contract = ReadContractDates(context().database, caseId());
    auto failure = SingleRowItemDialog::openRows();
    // Set explicitly because toggled fires only on a change, and the loaded value may equal the
    // box's earlier state.
    period->setEnabled(periodBox->isChecked());
    // A row written before the choice existed fines every deposit: the dialog says so.
    if (!rows().isEmpty() && rows().current().text(u"IND_MULTA_SOBRE_APURADO").isEmpty())
        fineBaseGroup->setValue(QStringLiteral("N"));
    // Applies the valueChanged rule to the value just loaded, which may not have emitted a change.
    fineBaseGroup->setEnabled(fineGroup->value() != QLatin1String("0"));
    return failure;
}

} // namespace quorra
