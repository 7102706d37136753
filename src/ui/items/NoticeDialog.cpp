#include "ui/items/NoticeDialog.h"

#include "base/TextHelpers.h"
#include "base/UserPrompts.h"
#include "core/database/Database.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/engine/NoticeItem.h"
#include "core/engine/PeriodChoices.h"
#include "core/engine/Twelfths.h"
#include "core/entry/CaseRowsModel.h"
#include "core/entry/ItemDefaults.h"
#include "core/entry/NoticeDays.h"
#include "core/session/CaseEngine.h"
#include "ui/widgets/CaseOptionBoxes.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/FieldBinder.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

namespace quorra {

NoticeDialog::NoticeDialog(ItemDialogContext& context, QWidget* parent)
    : SingleRowItemDialog(context, CalculationItem::Notice, parent)
    , daysEdit(new QLineEdit(fieldsPanel))
    , proportionalDaysLabel(new QLabel(fieldsPanel)) {
    setWindowTitle(QStringLiteral("Apuração de Aviso Prévio"));
    rows().setTitle(u"QUANTIDADE_DIAS", QStringLiteral("Número de Dias do Aviso"));
    rows().setRange(u"QUANTIDADE_DIAS", 0, 9999);
    // A new row proposes the days of the proportional notice; the calculation's default items
    // keep 30, so that a case file calculates as it always did.
    rows().setNewRowInitializer([this](Row& row) {
        row = ItemDefaults(this->context().database).newItemRow(CalculationItem::Notice, caseId());
        row.setInteger(u"QUANTIDADE_DIAS",
                       ProportionalNoticeDays(m_contract.start, m_contract.end));
    });

    QVBoxLayout* fields = fieldsLayout();
    auto* period = new QGroupBox(QStringLiteral("Período"), fieldsPanel);
    auto* periodLayout = new QGridLayout(period);
    auto* daysLabel = new QLabel(QStringLiteral("Número de Dias do Aviso:"), period);
    daysLabel->setBuddy(daysEdit);
    daysEdit->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), daysEdit));
    daysEdit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    daysEdit->setFixedWidth(daysEdit->fontMetrics().horizontalAdvance(QStringLiteral("000000")) +
                            12);
    periodLayout->addWidget(daysLabel, 0, 0);
    periodLayout->addWidget(daysEdit, 0, 1);
    periodLayout->setColumnStretch(2, 1);
    // The proposal of the law under the days, so that the dialog fits an 800-pixel screen.
    proportionalDaysLabel->setWordWrap(true);
    periodLayout->addWidget(proportionalDaysLabel, 1, 0, 1, 3);
    fields->addWidget(period);

    QGroupBox* projection = NewOptionGroup(QStringLiteral("Incidência/Projeção"), fieldsPanel);
    thirteenthProjectionBox = new DataCheckBox(QStringLiteral("Sobre o 13 Salário"), projection);
    vacationProjectionBox = new DataCheckBox(QStringLiteral("Sobre as Férias"), projection);
    projection->layout()->addWidget(thirteenthProjectionBox);
    projection->layout()->addWidget(vacationProjectionBox);
    fields->addWidget(projection);
    fields->addStretch();

    salaryBox->setText(QStringLiteral("Salário Fixo"));
    thirteenthSalaryBox->setText(QStringLiteral("Salário Variável (média 12 meses)"));
    salaryDifferenceBox = addBaseCheckBox(QStringLiteral("Diferença Salarial"));
    // The earning items are reflexes here, in a group of their own.
    QGroupBox* reflex = NewOptionGroup(QStringLiteral("Reflexo"), dataPanel);
    overtimeBox->setText(QStringLiteral("Horas Extras (média 12 meses)"));
    nightPremiumBox->setText(QStringLiteral("Adicional Noturno (média 12 meses)"));
    hazardPremiumBox = new DataCheckBox(QStringLiteral("Adicional Periculosidade"), reflex);
    for (DataCheckBox* box :
         {overtimeBox, nightPremiumBox, unhealthyPremiumBox, hazardPremiumBox, weeklyRestBox})
        reflex->layout()->addWidget(box);
    static_cast<QHBoxLayout*>(dataPanel->layout())->addWidget(reflex, 0, Qt::AlignTop);

    binder().bind({{daysEdit, u"QUANTIDADE_DIAS"},
                   {salaryBox, u"SOBRE_SALARIO_FIXO"},
                   {thirteenthSalaryBox, u"SOBRE_SALARIO_VARIAVEL"},
                   {salaryDifferenceBox, u"SOBRE_DIFERENCA_SALARIAL"},
                   {overtimeBox, u"SOBRE_HORA_EXTRA"},
                   {nightPremiumBox, u"SOBRE_NOTURNO"},
                   {unhealthyPremiumBox, u"SOBRE_INSALUBRIDADE"},
                   {hazardPremiumBox, u"SOBRE_PERICULOSIDADE"},
                   {weeklyRestBox, u"SOBRE_RSR"},
                   {thirteenthProjectionBox, u"IND_REFLEXO_13_SALARIO"},
                   {vacationProjectionBox, u"IND_REFLEXO_FERIAS"}});
    setTabOrder(daysEdit, thirteenthProjectionBox);
    setTabOrder(thirteenthProjectionBox, vacationProjectionBox);
    setTabOrder(vacationProjectionBox, salaryBox);
    setTabOrder(salaryBox, thirteenthSalaryBox);
    setTabOrder(thirteenthSalaryBox, salaryDifferenceBox);
    setTabOrder(salaryDifferenceBox, overtimeBox);
    setTabOrder(overtimeBox, nightPremiumBox);
    setTabOrder(nightPremiumBox, unhealthyPremiumBox);
    setTabOrder(unhealthyPremiumBox, hazardPremiumBox);
    setTabOrder(hazardPremiumBox, weeklyRestBox);
    daysEdit->setFocus();
}

bool NoticeDialog::executeForCase(qint64 caseId) {
    return executeForCase(caseId, RequireCaseRecord(context().database, caseId));
}

bool NoticeDialog::executeForCase(qint64 caseId, const Row& caseRecord) {
    m_contract = ContractDatesOf(caseRecord);
    m_calculatesThirteenth = IsYes(caseRecord.text(u"CALCULA_13_SALARIO"));
    m_calculatesVacation = IsYes(caseRecord.text(u"CALCULA_FERIAS"));
    proportionalDaysLabel->setText(
        QStringLiteral("(Lei 12.506/2011, dispensa sem justa causa: %1 dias)")
            .arg(ProportionalNoticeDays(m_contract.start, m_contract.end)));
    for (const QString& column : ReflexColumns())
        binder().control(column)->setEnabled(CalculatesReflexItem(caseRecord, column));
    // A case without a notice row projects nothing yet.
    m_opened = {};
    for (const Row& stored :
         RowStore(context().database).caseRows(CaseTable(u"TAB_AVISO_PREVIO"), caseId)) {
        m_opened = {NoticeProjectionMonths(static_cast<int>(stored.integer(u"QUANTIDADE_DIAS"))),
                    stored.text(u"IND_REFLEXO_13_SALARIO"), stored.text(u"IND_REFLEXO_FERIAS")};
    }
    return OkCancelDialog::executeForCase(caseId);
}

bool NoticeDialog::storeOnOk() {
    if (!SingleRowItemDialog::storeOnOk())
        return false;
    if (!m_calculatesThirteenth && !m_calculatesVacation)
        return true;
    const Row& notice = rows().current();
    const int days = static_cast<int>(notice.integer(u"QUANTIDADE_DIAS"));
    const bool monthsChanged = NoticeProjectionMonths(days) != m_opened.months;
    const bool thirteenthFlagChanged =
        notice.text(u"IND_REFLEXO_13_SALARIO") != m_opened.onThirteenth;
    const bool vacationFlagChanged = notice.text(u"IND_REFLEXO_FERIAS") != m_opened.onVacation;
    const bool redoThirteenth = m_calculatesThirteenth && (monthsChanged || thirteenthFlagChanged);
    const bool redoVacation = m_calculatesVacation && (monthsChanged || vacationFlagChanged);
    if (!redoThirteenth && !redoVacation)
        return true;
    const QStringList gone = regenerate(redoThirteenth, redoVacation);
    context().prompts.showMessage(NoticeProjectionText(redoThirteenth, redoVacation, days) +
                                  KeptChoicesText(gone));
    m_opened = {NoticeProjectionMonths(days), notice.text(u"IND_REFLEXO_13_SALARIO"),
                notice.text(u"IND_REFLEXO_FERIAS")};
    return true;
}

QStringList NoticeDialog::regenerate(bool thirteenth, bool vacation) {
    CaseEngine& engine = context().engine;
    Database& database = context().database;
    Transaction transaction(database);
    QStringList gone;
    if (thirteenth) {
        const PeriodChoices choices(database, CaseTable(u"TAB_13_SALARIO"), caseId());
        engine.setContractDates(m_contract.start, m_contract.end);
        engine.deleteCaseRows(QStringLiteral("TAB_13_SALARIO"), caseId());
        engine.createThirteenthDefaults(caseId());
        gone << choices.restore();
    }
    if (vacation) {
        const PeriodChoices choices(database, CaseTable(u"TAB_FERIAS"), caseId());
        engine.deleteCaseRows(QStringLiteral("tab_FERIAS"), caseId());
        engine.createVacationDefaults(m_contract.end, m_contract.start, caseId());
        gone << choices.restore();
    }
    transaction.commit();
    return gone;
}

} // namespace quorra
