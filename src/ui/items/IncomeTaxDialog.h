#pragma once

#include "ui/dialogs/SingleRowItemDialog.h"

class QLineEdit;

namespace quorra {

class DataRadioGroup;

// "Apuração de Imposto de Renda": the income-tax row of the case with the earnings it is
// computed on and how they are taxed: as accumulated income (art. 12-A of Lei 7.713/88, with the
// dependants and the costs and fees the claimant paid), or by the month's table as before, where
// the 13th salary and the interest are taxed apart.
class IncomeTaxDialog : public SingleRowItemDialog {
    Q_OBJECT
public:
    explicit IncomeTaxDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    DataRadioGroup* taxationGroup;
    QLineEdit* dependantsEdit;
    QLineEdit* costsEdit;
    DataCheckBox* hazardPremiumBox;
    DataCheckBox* noticeBox;
    DataCheckBox* vacationBox;
    DataCheckBox* interestBox;

protected:
    std::optional<RecordFailure> openRows() override;

private:
    // The inputs of accumulated income are enabled under it, the interest box under the
    // month's table (accumulated income never taxes interest).
    void enableForTaxation(const QString& taxation);
};

} // namespace quorra
