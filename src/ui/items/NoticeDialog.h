#pragma once

#include "core/entry/PeriodChecks.h"
#include "ui/dialogs/SingleRowItemDialog.h"

class QLineEdit;

namespace quorra {

// "Apuração de Aviso Prévio": the notice row of the case, with its days and the bases and
// reflexes it is computed on. The notice projects the contract by Round(days / 30) months onto
// the 13th salary and vacation: when OK changes those months or a projection flag of an item the
// case calculates, the dialog says so ("Devido a incidência do aviso prévio sobre ...") and
// regenerates that item's rows; the periods that remain keep the user's choices, and the message
// names the periods that are gone.
class NoticeDialog : public SingleRowItemDialog {
    Q_OBJECT
public:
    explicit NoticeDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    bool executeForCase(qint64 caseId) override;
    bool executeForCase(qint64 caseId, const Row& caseRecord) override;

    QLineEdit* daysEdit;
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
