#pragma once

#include "ui/dialogs/OptionsGridDialog.h"

class QPushButton;

namespace quorra {

class DataRadioGroup;
class SalaryPeriodFillDialog;

// "Variação Salarial": the salary history, one row per contract month, latest first, with the
// fixed part, the paradigm salary (red) and the variable part. The rows come from the
// salary-history generator; the dialog never inserts or deletes. The two units are per case:
// OK writes them over every history row. "Informar valores por Período" fills a run of months
// (SalaryPeriodFillDialog) into the cached changes.
class SalaryHistoryDialog : public OptionsGridDialog {
    Q_OBJECT
public:
    explicit SalaryHistoryDialog(ItemDialogContext& context, QWidget* parent = nullptr);
    ~SalaryHistoryDialog() override;

    DataRadioGroup* fixedSalaryUnitGroup;
    DataRadioGroup* paradigmUnitGroup;
    QPushButton* fillPeriodButton;
    // Made on the first press of fillPeriodButton and kept until this dialog goes.
    SalaryPeriodFillDialog* periodDialog() const { return m_periodDialog; }

protected:
    std::optional<RecordFailure> openRows() override;
    void storeAfterRows() override;

private:
    void fillPeriod();

    SalaryPeriodFillDialog* m_periodDialog = nullptr;
};

} // namespace quorra
