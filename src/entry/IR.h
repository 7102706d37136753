#pragma once

#include "entry/BC.h"

namespace quorra {

// "Apuração de Imposto de Renda": the income-tax row of the case with the earnings it is
// computed on; the 13th salary and the interest are taxed apart.
class TfrmIR : public TfrmBaseDados {
    Q_OBJECT
public:
    explicit TfrmIR(ItemDialogContext& context, QWidget* parent = nullptr);

    DataCheckBox* chkAdicPeric;
    DataCheckBox* chkAvisoPrevio;
    DataCheckBox* chkFerias;
    DataCheckBox* chkJuros;
};

} // namespace quorra
