/*
 * Configures the salary history grid on TAB_VARIACAO_SALARIAL. Months are fixed, and the three
 * amounts are required and must not be negative. Two unit choices, for the fixed salary and the
 * paradigm, stand for the whole case. openRows reads the units from the current row,
 * storeAfterRows writes them to every row of the case, and the period button hands the grid to a
 * SalaryPeriodFillDialog that is created on its first use.
 */
#include "ui/items/SalaryHistoryDialog.h"

#include "core/database/Schema.h"
#include "core/entry/CaseRowsModel.h"
#include "ui/items/SalaryPeriodFillDialog.h"
#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/ItemGrid.h"

#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace quorra {

namespace {

// The two stored unit codes.
const QString kCurrency = QStringLiteral("V");
const QString kMinimumWages = QStringLiteral("M");

DataRadioGroup* UnitGroup(const QString& title, QWidget* parent) {
    return new DataRadioGroup(title,
                              {{QStringLiteral("Moeda Vigente"), kCurrency},
                               {QStringLiteral("Salário Mínimo"), kMinimumWages}},
                              1, parent);
}

// "V" shows "Moeda Vigente"; anything else "Salário Mínimo".
QString UnitOf(const QString& stored) {
    return stored == kCurrency ? kCurrency : kMinimumWages;
}

} // namespace

SalaryHistoryDialog::SalaryHistoryDialog(ItemDialogContext& context, QWidget* parent)
    : OptionsGridDialog(context, CaseTable(u"TAB_VARIACAO_SALARIAL"), parent)
    , fixedSalaryUnitGroup(UnitGroup(QStringLiteral("Unidade de Parcela Fixa"), optionsPanel))
    , paradigmUnitGroup(UnitGroup(QStringLiteral("Unidade do Paradigma"), optionsPanel))
    , fillPeriodButton(
          new QPushButton(QStringLiteral("Informar valores por Período"), optionsPanel)) {
    setWindowTitle(QStringLiteral("Variação Salarial"));
    CaseRowsModel& model = rows();
    model.setOrder({{QStringLiteral("ANO"), true}, {QStringLiteral("MES"), true}});
    model.setTitles({{u"MES", u"Mês"},
                     {u"ANO", u"Ano"},
                     {u"SALARIO_FIXO", u"Parcela Fixa"},
                     {u"PARADIGMA", u"Paradigma"},
                     {u"SALARIO_VARIAVEL", u"Parcela Variável"}});
    model.setReadOnly(u"MES");
    model.setReadOnly(u"ANO");
    model.setFormat(u"MES", FieldFormat{.zeroPadding = 2});
    // The same three columns are required here and checked in the pre-post lambda. The lambda
    // captures the array by value and the model by reference.
    const QString amounts[] = {QStringLiteral("SALARIO_FIXO"), QStringLiteral("SALARIO_VARIAVEL"),
                               QStringLiteral("PARADIGMA")};
    for (const QString& column : amounts)
        model.setRequired(column);
    model.setBeforePost([&model, amounts](Row& row) -> std::optional<RecordFailure> {
        for (const QString& column : amounts) {
            // A negative amount fails with the column's grid title, for example "Parcela Fixa deve
            // ser maior ou igual a zero.", and names the column.
            if (row.money(column) < Money())
                return RecordFailure{model.title(column) +
                                         QStringLiteral(" deve ser maior ou igual a zero."),
                                     column};
        }
        return std::nullopt;
    });
    forbidInsertAndDelete();
    grid->showColumns({QStringLiteral("MES"), QStringLiteral("ANO"), QStringLiteral("SALARIO_FIXO"),
                       QStringLiteral("PARADIGMA"), QStringLiteral("SALARIO_VARIAVEL")});
    grid->setColumnTextColor(u"PARADIGMA", Qt::red);

    // The units stand for the whole case, not for a row: the base group is not theirs.
    baseGroup->hide();
    optionsPanelLayout()->insertWidget(0, fixedSalaryUnitGroup);
    optionsPanelLayout()->insertWidget(1, paradigmUnitGroup);
    optionsPanelLayout()->insertWidget(2, fillPeriodButton);
    connect(fillPeriodButton, &QPushButton::clicked, this, &SalaryHistoryDialog::fillPeriod);
    // Tab leaves the grid for the "Moeda Vigente" button of the fixed-salary unit.
    setTabOrder(grid, fixedSalaryUnitGroup->button(kCurrency));
    resize(600, 460);
}

SalaryHistoryDialog::~SalaryHistoryDialog() = default;

std::optional<RecordFailure> SalaryHistoryDialog::openRows() {
    auto failure = OptionsGridDialog::openRows();
    if (!rows().isEmpty()) {
        // The units are read from the current row only; any stored value other than "V" shows as
        // "Salário Mínimo".
        fixedSalaryUnitGroup->setValue(UnitOf(rows().current().text(u"UNIDADE_SALARIO_FIXO")));
        paradigmUnitGroup->setValue(UnitOf(rows().current().text(u"UNIDADE_PARADIGMA")));
    }
    // Editing starts in the fixed-salary column.
    grid->focusColumn(u"SALARIO_FIXO");
    return failure;
}

void SalaryHistoryDialog::storeAfterRows() {
    // UnitOf maps anything but "V" to "M" again, so only those two codes are ever written.
    updateAllCaseRows(
        {{QStringLiteral("UNIDADE_SALARIO_FIXO"), UnitOf(fixedSalaryUnitGroup->value())},
         {QStringLiteral("UNIDADE_PARADIGMA"), UnitOf(paradigmUnitGroup->value())}});
}

void SalaryHistoryDialog::fillPeriod() {
    // Commits the cell being edited, so a value typed there is in the rows before the period
    // dialog runs.
    grid->commitEditor();
    // Created only once, as a child of this dialog, and given the grid at that time; later clicks
    // reuse it.
    if (!m_periodDialog) {
        m_periodDialog = new SalaryPeriodFillDialog(context(), this);
        m_periodDialog->initialise(*grid);
    }
    m_periodDialog->executeForCase(caseId());
}

} // namespace quorra
