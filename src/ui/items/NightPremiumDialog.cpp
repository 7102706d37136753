#include "ui/items/NightPremiumDialog.h"

#include "core/entry/CaseRowsModel.h"
#include "ui/items/NightHourValueDialog.h"
#include "ui/items/NightScheduleDialog.h"
#include "ui/widgets/ItemGrid.h"

namespace quorra {

NightPremiumDialog::NightPremiumDialog(ItemDialogContext& context, QWidget* parent)
    : AverageHoursGrid(context, CalculationItem::NightPremium,
                       {QStringLiteral("IND_APENAS_REFLEXO"), QStringLiteral("IND_SALARIO_FIXO"),
                        QStringLiteral("IND_DIFERENCA_SALARIAL"),
                        QStringLiteral("IND_SALARIO_VARIAVEL"), QStringLiteral("IND_DIVISOR_HORA"),
                        QStringLiteral("ACRESCIMO_NOTURNO")},
                       {QStringLiteral("NUMERO_MEDIO")}, parent) {
    setWindowTitle(QStringLiteral("Apuração de Adicional Noturno"));
    rows().setTitle(u"NUMERO_MEDIO", QStringLiteral("Nro Médio Horas Mês"));
    grid->showColumns({QStringLiteral("MES_INICIAL"), QStringLiteral("ANO_INICIAL"),
                       QStringLiteral("MES_FINAL"), QStringLiteral("ANO_FINAL"),
                       QStringLiteral("JORNADA"), QStringLiteral("NUMERO_MEDIO"),
                       QStringLiteral("PARAMETROS")});
    resize(600, 360);
}

std::optional<RecordFailure> NightPremiumDialog::checkAverages(const Row& row) const {
    if (row.decimal(u"NUMERO_MEDIO") > 0)
        return std::nullopt;
    return RecordFailure{rows().title(u"NUMERO_MEDIO") +
                             QStringLiteral(" deve ser maior que zero."),
                         QStringLiteral("NUMERO_MEDIO")};
}

void NightPremiumDialog::openSchedule() {
    NightScheduleDialog calculator(context(), this);
    if (!calculator.executeForCase(caseId()) || !calculator.copyResultRequested())
        return;
    const long double hours = calculator.monthlyNightHours();
    copyAverages([&](Row& row) { row.setDecimal(u"NUMERO_MEDIO", hours); });
}

void NightPremiumDialog::editHourValue() {
    NightHourValueDialog(context(), this).editHourValueOptions(rows());
}

} // namespace quorra
