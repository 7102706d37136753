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
    CaseRowsModel& que1 = rows();
    que1.setOrder({{QStringLiteral("ANO"), true}, {QStringLiteral("MES"), true}});
    que1.setTitles({{u"IND_CALCULA", u"Calcular"},
                    {u"MES", u"Mês"},
                    {u"ANO", u"Ano"},
                    {u"NUMERO_DIAS", u"Nro Dias"},
                    {u"VALOR_DEVIDO", u"Valor Devido"}});
    que1.setReadOnly(u"MES");
    que1.setReadOnly(u"ANO");
    que1.setReadOnly(u"VALOR_DEVIDO");
    que1.setFormat(u"MES", FieldFormat{.zeroPadding = 2});
    que1.setRequired(u"IND_CALCULA");
    que1.setRequired(u"NUMERO_DIAS");
    que1.setRange(u"NUMERO_DIAS", 0, 31);
    que1.setBeforePost([this](Row& row) { return CheckMonthInContract(row, m_contract); });
    forbidInsertAndDelete();
    enableMarkAll(QStringLiteral("IND_CALCULA"));
    gri1->showColumns({QStringLiteral("IND_CALCULA"), QStringLiteral("MES"), QStringLiteral("ANO"),
                       QStringLiteral("NUMERO_DIAS"), QStringLiteral("VALOR_DEVIDO")});

    chkSalFix =
        m_bases.add(gruBase, QStringLiteral("Salário Fixo"), QStringLiteral("SOBRE_SALARIO_FIXO"));
    chkDifSal = m_bases.add(gruBase, QStringLiteral("Diferença Salarial"),
                            QStringLiteral("SOBRE_DIFERENCA_SALARIAL"));
    chkSalVar = m_bases.add(gruBase, QStringLiteral("Salário Variável"),
                            QStringLiteral("SOBRE_SALARIO_VARIAVEL"));
    resize(560, 440);
}

std::optional<RecordFailure> SalaryDialog::openRows() {
    m_contract = ReadContractDates(context().database, caseId());
    rows().open(caseId());
    if (rows().isEmpty())
        context().engine.createSalaryDefaults(m_contract.end, m_contract.start, caseId());
    auto failure = OptionsGridDialog::openRows();
    if (!rows().isEmpty())
        m_bases.showRow(rows().current());
    return failure;
}

void SalaryDialog::storeAfterRows() {
    updateAllCaseRows(m_bases.values());
}

} // namespace quorra
