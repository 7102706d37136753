#pragma once

#include "core/entry/PeriodChecks.h"
#include "core/store/CalculationItems.h"
#include "ui/dialogs/OkCancelDialog.h"

class QGroupBox;
class QPushButton;
class QVBoxLayout;

namespace quorra {

class PeriodEditor;

// What the unhealthy-work and hazard premiums share: their one row of the case, written as soon
// as it is posted (opening stores the default row when the case has none), the group
// "Parâmetros" that the dialog fills, the period of months inside the contract under "Período"
// and the reflexes button under "Opções".
class PremiumDialog : public OkCancelDialog {
    Q_OBJECT
public:
    // reflexItem: INSALUBRIDADE or PERICULOSIDADE.
    PremiumDialog(ItemDialogContext& context, CalculationItem item, const QString& reflexItem,
                  QWidget* parent = nullptr);

    QGroupBox* parametersGroup;
    PeriodEditor* period;
    QPushButton* reflexesButton;

protected:
    std::optional<RecordFailure> openRows() override;
    QVBoxLayout* parametersLayout() const { return m_parametersLayout; }
    // The control that has the focus when the dialog opens.
    void setFirstControl(QWidget* control) { m_firstControl = control; }

private:
    CalculationItem m_item;
    ContractDates m_contract;
    QVBoxLayout* m_parametersLayout;
    QWidget* m_firstControl = nullptr;
};

} // namespace quorra
