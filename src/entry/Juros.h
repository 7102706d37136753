#pragma once

#include "entry/BC.h"
#include "entry/PeriodChecks.h"

namespace quorra {

class DataRadioGroup;
class DateEdit;

// "Apuração de Juros": the interest row of the case with the items it is computed on, the
// interest period and the method. Unlike the other single-row dialogs it stores its row only
// through OK: a case without a row gets a new, unposted one, which Cancel drops.
class TfrmJuros : public TfrmBaseDados {
    Q_OBJECT
public:
    explicit TfrmJuros(ItemDialogContext& context, QWidget* parent = nullptr);

    DataCheckBox* chkAvisoPrevio;
    DataCheckBox* chkFerias;
    DataCheckBox* chkFGTS;
    DataCheckBox* chkAdicPeric;
    DataCheckBox* chkMultas;
    DateEdit* datInicio;
    DateEdit* datFinal;
    DataRadioGroup* radMetodo;

protected:
    std::optional<RecordFailure> openRows() override;

private:
    std::optional<RecordFailure> checkDates(const Row& row) const;

    ContractDates m_contract;
};

} // namespace quorra
