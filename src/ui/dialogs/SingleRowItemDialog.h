#pragma once

#include "core/store/CalculationItems.h"
#include "ui/dialogs/OkCancelDialog.h"

class QGroupBox;
class QVBoxLayout;

namespace quorra {

class DataCheckBox;

// The single-row item dialog ("Base Dados"): the one row of the item's table for the case,
// written as soon as it is posted. Opening appends and posts the item's default row when the
// case has none (ItemDefaults), so the row stays even when the dialog is cancelled.
// fieldsPanel on the left takes the dialog's own controls; the group baseGroup on the right
// holds six S/N boxes that the subclass binds to its columns (binder().bind(salaryBox,
// u"IND_SALARIO")), renames, hides or adds to.
class SingleRowItemDialog : public OkCancelDialog {
    Q_OBJECT
public:
    SingleRowItemDialog(ItemDialogContext& context, CalculationItem item,
                        QWidget* parent = nullptr);

    CalculationItem item() const { return m_item; }

    QWidget* fieldsPanel;
    QGroupBox* baseGroup;
    DataCheckBox* salaryBox;
    DataCheckBox* thirteenthSalaryBox;
    DataCheckBox* overtimeBox;
    DataCheckBox* nightPremiumBox;
    DataCheckBox* unhealthyPremiumBox;
    DataCheckBox* weeklyRestBox;

protected:
    // The layout of fieldsPanel, its controls one below the other (made on first use).
    QVBoxLayout* fieldsLayout();
    // Binds the six base boxes to the IND_ flags of the charges (IND_SALARIO, IND_13_SALARIO,
    // IND_HORA_EXTRA, IND_NOTURNO, IND_INSALUBRIDADE, IND_RSR).
    void bindBaseBoxesToItemFlags();
    // openForCase.
    std::optional<RecordFailure> openRows() override;
    // A further box of the base group.
    DataCheckBox* addBaseCheckBox(const QString& caption);
    // Puts the base boxes, in their order, after last in the Tab order.
    void tabToBaseBoxesFrom(QWidget* last);

private:
    CalculationItem m_item;
    QVBoxLayout* m_baseLayout;
    QVBoxLayout* m_fieldsLayout = nullptr;
};

} // namespace quorra
