#pragma once

#include "entry/1BaseNLinhas.h"

class QPushButton;

namespace quorra {

class DataRadioGroup;
class TfrmVarSalPeriodo;

// "Variação Salarial": the salary history, one row per contract month, latest first, with the
// fixed part, the paradigm salary (red) and the variable part. The rows come from the
// salary-history generator; the dialog never inserts or deletes. The two units are per case:
// OK writes them over every history row. "Informar valores por Período" fills a run of months
// (TfrmVarSalPeriodo) into the cached changes.
class TfrmVarSalarial : public Tfrm1BaseNLinhas {
    Q_OBJECT
public:
    explicit TfrmVarSalarial(ItemDialogContext& context, QWidget* parent = nullptr);
    ~TfrmVarSalarial() override;

    DataRadioGroup* radUnidFixo;
    DataRadioGroup* radUnidade;
    QPushButton* btnAutoPreenchimento;
    // Made on the first press of btnAutoPreenchimento and kept until this dialog goes.
    TfrmVarSalPeriodo* periodDialog() const { return m_periodDialog; }

protected:
    std::optional<RecordFailure> openRows() override;
    void storeAfterRows() override;

private:
    void btnAutoPreenchimentoClick();

    TfrmVarSalPeriodo* m_periodDialog = nullptr;
};

} // namespace quorra
