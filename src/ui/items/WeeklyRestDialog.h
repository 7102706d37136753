#pragma once

#include "ui/dialogs/SingleRowItemDialog.h"

class QPushButton;

namespace quorra {

// "Repouso Semanal Remunerado": the weekly paid rest's base (fixed salary, salary difference and
// variable salary over the whole contract) and the items it is reflected on, in the base group
// captioned "Reflexo".
class WeeklyRestDialog : public SingleRowItemDialog {
    Q_OBJECT
public:
    explicit WeeklyRestDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    DataCheckBox* fixedSalaryBox;
    DataCheckBox* salaryDifferenceBox;
    DataCheckBox* variableSalaryBox;
    DataCheckBox* hazardPremiumBox;
    QPushButton* reflexesButton;
};

} // namespace quorra
