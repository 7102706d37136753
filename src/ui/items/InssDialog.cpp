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
    , chkCalculaReclamante(
          new DataCheckBox(QStringLiteral("Calcular INSS Reclamante"), fieldsPanel))
    , radRecolhimento(
          new DataRadioGroup(QStringLiteral("Recolhimento"),
                             {{QStringLiteral("Por Faixa de Contribuição"), QStringLiteral("1")},
                              {QStringLiteral("Autônomo (20%)"), QStringLiteral("2")}},
                             1, fieldsPanel))
    , chkDescontarReclamado(new DataCheckBox(QStringLiteral("Descontar do Reclamado"), fieldsPanel))
    , chkCalculaReclamado(new DataCheckBox(QStringLiteral("Calcular INSS Reclamado"), fieldsPanel))
    , looEmpregador(new LookupComboBox(fieldsPanel))
    , edtPercentualEmpregador(NewPercentEdit(fieldsPanel))
    , looSAT(new LookupComboBox(fieldsPanel))
    , edtPercentualRAT(NewPercentEdit(fieldsPanel))
    , looTerceiros(new LookupComboBox(fieldsPanel))
    , edtPercentualTerceiros(NewPercentEdit(fieldsPanel)) {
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
    claimant->layout()->addWidget(chkCalculaReclamante);
    claimant->layout()->addWidget(radRecolhimento);
    claimant->layout()->addWidget(chkDescontarReclamado);
    fields->addWidget(claimant);

    QGroupBox* respondent = NewOptionGroup(QStringLiteral("Reclamado"), fieldsPanel);
    auto* respondentLayout = static_cast<QVBoxLayout*>(respondent->layout());
    respondentLayout->addWidget(chkCalculaReclamado);
    auto* rates = new QGridLayout;
    const std::tuple<const char16_t*, LookupComboBox*, QLineEdit*> lines[] = {
        {u"Empregador:", looEmpregador, edtPercentualEmpregador},
        {u"Riscos Amb.Trabalho:", looSAT, edtPercentualRAT},
        {u"Terceiros:", looTerceiros, edtPercentualTerceiros}};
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

    fillLookup(looEmpregador, QStringLiteral("PrevEmpregador"));
    fillLookup(looSAT, QStringLiteral("PrevSAT"));
    fillLookup(looTerceiros, QStringLiteral("PrevTerceiro"));

    bindBaseBoxesToItemFlags();
    binder().bind({
        {chkCalculaReclamante, u"IND_CALCULA_RECLAMANTE"},
        {radRecolhimento, u"TIPO_RECOLHIMENTO_RECLAMA"},
        {chkDescontarReclamado, u"IND_DESCONTAR_RECLAMADO"},
        {chkCalculaReclamado, u"IND_CALCULA_RECLAMADO"},
        {looEmpregador, u"CODPREVEMPREGADOR"},
        {edtPercentualEmpregador, u"PERCENTUAL_EMPREGADOR"},
        {looSAT, u"CODPREVSAT"},
        {edtPercentualRAT, u"PERCENTUAL_RAT"},
        {looTerceiros, u"CODPREVTERCEIRO"},
        {edtPercentualTerceiros, u"PERCENTUAL_TERCEIROS"},
    });

    // The employer's nature is also the environmental-risk nature; its rate stays as it was.
    connect(looEmpregador, &QComboBox::activated, this, [this] {
        applyRate(looEmpregador, QStringLiteral("PERCENTUAL_EMPREGADOR"));
        if (rows().isEditing() && !looEmpregador->code().isEmpty())
            looSAT->setCode(looEmpregador->code());
    });
    connect(looSAT, &QComboBox::activated, this,
            [this] { applyRate(looSAT, QStringLiteral("PERCENTUAL_RAT")); });
    connect(looTerceiros, &QComboBox::activated, this,
            [this] { applyRate(looTerceiros, QStringLiteral("PERCENTUAL_TERCEIROS")); });
    connect(chkCalculaReclamante, &QCheckBox::toggled, this, &InssDialog::enableParts);
    connect(chkCalculaReclamado, &QCheckBox::toggled, this, &InssDialog::enableParts);

    setTabOrder(chkCalculaReclamante, radRecolhimento);
    setTabOrder(radRecolhimento, chkDescontarReclamado);
    setTabOrder(chkDescontarReclamado, chkCalculaReclamado);
    setTabOrder(chkCalculaReclamado, looEmpregador);
    setTabOrder(looEmpregador, edtPercentualEmpregador);
    setTabOrder(edtPercentualEmpregador, looSAT);
    setTabOrder(looSAT, edtPercentualRAT);
    setTabOrder(edtPercentualRAT, looTerceiros);
    setTabOrder(looTerceiros, edtPercentualTerceiros);
    tabToBaseBoxesFrom(edtPercentualTerceiros);
    chkCalculaReclamante->setFocus();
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
    const bool claimant = chkCalculaReclamante->isChecked();
    radRecolhimento->setEnabled(claimant);
    chkDescontarReclamado->setEnabled(claimant);
    const bool respondent = chkCalculaReclamado->isChecked();
    for (QWidget* control :
         std::initializer_list<QWidget*>{looEmpregador, edtPercentualEmpregador, looSAT,
                                         edtPercentualRAT, looTerceiros, edtPercentualTerceiros})
        control->setEnabled(respondent);
}

} // namespace quorra
