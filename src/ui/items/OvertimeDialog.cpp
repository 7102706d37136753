#include "ui/items/OvertimeDialog.h"

#include "core/entry/CaseRowsModel.h"
#include "ui/items/OvertimeHourValueDialog.h"
#include "ui/items/OvertimeScheduleDialog.h"
#include "ui/items/PaidOvertimeDialog.h"
#include "ui/widgets/ItemGrid.h"

#include <QLayout>
#include <QPushButton>

namespace quorra {

OvertimeDialog::OvertimeDialog(ItemDialogContext& context, QWidget* parent)
    : AverageHoursGrid(
          context, CalculationItem::Overtime,
          {QStringLiteral("IND_APENAS_ADICIONAL"), QStringLiteral("IND_APENAS_REFLEXO"),
           QStringLiteral("IND_SALARIO_FIXO"), QStringLiteral("IND_DIFERENCA_SALARIAL"),
           QStringLiteral("IND_SALARIO_VARIAVEL"), QStringLiteral("IND_DIVISOR_HORA"),
           QStringLiteral("ACRESCIMO_NOTURNO"), QStringLiteral("PERCENTUAL")},
          {QStringLiteral("NUMERO_MEDIO_DIURNO"), QStringLiteral("NUMERO_MEDIO_NOTURNO")}, parent)
    , paidHoursButton(new QPushButton(QStringLiteral("Horas Já &Pagas"))) {
    setWindowTitle(QStringLiteral("Apuração de Horas Extras"));
    rows().setTitle(u"NUMERO_MEDIO_DIURNO", QStringLiteral("Média H.E.Diurnas Mês"));
    rows().setTitle(u"NUMERO_MEDIO_NOTURNO", QStringLiteral("Média H.E.Noturnas Mês"));
    grid->showColumns({QStringLiteral("MES_INICIAL"), QStringLiteral("ANO_INICIAL"),
                       QStringLiteral("MES_FINAL"), QStringLiteral("ANO_FINAL"),
                       QStringLiteral("JORNADA"), QStringLiteral("NUMERO_MEDIO_DIURNO"),
                       QStringLiteral("NUMERO_MEDIO_NOTURNO"), QStringLiteral("PARAMETROS")});
    // Beside the reflexes, for the current period.
    reflexesButton->parentWidget()->layout()->addWidget(paidHoursButton);
    paidHoursButton->setToolTip(
        QStringLiteral("As horas extras já pagas em cada mês do período selecionado, deduzidas "
                       "das horas devidas."));
    connect(paidHoursButton, &QPushButton::clicked, this,
            [this] { PaidOvertimeDialog(this->context(), this).editPaidHours(rows()); });
    resize(640, 360);
}

std::optional<RecordFailure> OvertimeDialog::checkAverages(const Row& row) const {
    const long double day = row.decimal(u"NUMERO_MEDIO_DIURNO");
    const long double night = row.decimal(u"NUMERO_MEDIO_NOTURNO");
    for (const auto& [value, column] :
         {std::pair{day, u"NUMERO_MEDIO_DIURNO"}, std::pair{night, u"NUMERO_MEDIO_NOTURNO"}}) {
        if (value < 0)
            return RecordFailure{rows().title(column) + QStringLiteral(" deve ser maior que zero."),
                                 QString::fromUtf16(column)};
    }
    if (day == 0 && night == 0)
        return RecordFailure{QStringLiteral("Alguma Média deve ser maior que zero."),
                             QStringLiteral("NUMERO_MEDIO_DIURNO")};
    return std::nullopt;
}

void OvertimeDialog::openSchedule() {
    OvertimeScheduleDialog calculator(context(), this);
    if (!calculator.executeForCase(caseId()) || !calculator.copyResultRequested())
        return;
    const long double day = calculator.monthlyDayOvertimeHours();
    const long double night = calculator.monthlyNightOvertimeHours();
    copyAverages([&](Row& row) {
        row.setDecimal(u"NUMERO_MEDIO_DIURNO", day);
        row.setDecimal(u"NUMERO_MEDIO_NOTURNO", night);
    });
}

void OvertimeDialog::editHourValue() {
    OvertimeHourValueDialog(context(), this).editHourValueOptions(rows());
}

} // namespace quorra
