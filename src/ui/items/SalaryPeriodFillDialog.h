#pragma once

#include "core/database/Row.h"
#include "ui/dialogs/OkCancelDialog.h"

class QLineEdit;

namespace quorra {

class ItemGrid;
class MonthComboBox;
class YearEdit;

// "Variação Salarial por Período": fills a run of months of the salary history with the same
// fixed part, paradigm and variable part. The values go into the history dialog's cached
// changes, so nothing is stored before that dialog's OK. Cancel only hides the dialog: its
// period and values wait for the next time it is shown. After a fill the period moves on to
// the months that follow, up to the contract's last month.
class SalaryPeriodFillDialog : public OkCancelDialog {
    Q_OBJECT
public:
    explicit SalaryPeriodFillDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    // Takes the history grid whose rows it fills: the period starts as the whole contract and
    // the values as those of the last month.
    void initialise(ItemGrid& history);
    // Sets the three values on every history row whose year-month key lies in
    // [initialKey, finalKey], posting each into the history's cached changes.
    std::optional<RecordFailure> applyPeriodValues(int initialKey, int finalKey);

    MonthComboBox* initialMonthBox;
    YearEdit* initialYearEdit;
    MonthComboBox* finalMonthBox;
    YearEdit* finalYearEdit;
    QLineEdit* fixedPartEdit;
    QLineEdit* paradigmEdit;
    QLineEdit* variablePartEdit;

protected:
    bool storeOnOk() override;
    void discardOnCancel() override {}

private:
    // Reads a typed value into the buffer; false, with the error shown, when it is refused.
    bool commitValue(QLineEdit* edit);
    void showValues();
    void showPeriod(int initialKey, int finalKey);
    // The number typed in the control, from 1 to maximum; std::nullopt, with the message and the
    // focus on the control, when the text is not such a number.
    std::optional<int> readNumber(QWidget* control, const QString& text, int maximum,
                                  const QString& message);

    ItemGrid* m_history = nullptr;
    Row m_values;
    int m_firstKey = 0;
    int m_lastKey = 0;
};

} // namespace quorra
