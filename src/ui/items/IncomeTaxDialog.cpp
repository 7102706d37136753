#include "ui/items/IncomeTaxDialog.h"

#include "core/entry/CaseRowsModel.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/FieldBinder.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace quorra {

namespace {

const QString kAccumulated = QStringLiteral("R");
const QString kMonthTable = QStringLiteral("M");

} // namespace

IncomeTaxDialog::IncomeTaxDialog(ItemDialogContext& context, QWidget* parent)
    : SingleRowItemDialog(context, CalculationItem::IncomeTax, parent)
    , taxationGroup(new DataRadioGroup(
          QStringLiteral("&Tributação"),
          {{QStringLiteral("Rendimentos recebidos acumuladamente (art. 12-A)"), kAccumulated},
           {QStringLiteral("Tabela do mês (como antes)"), kMonthTable}},
          1, fieldsPanel))
    , dependantsEdit(new QLineEdit(fieldsPanel))
    , costsEdit(new QLineEdit(fieldsPanel)) {
    setWindowTitle(QStringLiteral("Apuração de Imposto de Renda"));
    CaseRowsModel& model = rows();
    model.setTitles({{u"NUMERO_DEPENDENTES", u"Número de Dependentes"},
                     {u"DESPESAS_JUDICIAIS", u"Despesas Judiciais"}});
    model.setRange(u"NUMERO_DEPENDENTES", 0, 99);
    model.setRange(u"DESPESAS_JUDICIAIS", 0, 999999999.99L);

    thirteenthSalaryBox->setText(QStringLiteral("13º Salário (em separado)"));
    hazardPremiumBox = addBaseCheckBox(QStringLiteral("Adicional Periculosidade"));
    noticeBox = addBaseCheckBox(QStringLiteral("Aviso Prévio"));
    vacationBox = addBaseCheckBox(QStringLiteral("Férias"));
    interestBox = addBaseCheckBox(QStringLiteral("Juros (em separado)"));

    QVBoxLayout* fields = fieldsLayout();
    fields->addWidget(taxationGroup);
    auto* inputs = new QGroupBox(QStringLiteral("Rendimentos acumulados"), fieldsPanel);
    auto* form = new QFormLayout(inputs);
    dependantsEdit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,2}")), dependantsEdit));
    dependantsEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    costsEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    costsEdit->setToolTip(
        QStringLiteral("Custas e honorários pagos pelo reclamante para receber o crédito; "
                       "deduzem na proporção dos rendimentos de cada parte no total recebido."));
    auto* dependantsLabel = new QLabel(QStringLiteral("&Dependentes:"), inputs);
    dependantsLabel->setBuddy(dependantsEdit);
    auto* costsLabel = new QLabel(QStringLiteral("Despesas &judiciais (R$):"), inputs);
    costsLabel->setBuddy(costsEdit);
    form->addRow(dependantsLabel, dependantsEdit);
    form->addRow(costsLabel, costsEdit);
    fields->addWidget(inputs);
    fields->addStretch();

    bindBaseBoxesToItemFlags();
    binder().bind({{taxationGroup, u"TIPO_TRIBUTACAO"},
                   {dependantsEdit, u"NUMERO_DEPENDENTES"},
                   {costsEdit, u"DESPESAS_JUDICIAIS"},
                   {hazardPremiumBox, u"IND_PERICULOSIDADE"},
                   {noticeBox, u"IND_AVISO_PREVIO"},
                   {vacationBox, u"IND_FERIAS"},
                   {interestBox, u"IND_JUROS"}});
    connect(taxationGroup, &DataRadioGroup::valueChanged, this,
            &IncomeTaxDialog::enableForTaxation);
    setTabOrder(taxationGroup, dependantsEdit);
    setTabOrder(dependantsEdit, costsEdit);
    tabToBaseBoxesFrom(costsEdit);
    taxationGroup->setFocus();
}

std::optional<RecordFailure> IncomeTaxDialog::openRows() {
    auto failure = SingleRowItemDialog::openRows();
    if (failure)
        return failure;
    // A row without the choice (every case file written before it) is taxed by the month's
    // table: shown so, and written only when the dialog is confirmed.
    QString taxation = taxationGroup->value();
    if (taxation != kAccumulated) {
        taxation = kMonthTable;
        const QSignalBlocker blocker(taxationGroup);
        taxationGroup->button(kMonthTable)->setChecked(true);
    }
    enableForTaxation(taxation);
    return std::nullopt;
}

void IncomeTaxDialog::enableForTaxation(const QString& taxation) {
    const bool accumulated = taxation == kAccumulated;
    dependantsEdit->setEnabled(accumulated);
    costsEdit->setEnabled(accumulated);
    interestBox->setEnabled(!accumulated);
    thirteenthSalaryBox->setText(accumulated ? QStringLiteral("13º Salário")
                                             : QStringLiteral("13º Salário (em separado)"));
}

} // namespace quorra
