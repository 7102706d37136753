/*
 * Provides the month-range consultation shared by the monthly reference windows. A PeriodEditor in
 * the range bar holds the initial and final month combos and year edits. queryRows turns their
 * texts into a key range through MonthRangeFor and reads the table's rows with MonthlyRows, and
 * report calls the function pointer given by the subclass. The window itself watches the year
 * edits: its event filter expands short years on focus-out, and textChanged handlers move the
 * focus on once a year is full. The constructor presets the initial month and year, then runs the
 * first query.
 */
#include "ui/consultation/MonthRangeWindow.h"

#include "base/Calendar.h"
#include "base/UserPrompts.h"
#include "core/reference/ConsultationQueries.h"
#include "ui/widgets/MonthComboBox.h"
#include "ui/widgets/PeriodEditor.h"
#include "ui/widgets/YearEdit.h"

#include <QFocusEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace quorra {

MonthRangeWindow::MonthRangeWindow(ItemDialogContext& context, ReportDevices& devices,
                                   const Clock& clock, const QString& caption,
                                   const QString& queryCaption, QString table,
                                   std::vector<GridColumn> columns, ReportOf report,
                                   QWidget* parent)
    : ConsultationWindow(context, devices, clock, caption, queryCaption, std::move(columns), parent)
    , m_period(new PeriodEditor(QStringLiteral("Início"), QStringLiteral("Fim"), dataPanel))
    , m_table(std::move(table))
    , m_report(report) {
    auto* label = new QLabel(QStringLiteral("Período:"), dataPanel);
    rangeBar().addWidget(label, 0, Qt::AlignBottom);
    rangeBar().addWidget(m_period);
    for (MonthComboBox* month : {initialMonth(), finalMonth()}) {
        // The month is typed or picked; what is typed counts as it is (not a number counts 0).
        month->setEditable(true);
        month->lineEdit()->setMaxLength(2);
        // No month is selected at the start, so an untouched month reaches MonthRangeFor as empty
        // text.
        month->setCurrentIndex(-1);
    }
    for (YearEdit* year : {initialYear(), finalYear()})
        year->installEventFilter(this);
    connect(initialYear(), &QLineEdit::textChanged, this,
            [this] { advanceFrom(initialYear(), finalMonth()); });
    connect(finalYear(), &QLineEdit::textChanged, this,
            [this] { advanceFrom(finalYear(), queryButton); });
    tabToButtonsAfter(m_period);

    // Only the start is preset from InitialBandMonth; the final month and year stay empty.
    const QDate initial = InitialBandMonth(today());
    initialMonth()->setCurrentText(QString::number(initial.month()));
    initialYear()->setText(QString::number(initial.year()));
    runQuery();
}

MonthComboBox* MonthRangeWindow::initialMonth() const {
    return m_period->initialMonth();
}

YearEdit* MonthRangeWindow::initialYear() const {
    return m_period->initialYear();
}

MonthComboBox* MonthRangeWindow::finalMonth() const {
    return m_period->finalMonth();
}

YearEdit* MonthRangeWindow::finalYear() const {
    return m_period->finalYear();
}

std::optional<std::vector<Row>> MonthRangeWindow::queryRows() {
    const auto range = MonthRangeFor(initialMonth()->currentText(), initialYear()->text(),
                                     finalMonth()->currentText(), finalYear()->text());
    if (const auto* message = std::get_if<QString>(&range)) {
        context().prompts.showInfo(*message);
        initialMonth()->setFocus(Qt::OtherFocusReason);
        return std::nullopt;
    }
    const auto& keys = std::get<MonthKeyRange>(range);
    return MonthlyRows(context().database, m_table, keys.fromKey, keys.toKey);
}

ReportDocument MonthRangeWindow::report(const std::vector<Row>& rows) const {
    return m_report(rows);
}

bool MonthRangeWindow::eventFilter(QObject* watched, QEvent* event) {
    // Leaving the edit, not the window: a message box or another window taking the focus
    // leaves the year as typed.
    if (event->type() == QEvent::FocusOut) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* year = qobject_cast<YearEdit*>(watched);
        if (year && reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason)
            year->setText(ExpandTwoDigitYear(year->text(), today().year()));
    }
    return ConsultationWindow::eventFilter(watched, event);
}

void MonthRangeWindow::advanceFrom(YearEdit* year, QWidget* next) {
    // Moves the focus only while the user is in the edit and its text has reached maxLength. Text
    // set by code while the edit has no focus, as in the constructor, does not move the focus.
    if (year->hasFocus() && year->text().size() >= year->maxLength())
        next->setFocus(Qt::TabFocusReason);
}

} // namespace quorra
