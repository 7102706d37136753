#pragma once

#include "ui/dialogs/OkCancelDialog.h"

#include <QDate>
#include <QStringList>
#include <vector>

class QCheckBox;
class QLineEdit;
class QTableWidget;

namespace quorra {

// "Horas Extras Já Pagas": the day and night overtime hours the employer already paid in each
// month of the current overtime row's period, typed per month or one figure for every month,
// and how they are deducted (over the whole period, or month by month). OK writes them into the
// row, which is left in edit for its grid to post.
class PaidOvertimeDialog : public OkCancelDialog {
    Q_OBJECT
public:
    explicit PaidOvertimeDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    // Shows the dialog for the current row of the rows; true on OK. A row without a valid
    // period gets a message instead.
    bool editPaidHours(CaseRowsModel& rows);

    QTableWidget* monthsTable;
    QLineEdit* allDayEdit;
    QLineEdit* allNightEdit;
    QPushButton* applyToAllButton;
    QCheckBox* monthByMonthBox;

protected:
    bool storeOnOk() override;

private:
    // Puts the figures of "the same number in every month" into every month; false (with a
    // message) when one is not a number of hours.
    bool fillAll();
    // Figures typed for every month and not put into the months since.
    bool sameForAllPending() const;
    void keepTypedCell();

    std::vector<QDate> m_months;
    QString m_text;
    QStringList m_appliedForAll; // the day and night figures fillAll last put into the months
};

} // namespace quorra
