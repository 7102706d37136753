#pragma once

#include "core/entry/PeriodChecks.h"
#include "ui/dialogs/OptionsGridDialog.h"
#include "ui/widgets/CaseOptionBoxes.h"

class QCheckBox;

namespace quorra {

// "Apuração de Salário": one row per contract month, latest first, in which the user marks the
// months claimed and their days. The rows come from the salary-row generator the first time;
// the dialog never inserts or deletes. The three boxes of "Base de Cálculo" stand for the
// per-case flags that OK writes over every salary row of the case.
class SalaryDialog : public OptionsGridDialog {
    Q_OBJECT
public:
    explicit SalaryDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    QCheckBox* fixedSalaryBox;
    QCheckBox* salaryDifferenceBox;
    QCheckBox* variableSalaryBox;

protected:
    std::optional<RecordFailure> openRows() override;
    void storeAfterRows() override;

private:
    CaseOptionBoxes m_bases;
    ContractDates m_contract;
};

} // namespace quorra
