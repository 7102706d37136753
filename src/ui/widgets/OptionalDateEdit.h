#pragma once

#include <QDate>
#include <QWidget>

class QCheckBox;

namespace quorra {

class DatePicker;

// A date that may be left unset: a check box before the date says whether the date counts.
// The date is the program's DatePicker, so it is typed as everywhere else; typing into it sets
// the box. An unset edit keeps its text but gives a null date.
class OptionalDateEdit : public QWidget {
    Q_OBJECT
public:
    explicit OptionalDateEdit(QWidget* parent = nullptr);

    // The date when set, else a null date (also while the text is no date: see hasInvalidDate).
    QDate date() const;
    // Sets the date and ticks the box; a null date unticks it.
    void setDate(const QDate& date);
    // Set, with a text that is no date.
    bool hasInvalidDate() const;

    QCheckBox* checkBox() const { return m_set; }
    DatePicker* dateEdit() const { return m_date; }

private:
    QCheckBox* m_set;
    DatePicker* m_date;
};

} // namespace quorra
