#pragma once

#include "entry/PremiumDialog.h"

class QLineEdit;

namespace quorra {

// "Apuração de Periculosidade": the hazard premium's percentage and its period.
class TfrmPeric : public PremiumDialog {
    Q_OBJECT
public:
    explicit TfrmPeric(ItemDialogContext& context, QWidget* parent = nullptr);

    QLineEdit* edtPercentual;
};

} // namespace quorra
