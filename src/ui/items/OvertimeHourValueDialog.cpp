#include "ui/items/OvertimeHourValueDialog.h"

#include "base/TextHelpers.h"
#include "core/entry/FieldText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quorra {

OvertimeHourValueDialog::OvertimeHourValueDialog(ItemDialogContext& context, QWidget* parent)
    : NightHourValueDialog(context, parent)
    , premiumOnlyBox(new QCheckBox(QStringLiteral("Aplicar apenas o Adicional"), dataPanel)) {
    setWindowTitle(QStringLiteral("Apuração de Valor de Hora Extra"));
    mainLayout()->insertWidget(1, premiumOnlyBox);
    percentEdit = addPercentRow(QStringLiteral("Percentual Hora Extra:"), 0);
    // Tab follows the form from top to bottom.
    setTabOrder(variableSalaryBox, premiumOnlyBox);
    setTabOrder(premiumOnlyBox, percentEdit);
    setTabOrder(percentEdit, nightIncreaseEdit);
    setTabOrder(nightIncreaseEdit, hourDivisorBox);
}

void OvertimeHourValueDialog::load(const Row& row) {
    NightHourValueDialog::load(row);
    premiumOnlyBox->setChecked(row.text(u"IND_APENAS_ADICIONAL") == QLatin1String("S"));
    percentEdit->setText(EditText(row, row.table().indexOf(u"PERCENTUAL"), FieldFormat{0}));
}

bool OvertimeHourValueDialog::save(Row& row) {
    row.setText(u"IND_APENAS_ADICIONAL", BoolToSN(premiumOnlyBox->isChecked()));
    return savePercent(row, percentEdit, u"PERCENTUAL", QStringLiteral("Percentual Hora Extra:")) &&
           NightHourValueDialog::save(row);
}

QStringList OvertimeHourValueDialog::editedColumns() const {
    return NightHourValueDialog::editedColumns()
           << QStringLiteral("IND_APENAS_ADICIONAL") << QStringLiteral("PERCENTUAL");
}

} // namespace quorra
