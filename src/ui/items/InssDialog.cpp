#include "ui/items/InssDialog.h"

#include "core/database/Database.h"
#include "core/entry/CaseRowsModel.h"
#include "ui/widgets/CaseOptionBoxes.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/FieldBinder.h"
#include "ui/widgets/LookupComboBox.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSqlQuery>
#include <QVBoxLayout>
#include <tuple>

namespace quorra {

namespace {

QLineEdit* NewPercentEdit(QWidget* parent) {
    auto* edit = new QLineEdit(parent);
    edit->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("\\d{0,2}(,\\d?)?")), edit));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00,00")) + 16);
    return edit;
}

} // namespace

InssDialog::InssDialog(ItemDialogContext& context, QWidget* parent)
    : SingleRowItemDialog(context, CalculationItem::Inss, parent)
    , claimantInssBox(new DataCheckBox(QStringLiteral("Calcular INSS Reclamante"), fieldsPanel))
    , contributionMethodGroup(
          new DataRadioGroup(QStringLiteral("Recolhimento"),
                             {{QStringLiteral("Por Faixa de Contribuição"), QStringLiteral("1")},
                              {QStringLiteral("Autônomo (20%)"), QStringLiteral("2")}},
                             1, fieldsPanel))
    , deductFromRespondentBox(
          new DataCheckBox(QStringLiteral("Descontar do Reclamado"), fieldsPanel))
    , respondentInssBox(new DataCheckBox(QStringLiteral("Calcular INSS Reclamado"), fieldsPanel))
    , employerLookup(new LookupComboBox(fieldsPanel))
    , employerRateEdit(NewPercentEdit(fieldsPanel))
    , environmentalRiskLookup(new LookupComboBox(fieldsPanel))
    , environmentalRiskRateEdit(NewPercentEdit(fieldsPanel))
    , thirdPartiesLookup(new LookupComboBox(fieldsPanel))
    , thirdPartiesRateEdit(NewPercentEdit(fieldsPanel)) {
    setWindowTitle(QStringLiteral("Apuração de INSS"));
    CaseRowsModel& model = rows();
    model.setTitles({{u"PERCENTUAL_EMPREGADOR", u"Empregador"},
                     {u"PERCENTUAL_RAT", u"Riscos Amb.Trabalho"},
                     {u"PERCENTUAL_TERCEIROS", u"Terceiros"}});
    for (const char16_t* column :
         {u"PERCENTUAL_EMPREGADOR", u"PERCENTUAL_RAT", u"PERCENTUAL_TERCEIROS"}) {
        model.setFormat(column, FieldFormat{.decimals = 1});
        model.setRange(column, 0, 99.9L);
    }

    QVBoxLayout* fields = fieldsLayout();
    QGroupBox* claimant = NewOptionGroup(QStringLiteral("Reclamante"), fieldsPanel);
    claimant->layout()->addWidget(claimantInssBox);
    claimant->layout()->addWidget(contributionMethodGroup);
    claimant->layout()->addWidget(deductFromRespondentBox);
    fields->addWidget(claimant);

    QGroupBox* respondent = NewOptionGroup(QStringLiteral("Reclamado"), fieldsPanel);
    auto* respondentLayout = static_cast<QVBoxLayout*>(respondent->layout());
    respondentLayout->addWidget(respondentInssBox);
    auto* rates = new QGridLayout;
    const std::tuple<const char16_t*, LookupComboBox*, QLineEdit*> lines[] = {
        {u"Empregador:", employerLookup, employerRateEdit},
        {u"Riscos Amb.Trabalho:", environmentalRiskLookup, environmentalRiskRateEdit},
        {u"Terceiros:", thirdPartiesLookup, thirdPartiesRateEdit}};
    int line = 0;
    for (const auto& [caption, lookup, percent] : lines) {
        auto* label = new QLabel(QString::fromUtf16(caption), respondent);
        label->setBuddy(lookup);
        rates->addWidget(label, line, 0, Qt::AlignRight);
        rates->addWidget(lookup, line, 1);
        rates->addWidget(percent, line, 2);
        rates->addWidget(new QLabel(QStringLiteral("%"), respondent), line, 3);
        ++line;
    }
    rates->setColumnStretch(1, 1);
    respondentLayout->addLayout(rates);
    fields->addWidget(respondent);
    fields->addStretch();

    fillLookup(employerLookup, QStringLiteral("PrevEmpregador"));
    fillLookup(environmentalRiskLookup, QStringLiteral("PrevSAT"));
    fillLookup(thirdPartiesLookup, QStringLiteral("PrevTerceiro"));

    bindBaseBoxesToItemFlags();
    binder().bind({
        {claimantInssBox, u"IND_CALCULA_RECLAMANTE"},
        {contributionMethodGroup, u"TIPO_RECOLHIMENTO_RECLAMA"},
        {deductFromRespondentBox, u"IND_DESCONTAR_RECLAMADO"},
        {respondentInssBox, u"IND_CALCULA_RECLAMADO"},
        {employerLookup, u"CODPREVEMPREGADOR"},
        {employerRateEdit, u"PERCENTUAL_EMPREGADOR"},
        {environmentalRiskLookup, u"CODPREVSAT"},
        {environmentalRiskRateEdit, u"PERCENTUAL_RAT"},
        {thirdPartiesLookup, u"CODPREVTERCEIRO"},
        {thirdPartiesRateEdit, u"PERCENTUAL_TERCEIROS"},
    });

    // The employer's nature is also the environmental-risk nature; its rate stays as it was.
    connect(employerLookup, &QComboBox::activated, this, [this] {
        applyRate(employerLookup, QStringLiteral("PERCENTUAL_EMPREGADOR"));
        if (rows().isEditing() && !employerLookup->code().isEmpty())
            environmentalRiskLookup->setCode(employerLookup->code());
    });
    connect(environmentalRiskLookup, &QComboBox::activated, this,
            [this] { applyRate(environmentalRiskLookup, QStringLiteral("PERCENTUAL_RAT")); });
    connect(thirdPartiesLookup, &QComboBox::activated, this,
            [this] { applyRate(thirdPartiesLookup, QStringLiteral("PERCENTUAL_TERCEIROS")); });
    connect(claimantInssBox, &QCheckBox::toggled, this, &InssDialog::enableParts);
    connect(respondentInssBox, &QCheckBox::toggled, this, &InssDialog::enableParts);

    setTabOrder(claimantInssBox, contributionMethodGroup);
    setTabOrder(contributionMethodGroup, deductFromRespondentBox);
    setTabOrder(deductFromRespondentBox, respondentInssBox);
    setTabOrder(respondentInssBox, employerLookup);
    setTabOrder(employerLookup, employerRateEdit);
    setTabOrder(employerRateEdit, environmentalRiskLookup);
    setTabOrder(environmentalRiskLookup, environmentalRiskRateEdit);
    setTabOrder(environmentalRiskRateEdit, thirdPartiesLookup);
    setTabOrder(thirdPartiesLookup, thirdPartiesRateEdit);
    tabToBaseBoxesFrom(thirdPartiesRateEdit);
    claimantInssBox->setFocus();
}

void InssDialog::fillLookup(LookupComboBox* lookup, const QString& table) {
    QSqlQuery query = context().database.execute(
        QStringLiteral("SELECT Codigo, Natureza, Taxa FROM %1 ORDER BY NATUREZA").arg(table));
    QHash<QString, double>& rates = m_rates[lookup];
    while (query.next()) {
        const QString code = query.value(0).toString();
        lookup->addChoice(query.value(1).toString(), code);
        rates.insert(code, query.value(2).toDouble());
    }
}

void InssDialog::applyRate(LookupComboBox* lookup, const QString& percentColumn) {
    const QString code = lookup->code();
    if (!rows().isEditing() || code.isEmpty())
        return;
    const double rate = m_rates.value(lookup).value(code);
    rows().changeCurrent([&](Row& row) { row.setDecimal(percentColumn, rate); });
}

std::optional<RecordFailure> InssDialog::openRows() {
    auto failure = SingleRowItemDialog::openRows();
    enableParts();
    return failure;
}

void InssDialog::enableParts() {
    const bool claimant = claimantInssBox->isChecked();
    contributionMethodGroup->setEnabled(claimant);
    deductFromRespondentBox->setEnabled(claimant);
    const bool respondent = respondentInssBox->isChecked();
    for (QWidget* control : std::initializer_list<QWidget*>{
             employerLookup, employerRateEdit, environmentalRiskLookup, environmentalRiskRateEdit,
             thirdPartiesLookup, thirdPartiesRateEdit})
        control->setEnabled(respondent);
}

} // namespace quorra
