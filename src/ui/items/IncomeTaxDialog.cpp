#include "ui/items/IncomeTaxDialog.h"

#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/FieldBinder.h"

#include <QGroupBox>

namespace quorra {

IncomeTaxDialog::IncomeTaxDialog(ItemDialogContext& context, QWidget* parent)
    : SingleRowItemDialog(context, CalculationItem::IncomeTax, parent) {
    setWindowTitle(QStringLiteral("Apuração de Imposto de Renda"));
    thirteenthSalaryBox->setText(QStringLiteral("13º Salário (em separado)"));
    chkAdicPeric = addBaseCheckBox(QStringLiteral("Adicional Periculosidade"));
    chkAvisoPrevio = addBaseCheckBox(QStringLiteral("Aviso Prévio"));
    chkFerias = addBaseCheckBox(QStringLiteral("Férias"));
    chkJuros = addBaseCheckBox(QStringLiteral("Juros (em separado)"));
    // The dialog is its base group alone.
    fieldsPanel->hide();
    bindBaseBoxesToItemFlags();
    binder().bind({{chkAdicPeric, u"IND_PERICULOSIDADE"},
                   {chkAvisoPrevio, u"IND_AVISO_PREVIO"},
                   {chkFerias, u"IND_FERIAS"},
                   {chkJuros, u"IND_JUROS"}});
    salaryBox->setFocus();
}

} // namespace quorra
