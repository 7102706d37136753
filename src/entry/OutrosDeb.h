#pragma once

#include "entry/OutrosCred.h"

namespace quorra {

// "Apuração de Outros Débitos": the credit dialog on TAB_OUTROS_DEBITO, amounts deducted from
// the claim, with the list of debit descriptions.
class TfrmOutrosDeb : public TfrmOutrosCred {
    Q_OBJECT
public:
    explicit TfrmOutrosDeb(ItemDialogContext& context, QWidget* parent = nullptr);
};

} // namespace quorra
