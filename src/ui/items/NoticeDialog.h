#pragma once

#include "core/entry/PeriodChecks.h"
#include "ui/dialogs/SingleRowItemDialog.h"

class QLabel;
class QLineEdit;

namespace quorra {

// "Apuração de Aviso Prévio": the notice row of the case, with its days and the bases and
// reflexes it is computed on. The notice projects the contract by Round(days / 30) months onto
// the 13th salary and vacation: when OK changes those months or a projection flag of an item the
// case calculates, the dialog says so ("Devido a incidência do aviso prévio sobre ...") and
// regenerates that item's rows; the periods that remain keep the user's choices, and the message
// names the periods that are gone. A new row proposes the days of Lei 12.506/2011 (30, plus 3 for
// each full year of service when the contract ended on 13/10/2011 or later, at most 90); the user
// may change them.
class NoticeDialog : public SingleRowItemDialog {
    Q_OBJECT
public:
    explicit NoticeDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    bool executeForCase(qint64 caseId) override;
    bool executeForCase(qint64 caseId, const Row& caseRecord) override;

    QLineEdit* daysEdit;
    // The days of Lei 12.506/2011 for the case's contract, beside the editor.
    QLabel* proportionalDaysLabel;
    DataCheckBox* salaryDifferenceBox;
    DataCheckBox* hazardPremiumBox;
    DataCheckBox* thirteenthProjectionBox;
    DataCheckBox* vacationProjectionBox;

protected:
    bool storeOnOk() override;

private:
    // The projection as the row stood when the dialog opened.
    struct Projection {
        int months = 0;
        QString onThirteenth;
        QString onVacation;
    };
    // The periods that are gone.
    QStringList regenerate(bool thirteenth, bool vacation);

    ContractDates m_contract;
    bool m_calculatesThirteenth = false;
    bool m_calculatesVacation = false;
    Projection m_opened;
};

} // namespace quorra
