#pragma once

#include <QDate>
#include <QWidget>

class QCheckBox;
class QDateEdit;

namespace quorra {

// A date picker that may be left unset: a check box before the date says whether the date
// counts. An unset picker keeps its date but gives a null one.
class OptionalDateEdit : public QWidget {
    Q_OBJECT
public:
    explicit OptionalDateEdit(QWidget* parent = nullptr);

    // The date when set, else a null date.
    QDate date() const;
    // Sets the date and ticks the box; a null date unticks it.
    void setDate(const QDate& date);

    QCheckBox* checkBox() const { return m_set; }
    QDateEdit* dateEdit() const { return m_date; }

private:
    QCheckBox* m_set;
    QDateEdit* m_date;
};

} // namespace quorra
