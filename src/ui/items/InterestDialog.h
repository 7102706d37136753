#pragma once

#include "core/entry/PeriodChecks.h"
#include "ui/dialogs/SingleRowItemDialog.h"

namespace quorra {

class DataRadioGroup;
class DatePicker;

// "Apuração de Juros": the interest row of the case with the items it is computed on, the
// interest period and the method. Unlike the other single-row dialogs it stores its row only
// through OK: a case without a row gets a new, unposted one, which Cancel drops.
class InterestDialog : public SingleRowItemDialog {
    Q_OBJECT
public:
    explicit InterestDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    DataCheckBox* noticeBox;
    DataCheckBox* vacationBox;
    DataCheckBox* fgtsBox;
    DataCheckBox* hazardPremiumBox;
    DataCheckBox* finesBox;
    DatePicker* interestStartEdit;
    DatePicker* interestEndEdit;
    DataRadioGroup* interestMethodGroup;

protected:
    std::optional<RecordFailure> openRows() override;

private:
    std::optional<RecordFailure> checkDates(const Row& row) const;

    ContractDates m_contract;
};

} // namespace quorra
