#pragma once

#include "ui/dialogs/SingleRowItemDialog.h"

#include <QHash>

class QLineEdit;

namespace quorra {

class DataRadioGroup;
class LookupComboBox;

// "Apuração de INSS": the INSS row of the case with the earnings it is computed on, the
// claimant's contribution and the employer's. The employer's three rates come from look-ups of
// the reference tables PrevEmpregador, PrevSAT and PrevTerceiro: choosing a nature copies its
// rate ("Taxa") into the percentage beside it, which stays editable; the employer's nature also
// becomes the environmental-risk nature.
class InssDialog : public SingleRowItemDialog {
    Q_OBJECT
public:
    explicit InssDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    DataCheckBox* claimantInssBox;
    DataRadioGroup* contributionMethodGroup;
    DataCheckBox* deductFromRespondentBox;
    DataCheckBox* respondentInssBox;
    LookupComboBox* employerLookup;
    QLineEdit* employerRateEdit;
    LookupComboBox* environmentalRiskLookup;
    QLineEdit* environmentalRiskRateEdit;
    LookupComboBox* thirdPartiesLookup;
    QLineEdit* thirdPartiesRateEdit;

protected:
    std::optional<RecordFailure> openRows() override;

private:
    // A look-up filled from its reference table, ordered by nature, with each code's rate.
    void fillLookup(LookupComboBox* lookup, const QString& table);
    // The rate of the look-up's choice into the percentage column (while the row is edited).
    void applyRate(LookupComboBox* lookup, const QString& percentColumn);
    void enableParts();

    QHash<LookupComboBox*, QHash<QString, double>> m_rates;
};

} // namespace quorra
