#pragma once

#include "ui/dialogs/OptionsGridDialog.h"
#include "ui/widgets/CaseOptionBoxes.h"

namespace quorra {

// "Apuração 13o Salário": one row per contract year, latest first, with whether its 13th salary
// is claimed and its twelfths. The rows come from the 13th-salary generator the first time; the
// dialog never inserts or deletes. "Base de Cálculo" and "Reflexo" stand for the per-case flags
// that OK writes over every row; a reflex box is enabled only when the case calculates its item.
class ThirteenthSalaryDialog : public OptionsGridDialog {
    Q_OBJECT
public:
    explicit ThirteenthSalaryDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    bool executeForCase(qint64 caseId) override;
    bool executeForCase(qint64 caseId, const Row& caseRecord) override;

    CaseOptionBoxes boxes;

protected:
    std::optional<RecordFailure> openRows() override;
    void storeAfterRows() override;
};

// The check before a 13th-salary or vacation row is posted.
std::optional<RecordFailure> CheckTwelfths(const Row& row);

} // namespace quorra
