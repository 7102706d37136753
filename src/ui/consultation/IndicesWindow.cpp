/*
 * Implements the index consultation as a ConsultationWindow that uses two optional date edits for
 * the period instead of a month range. On opening it looks up the latest index day up to 60 days
 * ahead, presets the start from it, and runs the query. queryRows refuses an unreadable date or a
 * period that IndexPeriodFor rejects. Otherwise it reads the daily index rows between the resolved
 * start and end days.
 */
#include "ui/consultation/IndicesWindow.h"

#include "base/BrazilianFormat.h"
#include "base/Error.h"
#include "base/UserPrompts.h"
#include "core/reference/ConsultationQueries.h"
#include "core/reports/ConsultationReports.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/OptionalDateEdit.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>

namespace quorra {

using namespace Qt::StringLiterals;

IndicesWindow::IndicesWindow(ItemDialogContext& context, ReportDevices& devices, const Clock& clock,
                             QWidget* parent)
    : ConsultationWindow(context, devices, clock, u"Consulta de Índices"_s, u"Apresentar índices"_s,
                         {{u"Data"_s, DateFieldText(u"Data"_s), Qt::AlignCenter},
                          {u"Índice"_s, IndexText(u"Indice"_s)}},
                         parent)
    , startDateEdit(new OptionalDateEdit(dataPanel))
    , endDateEdit(new OptionalDateEdit(dataPanel)) {
    auto* period = new QGridLayout;
    period->setHorizontalSpacing(8);
    period->addWidget(new QLabel(u"Início"_s, dataPanel), 0, 1);
    period->addWidget(new QLabel(u"Fim"_s, dataPanel), 0, 2);
    period->addWidget(new QLabel(u"Período:"_s, dataPanel), 1, 0);
    period->addWidget(startDateEdit, 1, 1);
    period->addWidget(endDateEdit, 1, 2);
    rangeBar().addLayout(period);
    tabToButtonsAfter(endDateEdit);

    // A failing lookup only loses the preset start: the error is shown, and the query below still
    // runs with the start left unset.
    try {
        if (const std::optional<QDate> latest =
                LatestIndexDay(context.database, today().addDays(60)))
            startDateEdit->setDate(InitialIndexStart(*latest));
    } catch (const Error& error) {
        context.prompts.showError(error.message());
    }
    runQuery();
}

std::optional<std::vector<Row>> IndicesWindow::queryRows() {
    // Both edits are checked before the period is resolved; the first one with an invalid date is
    // reported with its typed text and gets the focus.
    for (OptionalDateEdit* edit : {startDateEdit, endDateEdit}) {
        if (edit->hasInvalidDate()) {
            context().prompts.showError(InvalidDateMessage(edit->dateEdit()->text()));
            edit->setFocus(Qt::OtherFocusReason);
            return std::nullopt;
        }
    }
    // The result holds either the resolved start and end days or a message explaining why the
    // period was refused.
    const auto period = IndexPeriodFor(startDateEdit->date(), endDateEdit->date(), today());
    if (const auto* message = std::get_if<QString>(&period)) {
        context().prompts.showInfo(*message);
        startDateEdit->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    const auto& days = std::get<IndexPeriod>(period);
    return DailyIndexRows(context().database, days.start, days.end);
}

ReportDocument IndicesWindow::report(const std::vector<Row>& rows) const {
    return DailyIndexReport(rows);
}

void ShowIndexConsultation(ItemDialogContext& context, QWidget* parent) {
    ShowConsultation<IndicesWindow>(context, parent);
}

} // namespace quorra
