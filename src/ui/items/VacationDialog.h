#pragma once

#include "core/entry/PeriodChecks.h"
#include "ui/dialogs/OptionsGridDialog.h"
#include "ui/widgets/CaseOptionBoxes.h"

namespace quorra {

class DataRadioGroup;

// "Apuração de Férias": one row per acquisition period with whether its vacation, third and
// double are claimed and its twelfths; it opens on the latest period. The rows come from the
// vacation-period generator the first time; the dialog never inserts or deletes. The boxes and
// "Referência" stand for per-case options that OK writes over every row; a reflex box is
// enabled only when the case calculates its item.
class VacationDialog : public OptionsGridDialog {
    Q_OBJECT
public:
    explicit VacationDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    bool executeForCase(qint64 caseId) override;
    bool executeForCase(qint64 caseId, const Row& caseRecord) override;

    CaseOptionBoxes boxes;
    DataRadioGroup* referenceGroup;

protected:
    std::optional<RecordFailure> openRows() override;
    void storeAfterRows() override;

private:
    ContractDates m_contract;
};

} // namespace quorra
