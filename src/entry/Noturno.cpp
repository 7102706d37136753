/*
 * Night-premium grid: an AverageHoursGrid for CalculationItem::NightPremium, with NUMERO_MEDIO as
 * the column its averages check looks at. A row passes only when NUMERO_MEDIO is above zero. The
 * schedule button runs TfrmJornadaHEN for the case and writes its monthly night hours into
 * NUMERO_MEDIO through copyAverages. The hour-value button hands the rows to TfrmNoturnoValor.
 */
#include "entry/Noturno.h"

#include "entry/CaseRowsModel.h"
#include "entry/ItemGrid.h"
#include "entry/JornadaHEN.h"
#include "entry/NoturnoValor.h"

namespace quorra {

TfrmNoturno::TfrmNoturno(ItemDialogContext& context, QWidget* parent)
    : AverageHoursGrid(context, CalculationItem::NightPremium,
                       {QStringLiteral("IND_APENAS_REFLEXO"), QStringLiteral("IND_SALARIO_FIXO"),
                        QStringLiteral("IND_DIFERENCA_SALARIAL"),
                        QStringLiteral("IND_SALARIO_VARIAVEL"), QStringLiteral("IND_DIVISOR_HORA"),
                        QStringLiteral("ACRESCIMO_NOTURNO")},
                       {QStringLiteral("NUMERO_MEDIO")}, parent) {
    setWindowTitle(QStringLiteral("Apuração de Adicional Noturno"));
    rows().setTitle(u"NUMERO_MEDIO", QStringLiteral("Nro Médio Horas Mês"));
    gri1->showColumns({QStringLiteral("MES_INICIAL"), QStringLiteral("ANO_INICIAL"),
                       QStringLiteral("MES_FINAL"), QStringLiteral("ANO_FINAL"),
                       QStringLiteral("JORNADA"), QStringLiteral("NUMERO_MEDIO"),
                       QStringLiteral("PARAMETROS")});
    resize(600, 360);
}

// Zero and negative both fail. With the title set in the constructor the message reads "Nro Médio
// Horas Mês deve ser maior que zero.", and it names NUMERO_MEDIO as the field.
std::optional<RecordFailure> TfrmNoturno::checkAverages(const Row& row) const {
    if (row.decimal(u"NUMERO_MEDIO") > 0)
        return std::nullopt;
    return RecordFailure{rows().title(u"NUMERO_MEDIO") +
                             QStringLiteral(" deve ser maior que zero."),
                         QStringLiteral("NUMERO_MEDIO")};
}

void TfrmNoturno::openSchedule() {
    TfrmJornadaHEN calculator(context(), this);
    // A false result from ExecuteForCase, or no copy request, leaves the rows as they are.
    if (!calculator.ExecuteForCase(caseId()) || !calculator.CopyResultRequested())
        return;
    // Read once, while the calculator still exists, so every row copyAverages hands to the lambda
    // gets the same value.
    const long double hours = calculator.MonthlyNightHours();
    copyAverages([&](Row& row) { row.setDecimal(u"NUMERO_MEDIO", hours); });
}

void TfrmNoturno::editHourValue() {
    TfrmNoturnoValor(context(), this).EditHourValueOptions(rows());
}

} // namespace quorra
