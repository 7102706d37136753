#pragma once

#include <QWidget>

class QLabel;

namespace quorra {

class FieldBinder;
class MonthComboBox;
class YearEdit;

// The period editor of the single-row dialogs: month drop-downs and year edits for
// MES_INICIAL / ANO_INICIAL and MES_FINAL / ANO_FINAL, laid out as "month / year a month / year"
// under their labels. A year edit that reaches four digits while the row is in edit (not
// insert) moves the focus on: from the initial year to the final month, from the final year to
// the control the dialog names. Leaving a year edit expands a short year (7 is 2007).
class PeriodEditor : public QWidget {
    Q_OBJECT
public:
    PeriodEditor(const QString& initialLabel, const QString& finalLabel, QWidget* parent = nullptr);

    // Binds the four controls to the row of the binder's rows.
    void bind(FieldBinder& binder);
    // Where a complete final year sends the focus.
    void setAfterFinalYear(QWidget* control) { m_afterFinalYear = control; }

    MonthComboBox* initialMonth() const { return m_initialMonth; }
    YearEdit* initialYear() const { return m_initialYear; }
    MonthComboBox* finalMonth() const { return m_finalMonth; }
    YearEdit* finalYear() const { return m_finalYear; }

private:
    void advanceFrom(YearEdit* year, QWidget* next);

    MonthComboBox* m_initialMonth;
    YearEdit* m_initialYear;
    MonthComboBox* m_finalMonth;
    YearEdit* m_finalYear;
    QWidget* m_afterFinalYear = nullptr;
    FieldBinder* m_binder = nullptr;
};

} // namespace quorra
