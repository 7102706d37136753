/*
 * Sets up the salary grid on TAB_SALARIO, ordered by year and month. Month, year and value due are
 * read-only, the day count is limited to 0–31, and insert and delete are blocked. openRows reads
 * the contract dates, asks the engine for default rows when the case has none, opens the grid and
 * shows the base flags of the current row. storeAfterRows writes the three boxes' values over
 * every row of the case.
 */
#include "ui/items/SalaryDialog.h"

#include "core/database/Schema.h"
#include "core/entry/CaseRowsModel.h"
#include "core/session/CaseEngine.h"
#include "ui/widgets/ItemGrid.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace quorra {

SalaryDialog::SalaryDialog(ItemDialogContext& context, QWidget* parent)
    : OptionsGridDialog(context, CaseTable(u"TAB_SALARIO"), parent) {
    setWindowTitle(QStringLiteral("Apuração de Salário"));
    CaseRowsModel& model = rows();
    model.setOrder({{QStringLiteral("ANO"), true}, {QStringLiteral("MES"), true}});
    model.setTitles({{u"IND_CALCULA", u"Calcular"},
                     {u"MES", u"Mês"},
                     {u"ANO", u"Ano"},
                     {u"NUMERO_DIAS", u"Nro Dias"},
                     {u"VALOR_DEVIDO", u"Valor Devido"}});
    model.setReadOnly(u"MES");
    model.setReadOnly(u"ANO");
    model.setReadOnly(u"VALOR_DEVIDO");
    model.setFormat(u"MES", FieldFormat{.zeroPadding = 2});
    model.setRequired(u"IND_CALCULA");
    model.setRequired(u"NUMERO_DIAS");
    model.setRange(u"NUMERO_DIAS", 0, 31);
    // Each row's month is checked against m_contract, which openRows reads before any row can be
    // posted.
    model.setBeforePost([this](Row& row) { return CheckMonthInContract(row, m_contract); });
    forbidInsertAndDelete();
    enableMarkAll(QStringLiteral("IND_CALCULA"));
    grid->showColumns({QStringLiteral("IND_CALCULA"), QStringLiteral("MES"), QStringLiteral("ANO"),
                       QStringLiteral("NUMERO_DIAS"), QStringLiteral("VALOR_DEVIDO")});

    fixedSalaryBox = m_bases.add(baseGroup, QStringLiteral("Salário Fixo"),
                                 QStringLiteral("SOBRE_SALARIO_FIXO"));
    salaryDifferenceBox = m_bases.add(baseGroup, QStringLiteral("Diferença Salarial"),
                                      QStringLiteral("SOBRE_DIFERENCA_SALARIAL"));
    variableSalaryBox = m_bases.add(baseGroup, QStringLiteral("Salário Variável"),
                                    QStringLiteral("SOBRE_SALARIO_VARIAVEL"));
    resize(560, 440);
}

std::optional<RecordFailure> SalaryDialog::openRows() {
    m_contract = ReadContractDates(context().database, caseId());
    // Opened before the base class's openRows to find out whether the case has any salary rows
    // yet.
    rows().open(caseId());
    if (rows().isEmpty())
        context().engine.createSalaryDefaults(m_contract.end, m_contract.start, caseId());
    auto failure = OptionsGridDialog::openRows();
    // The boxes show the flags of the current row, which storeAfterRows writes the same on every
    // row.
    if (!rows().isEmpty())
        m_bases.showRow(rows().current());
    return failure;
}

void SalaryDialog::storeAfterRows() {
    updateAllCaseRows(m_bases.values());
}

} // namespace quorra
