#pragma once

#include "ui/items/PremiumDialog.h"

namespace quorra {

class DataRadioGroup;

// "Apuração de Insalubridade": the unhealthy-work premium on the minimum wage or the fixed
// salary, its grade (GRAU 1, 2 or 4, the percentage over ten) and its period.
class UnhealthyPremiumDialog : public PremiumDialog {
    Q_OBJECT
public:
    explicit UnhealthyPremiumDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    DataRadioGroup* calculationBaseGroup;
    DataRadioGroup* gradeGroup;
};

} // namespace quorra
