#pragma once

#include <QDate>
#include <QLineEdit>

class QCalendarWidget;

namespace quorra {

// The date editor of every window: the text is dd/mm/yyyy, typed with or without the slashes
// ("01/03/2018", "1/3/18", "01032018", "010318") or picked from the calendar opened by the button
// inside the edit (or Alt+Down). A two-digit year is read in 1950 to 2049, and leaving the edit
// writes a date it can read in full (1/2/07 becomes 01/02/2007). The text is the user property,
// so FieldBinder binds it like any edit; an empty text is no date.
class DatePicker : public QLineEdit {
    Q_OBJECT
public:
    explicit DatePicker(QWidget* parent = nullptr);

    // The date of the text; a null date when the text is not one.
    QDate date() const;
    void setDate(const QDate& date);
    // Opens the calendar under the edit, on the date of the text (today when there is none).
    void showCalendar();
    // The calendar, made at its first use: most windows open and close without it.
    QCalendarWidget* calendar();

signals:
    // A day was chosen in the calendar: the text holds it and textEdited was emitted.
    void datePicked();

protected:
    void focusOutEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void writeFullDate();

    QCalendarWidget* m_calendar = nullptr;
};

} // namespace quorra
