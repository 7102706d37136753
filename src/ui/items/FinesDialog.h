#pragma once

#include "ui/dialogs/SingleRowItemDialog.h"

#include <vector>

namespace quorra {

// "Apuração de Multas": the fines of articles 467 and 477 of the labour code, each with its
// switch and the items it is computed on (enabled while the switch is ticked). OK needs at least
// one of the two fines.
class FinesDialog : public SingleRowItemDialog {
    Q_OBJECT
public:
    explicit FinesDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    DataCheckBox* fine467Box;
    DataCheckBox* fine477Box;
    std::vector<DataCheckBox*> bases467;
    std::vector<DataCheckBox*> bases477;

protected:
    std::optional<RecordFailure> openRows() override;
    bool storeOnOk() override;

private:
    void enableBases();
};

} // namespace quorra
