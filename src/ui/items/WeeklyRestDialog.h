#pragma once

#include "ui/dialogs/SingleRowItemDialog.h"

class QListWidget;
class QPushButton;

namespace quorra {

class DataRadioGroup;
class DatePicker;

// "Repouso Semanal Remunerado": the weekly paid rest's base (fixed salary, salary difference and
// variable salary over the whole contract) and the items it is reflected on, in the base group
// captioned "Reflexo"; how the rest is computed ("Pelo calendário do mês", the choice of a new
// row, or "1/6 (como antes)", which a row without the choice means) and the case's local
// holidays, which the calendar counts as rest days besides Sundays and the national holidays.
class WeeklyRestDialog : public SingleRowItemDialog {
    Q_OBJECT
public:
    explicit WeeklyRestDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    DataCheckBox* fixedSalaryBox;
    DataCheckBox* salaryDifferenceBox;
    DataCheckBox* variableSalaryBox;
    DataCheckBox* hazardPremiumBox;
    QPushButton* reflexesButton;
    DataRadioGroup* methodGroup = nullptr;
    QListWidget* holidayList = nullptr;
    DatePicker* holidayEdit = nullptr;
    QPushButton* addHolidayButton = nullptr;
    QPushButton* removeHolidayButton = nullptr;

protected:
    std::optional<RecordFailure> openRows() override;

private:
    void showLocalHolidays();
    void storeLocalHolidays(const std::vector<QDate>& dates);
    std::vector<QDate> localHolidays() const;
    void addHoliday();
    void removeHoliday();
};

} // namespace quorra
