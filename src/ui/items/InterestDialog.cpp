#include "ui/items/InterestDialog.h"

#include "base/BrazilianFormat.h"
#include "core/entry/CaseRowsModel.h"
#include "ui/widgets/CaseOptionBoxes.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/FieldBinder.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorra {

InterestDialog::InterestDialog(ItemDialogContext& context, QWidget* parent)
    : SingleRowItemDialog(context, CalculationItem::Interest, parent)
    , interestStartEdit(new DatePicker(fieldsPanel))
    , interestEndEdit(new DatePicker(fieldsPanel))
    , interestMethodGroup(new DataRadioGroup(
          QStringLiteral("Método de Juros"),
          {{QStringLiteral("Padrão (1,0% ao Mês)"), QStringLiteral("P")},
           {QStringLiteral("M.P. 2180-35/01 (0.5% ao Mês)"), QStringLiteral("M")}},
          1, fieldsPanel)) {
    setWindowTitle(QStringLiteral("Apuração de Juros"));
    rows().setTitles({{u"DATA_INICIO_JUROS", u"Data Início"}, {u"DATA_FIM_JUROS", u"Data Final"}});
    noticeBox = addBaseCheckBox(QStringLiteral("Aviso Prévio"));
    vacationBox = addBaseCheckBox(QStringLiteral("Férias"));
    fgtsBox = addBaseCheckBox(QStringLiteral("FGTS"));
    hazardPremiumBox = addBaseCheckBox(QStringLiteral("Adicional Periculosidade"));
    finesBox = addBaseCheckBox(QStringLiteral("Multas"));

    QGroupBox* parameters = NewOptionGroup(QStringLiteral("Parâmetros"), fieldsPanel);
    auto* dates = new QFormLayout;
    dates->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    dates->addRow(QStringLiteral("Data Início (ajuizamento da ação):"), interestStartEdit);
    dates->addRow(QStringLiteral("Data Final:"), interestEndEdit);
    static_cast<QVBoxLayout*>(parameters->layout())->addLayout(dates);
    parameters->layout()->addWidget(interestMethodGroup);
    auto* criteriaNote = new QLabel(
        QStringLiteral("O método e a Data Final valem só para o critério Tabela Única JT (TR). "
                       "Nos critérios ADC 58/59 e Lei 14.905/2024 (botão Critérios de "
                       "Atualização) os juros seguem as taxas de cada mês, e a Data Início vale "
                       "como data de ajuizamento quando o processo não tiver outra."),
        parameters);
    criteriaNote->setObjectName(QStringLiteral("lblCriterioJuros"));
    criteriaNote->setWordWrap(true);
    parameters->layout()->addWidget(criteriaNote);
    fieldsLayout()->addWidget(parameters);
    fieldsLayout()->addStretch();

    bindBaseBoxesToItemFlags();
    binder().bind({{noticeBox, u"IND_AVISO_PREVIO"},
                   {vacationBox, u"IND_FERIAS"},
                   {fgtsBox, u"IND_FGTS"},
                   {hazardPremiumBox, u"IND_PERICULOSIDADE"},
                   {finesBox, u"IND_MULTAS"},
                   {interestStartEdit, u"DATA_INICIO_JUROS"},
                   {interestEndEdit, u"DATA_FIM_JUROS"},
                   {interestMethodGroup, u"METODO_JUROS"}});
    rows().setBeforePost([this](Row& row) { return checkDates(row); });
    setTabOrder(interestStartEdit, interestEndEdit);
    // From the method's last button: the group itself takes no focus.
    tabToBaseBoxesFrom(interestMethodGroup->button(QStringLiteral("M")));
    interestStartEdit->setFocus();
}

std::optional<RecordFailure> InterestDialog::openRows() {
    m_contract = ReadContractDates(context().database, caseId());
    rows().open(caseId());
    // Nothing is stored before OK: the new row waits unposted.
    if (rows().isEmpty())
        return rows().append();
    return std::nullopt;
}

std::optional<RecordFailure> InterestDialog::checkDates(const Row& row) const {
    const QDate start = row.date(u"DATA_INICIO_JUROS");
    const QDate end = row.date(u"DATA_FIM_JUROS");
    // An empty date counts as earlier than any other.
    if (start > end) {
        return RecordFailure{QStringLiteral("A Data Final deve ser maior ou igual a Data Inicial!"),
                             QStringLiteral("DATA_FIM_JUROS")};
    }
    if (m_contract.start > start) {
        return RecordFailure{QStringLiteral("A Data Inicial deve ser maior ou igual a %1!")
                                 .arg(DateText(m_contract.start)),
                             QStringLiteral("DATA_INICIO_JUROS")};
    }
    return std::nullopt;
}

} // namespace quorra
