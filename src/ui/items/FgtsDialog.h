#pragma once

#include "core/entry/PeriodChecks.h"
#include "ui/dialogs/SingleRowItemDialog.h"

namespace quorra {

class DataRadioGroup;
class PeriodEditor;

// "Apuração de FGTS": the FGTS row of the case with the earnings it is computed on, the deposit
// rate, the period of the principal (enabled while "Período" is ticked, checked against the
// contract before every post), the termination items and the fine.
class FgtsDialog : public SingleRowItemDialog {
    Q_OBJECT
public:
    explicit FgtsDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    DataCheckBox* noticeBox;
    DataCheckBox* hazardPremiumBox;
    DataRadioGroup* depositRateGroup;
    DataCheckBox* periodBox;
    PeriodEditor* period;
    DataCheckBox* terminationItemsBox;
    DataRadioGroup* fineGroup;
    // "N": the fine on every deposit of the period; "S": only on the deposits claimed here.
    DataRadioGroup* fineBaseGroup;

protected:
    std::optional<RecordFailure> openRows() override;

private:
    ContractDates m_contract;
};

} // namespace quorra
