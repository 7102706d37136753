#pragma once

#include "ui/items/PremiumDialog.h"

class QLineEdit;

namespace quorra {

// "Apuração de Periculosidade": the hazard premium's percentage and its period.
class HazardPremiumDialog : public PremiumDialog {
    Q_OBJECT
public:
    explicit HazardPremiumDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    QLineEdit* percentEdit;
};

} // namespace quorra
