#include "ui/items/ThirteenthSalaryDialog.h"

#include "core/database/Schema.h"
#include "core/entry/CaseRowsModel.h"
#include "core/entry/PeriodChecks.h"
#include "core/session/CaseEngine.h"
#include "ui/widgets/ItemGrid.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace quorra {

std::optional<RecordFailure> CheckTwelfths(const Row& row) {
    if (row.integer(u"NUMERO_MESES") > 0)
        return std::nullopt;
    return RecordFailure{QStringLiteral("Número de Meses deve ser maior que zero."),
                         QStringLiteral("NUMERO_MESES")};
}

ThirteenthSalaryDialog::ThirteenthSalaryDialog(ItemDialogContext& context, QWidget* parent)
    : OptionsGridDialog(context, CaseTable(u"TAB_13_SALARIO"), parent) {
    setWindowTitle(QStringLiteral("Apuração 13o Salário"));
    CaseRowsModel& model = rows();
    model.setOrder({{QStringLiteral("ANO"), true}});
    model.setTitles({{u"IND_CALCULA", u"Calcular"},
                     {u"ANO", u"Ano"},
                     {u"NUMERO_MESES", u"Nro Meses"},
                     {u"VALOR_DEVIDO", u"Valor Devido"}});
    model.setReadOnly(u"ANO");
    model.setReadOnly(u"VALOR_DEVIDO");
    model.setRequired(u"NUMERO_MESES");
    model.setFormat(u"NUMERO_MESES", FieldFormat{.zeroPadding = 2});
    model.setRange(u"NUMERO_MESES", 0, 12);
    model.setBeforePost([](Row& row) { return CheckTwelfths(row); });
    forbidInsertAndDelete();
    enableMarkAll(QStringLiteral("IND_CALCULA"));
    grid->showColumns({QStringLiteral("IND_CALCULA"), QStringLiteral("ANO"),
                       QStringLiteral("NUMERO_MESES"), QStringLiteral("VALOR_DEVIDO")});

    boxes.add(baseGroup, QStringLiteral("Salário Fixo"), QStringLiteral("SOBRE_SALARIO_FIXO"));
    boxes.add(baseGroup, QStringLiteral("Diferença Salarial"),
              QStringLiteral("SOBRE_DIFERENCA_SALARIAL"));
    boxes.add(baseGroup, QStringLiteral("Salário Variável"),
              QStringLiteral("SOBRE_SALARIO_VARIAVEL"));
    QGroupBox* reflex = NewOptionGroup(QStringLiteral("Reflexo"), optionsPanel);
    optionsPanelLayout()->insertWidget(1, reflex);
    boxes.add(reflex, QStringLiteral("Horas Extras"), QStringLiteral("SOBRE_HORA_EXTRA"));
    boxes.add(reflex, QStringLiteral("Adicional Noturno"), QStringLiteral("SOBRE_NOTURNO"));
    boxes.add(reflex, QStringLiteral("Adicional Insalubridade"),
              QStringLiteral("SOBRE_INSALUBRIDADE"));
    boxes.add(reflex, QStringLiteral("Adicional Periculosidade"),
              QStringLiteral("SOBRE_PERICULOSIDADE"));
    boxes.add(reflex, QStringLiteral("Repouso Semanal Remunerado"), QStringLiteral("SOBRE_RSR"));
    resize(600, 440);
}

bool ThirteenthSalaryDialog::executeForCase(qint64 caseId) {
    return executeForCase(caseId, RequireCaseRecord(context().database, caseId));
}

bool ThirteenthSalaryDialog::executeForCase(qint64 caseId, const Row& caseRecord) {
    const ContractDates contract = ContractDatesOf(caseRecord);
    rows().setRange(u"ANO", contract.start.year(), contract.end.year());
    boxes.enableReflexes(caseRecord);
    // The generator reads the contract from the statement services.
    context().engine.setContractDates(contract.start, contract.end);
    return OkCancelDialog::executeForCase(caseId);
}

std::optional<RecordFailure> ThirteenthSalaryDialog::openRows() {
    rows().open(caseId());
    if (rows().isEmpty())
        context().engine.createThirteenthDefaults(caseId());
    auto failure = OptionsGridDialog::openRows();
    if (!rows().isEmpty())
        boxes.showRow(rows().row(0));
    return failure;
}

void ThirteenthSalaryDialog::storeAfterRows() {
    updateAllCaseRows(boxes.values());
}

} // namespace quorra
