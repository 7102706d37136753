#pragma once

#include "ui/dialogs/SingleRowItemDialog.h"

namespace quorra {

// "Apuração de Imposto de Renda": the income-tax row of the case with the earnings it is
// computed on; the 13th salary and the interest are taxed apart.
class IncomeTaxDialog : public SingleRowItemDialog {
    Q_OBJECT
public:
    explicit IncomeTaxDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    DataCheckBox* hazardPremiumBox;
    DataCheckBox* noticeBox;
    DataCheckBox* vacationBox;
    DataCheckBox* interestBox;
};

} // namespace quorra
