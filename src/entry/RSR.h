#pragma once

#include "entry/BC.h"

class QPushButton;

namespace quorra {

// "Repouso Semanal Remunerado": the weekly paid rest's base (fixed salary, salary difference and
// variable salary over the whole contract) and the items it is reflected on, in the base group
// captioned "Reflexo".
class TfrmRSR : public TfrmBaseDados {
    Q_OBJECT
public:
    explicit TfrmRSR(ItemDialogContext& context, QWidget* parent = nullptr);

    DataCheckBox* chkSalarioFixo;
    DataCheckBox* chkDiferencaSalarial;
    DataCheckBox* chkSalarioVariavel;
    DataCheckBox* chkAdicPeric;
    QPushButton* btnReflexos;
};

} // namespace quorra
