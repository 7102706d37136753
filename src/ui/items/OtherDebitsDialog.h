#pragma once

#include "ui/items/OtherCreditsDialog.h"

namespace quorra {

// "Apuração de Outros Débitos": the credit dialog on TAB_OUTROS_DEBITO, amounts deducted from
// the claim, with the list of debit descriptions.
class OtherDebitsDialog : public OtherCreditsDialog {
    Q_OBJECT
public:
    explicit OtherDebitsDialog(ItemDialogContext& context, QWidget* parent = nullptr);
};

} // namespace quorra
