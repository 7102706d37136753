/*
 * A line edit and a calendar button side by side make one date input. The validator lets through
 * only partial shapes of dd/mm/yyyy, and the window reads the text through typedDate. m_editing
 * records whether edited() was already emitted since the last setDate, so it fires once per edit.
 * left() fires on editingFinished only when the text was modified, and after a day is picked in
 * the calendar.
 */
#include "shell/DateField.h"

#include "shell/BrazilianFormat.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpressionValidator>
#include <QToolButton>
#include <QWidgetAction>

namespace quorra {

DateField::DateField(QWidget* parent)
    : QWidget(parent)
    , m_edit(new QLineEdit(this))
    , m_calendarButton(new QToolButton(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_edit);
    layout->addWidget(m_calendarButton);

    // Every prefix of d/m/y with at most 2, 2 and 4 digits matches, so "1", "12/" and "12/3/2" can
    // be typed, while a letter or a fifth year digit is refused. A match need not be a real date.
    m_edit->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,2}(/[0-9]{0,2}(/[0-9]{0,4})?)?")), m_edit));
    m_edit->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    // Width of one character more than a full date, plus 16 pixels.
    m_edit->setFixedWidth(m_edit->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) +
                          16);
    m_calendarButton->setIcon(QIcon(QStringLiteral(":/icons/x-office-calendar-symbolic.svg")));
    m_calendarButton->setToolTip(QStringLiteral("Calendário"));
    // The button never takes focus, so a click on it does not take focus from the edit.
    m_calendarButton->setFocusPolicy(Qt::NoFocus);
    m_calendarButton->setAutoRaise(true);
    setFocusProxy(m_edit);

    connect(m_edit, &QLineEdit::textEdited, this, &DateField::startEditing);
    // Fires on Return or on losing focus. When the text is unchanged since setDate, left() is not
    // emitted.
    connect(m_edit, &QLineEdit::editingFinished, this, [this] {
        if (isModified())
            emit left();
    });
    connect(m_calendarButton, &QToolButton::clicked, this, &DateField::openCalendar);
}

// An invalid date shows an empty text. Clearing the modified flag and m_editing makes the next key
// emit edited() again, and leaving without typing emits no left().
void DateField::setDate(const QDate& date) {
    m_edit->setText(date.isValid() ? DateText(date) : QString());
    m_edit->setModified(false);
    m_editing = false;
}

// Trimmed first, so surrounding spaces do not stop ParseDate from reading the text.
std::optional<QDate> DateField::typedDate() const {
    return ParseDate(m_edit->text().trimmed());
}

QString DateField::text() const {
    return m_edit->text();
}

bool DateField::isModified() const {
    return m_edit->isModified();
}

// Connected to textEdited, which Qt emits for user changes and not for setText, so setDate never
// starts an edit.
void DateField::startEditing() {
    if (!m_editing) {
        m_editing = true;
        emit edited();
    }
}

void DateField::openCalendar() {
    QMenu popup(this);
    auto* calendar = new QCalendarWidget(&popup);
    calendar->setGridVisible(true);
    calendar->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // Opens on the typed date when the text parses, and otherwise on the calendar's own default.
    if (const auto date = typedDate())
        calendar->setSelectedDate(*date);
    auto* action = new QWidgetAction(&popup);
    action->setDefaultWidget(calendar);
    popup.addAction(action);
    bool picked = false;
    // edited() is emitted before the text changes. setModified(true) is needed because setText
    // clears the modified flag, and without it the picked date would not count as modified.
    connect(calendar, &QCalendarWidget::activated, &popup, [&](const QDate& date) {
        startEditing();
        m_edit->setText(DateText(date));
        m_edit->setModified(true);
        picked = true;
        popup.close();
    });
    // A single click also picks a day, not only the double click or Return that trigger activated.
    connect(calendar, &QCalendarWidget::clicked, calendar, &QCalendarWidget::activated);
    popup.exec(m_calendarButton->mapToGlobal(QPoint(0, m_calendarButton->height())));
    // Focus returns to the edit. left() is emitted afterwards, and only when a day was picked, so
    // closing the menu without a pick changes nothing.
    m_edit->setFocus(Qt::OtherFocusReason);
    if (picked)
        emit left();
}

} // namespace quorra
