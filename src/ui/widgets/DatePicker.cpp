#include "ui/widgets/DatePicker.h"

#include "base/BrazilianFormat.h"

#include <QAction>
#include <QCalendarWidget>
#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

namespace quorra {

namespace {

// A small calendar sheet for the button inside the edit.
QIcon CalendarIcon(const QPalette& palette) {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    const QColor ink = palette.color(QPalette::Text);
    painter.setPen(ink);
    painter.drawRect(1, 2, 13, 12);
    painter.fillRect(1, 2, 14, 4, palette.color(QPalette::Highlight));
    for (int row = 0; row < 2; ++row) {
        for (int column = 0; column < 3; ++column)
            painter.fillRect(3 + column * 4, 8 + row * 3, 2, 2, ink);
    }
    return QIcon(picture);
}

} // namespace

DatePicker::DatePicker(QWidget* parent)
    : QLineEdit(parent) {
    // Digits alone ("01032018") or with slashes ("1/3/18"); what is no date is refused when the
    // text is taken, with the message of InvalidDateMessage.
    setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9]{0,8}|[0-9]{0,2}/[0-9]{0,2}(/[0-9]{0,4})?")),
        this));
    setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 40);

    QAction* open = addAction(CalendarIcon(palette()), QLineEdit::TrailingPosition);
    open->setToolTip(QStringLiteral("Calendário (Alt+Seta para baixo)"));
    connect(open, &QAction::triggered, this, &DatePicker::showCalendar);
}

QCalendarWidget* DatePicker::calendar() {
    if (m_calendar)
        return m_calendar;
    m_calendar = new QCalendarWidget(this);
    m_calendar->setWindowFlags(Qt::Popup);
    m_calendar->setGridVisible(true);
    m_calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    m_calendar->setLocale(QLocale(QLocale::Portuguese, QLocale::Brazil));
    connect(m_calendar, &QCalendarWidget::activated, this, [this](QDate picked) {
        m_calendar->hide();
        setDate(picked);
        // The date reaches a bound record as a typed one does.
        emit textEdited(text());
        setFocus(Qt::OtherFocusReason);
        emit datePicked();
    });
    connect(m_calendar, &QCalendarWidget::clicked, m_calendar, &QCalendarWidget::activated);
    return m_calendar;
}

QDate DatePicker::date() const {
    return ParseTypedDate(text()).value_or(QDate());
}

void DatePicker::setDate(const QDate& date) {
    setText(date.isValid() ? DateText(date) : QString());
}

void DatePicker::showCalendar() {
    const QDate shown = date();
    QCalendarWidget* sheet = calendar();
    sheet->setSelectedDate(shown.isValid() ? shown : QDate::currentDate());
    sheet->adjustSize();
    sheet->move(mapToGlobal(QPoint(0, height())));
    sheet->show();
    sheet->setFocus(Qt::PopupFocusReason);
}

void DatePicker::focusOutEvent(QFocusEvent* event) {
    writeFullDate();
    QLineEdit::focusOutEvent(event);
}

void DatePicker::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Down && event->modifiers() & Qt::AltModifier) {
        showCalendar();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        writeFullDate();
    QLineEdit::keyPressEvent(event);
}

void DatePicker::writeFullDate() {
    const QDate typed = date();
    if (typed.isValid() && text() != DateText(typed))
        setText(DateText(typed));
}

} // namespace quorra
