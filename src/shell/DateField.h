#pragma once

#include <QDate>
#include <QWidget>
#include <optional>

class QLineEdit;
class QToolButton;

namespace quorra {

// A date edit with a calendar button. Dates are typed dd/mm/yyyy; a two-digit year is read in
// 1950 to 2049. The window decides what a typed date does: it reads typedDate() when the edit
// is left (or the calendar closed with a day) and shows the stored date again with setDate().
class DateField : public QWidget {
    Q_OBJECT

public:
    explicit DateField(QWidget* parent = nullptr);

    QLineEdit* edit() const { return m_edit; }
    void setDate(const QDate& date);
    // The text as a date; std::nullopt when it is not one (an empty text included).
    std::optional<QDate> typedDate() const;
    QString text() const;
    // The user typed (or picked) something not shown by setDate() yet.
    bool isModified() const;

signals:
    // The first key typed after setDate().
    void edited();
    // The edit was left, Return was pressed, or a day was picked in the calendar.
    void left();

private:
    void startEditing();
    void openCalendar();

    QLineEdit* m_edit;
    QToolButton* m_calendarButton;
    bool m_editing = false;
};

} // namespace quorra
