#pragma once

#include "core/database/Row.h"
#include "ui/dialogs/OkCancelDialog.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLineEdit;
class QVBoxLayout;

namespace quorra {

// "Apuração de Valor de Hora Noturna": the hour-value parameters of the current night-premium
// row, the salary parts in the base of the hour, the night premium and the monthly divisor.
// OK writes them into the row, which is left in edit for its grid to post.
class NightHourValueDialog : public OkCancelDialog {
    Q_OBJECT
public:
    explicit NightHourValueDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    // Shows the dialog for the current row of the rows; true on OK.
    bool editHourValueOptions(CaseRowsModel& rows);

    QCheckBox* fixedSalaryBox;
    QCheckBox* salaryDifferenceBox;
    QCheckBox* variableSalaryBox;
    QLineEdit* nightIncreaseEdit;
    QComboBox* hourDivisorBox;

protected:
    bool storeOnOk() override;
    // Fills the controls from the row, and writes them into it (false, with the message shown
    // and the focus on the control, when a typed value is refused).
    virtual void load(const Row& row);
    virtual bool save(Row& row);
    // The columns the dialog writes.
    virtual QStringList editedColumns() const;

    // A percent editor with its "%" label as a row of the form, at the position given (-1 last).
    QLineEdit* addPercentRow(const QString& label, int position = -1);
    // Sets a percent column from its editor.
    bool savePercent(Row& row, QLineEdit* editor, QStringView column, const QString& label);

    QVBoxLayout* mainLayout() const { return m_layout; }
    QFormLayout* form() const { return m_form; }

private:
    QVBoxLayout* m_layout;
    QFormLayout* m_form;
    Row m_row;
};

} // namespace quorra
