#include "ui/items/IncomeTaxDialog.h"

#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/FieldBinder.h"

#include <QGroupBox>

namespace quorra {

IncomeTaxDialog::IncomeTaxDialog(ItemDialogContext& context, QWidget* parent)
    : SingleRowItemDialog(context, CalculationItem::IncomeTax, parent) {
    setWindowTitle(QStringLiteral("Apuração de Imposto de Renda"));
    thirteenthSalaryBox->setText(QStringLiteral("13º Salário (em separado)"));
    hazardPremiumBox = addBaseCheckBox(QStringLiteral("Adicional Periculosidade"));
    noticeBox = addBaseCheckBox(QStringLiteral("Aviso Prévio"));
    vacationBox = addBaseCheckBox(QStringLiteral("Férias"));
    interestBox = addBaseCheckBox(QStringLiteral("Juros (em separado)"));
    // The dialog is its base group alone.
    fieldsPanel->hide();
    bindBaseBoxesToItemFlags();
    binder().bind({{hazardPremiumBox, u"IND_PERICULOSIDADE"},
                   {noticeBox, u"IND_AVISO_PREVIO"},
                   {vacationBox, u"IND_FERIAS"},
                   {interestBox, u"IND_JUROS"}});
    salaryBox->setFocus();
}

} // namespace quorra
