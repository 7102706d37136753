#include "ui/items/UnhealthyPremiumDialog.h"

#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/FieldBinder.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace quorra {

UnhealthyPremiumDialog::UnhealthyPremiumDialog(ItemDialogContext& context, QWidget* parent)
    : PremiumDialog(context, CalculationItem::Unhealthy, QStringLiteral("INSALUBRIDADE"), parent)
    , rdgBaseCalculo(
          new DataRadioGroup(QStringLiteral("Base de Cálculo"),
                             {{QStringLiteral("Salário Mínimo"), QStringLiteral("M")},
                              {QStringLiteral("Salário Fixo Contratual"), QStringLiteral("F")}},
                             2, grbParametros))
    , rdgGrau(new DataRadioGroup(QStringLiteral("Grau de Insalubridade"),
                                 {{QStringLiteral("Mínimo (10 %)"), QStringLiteral("1")},
                                  {QStringLiteral("Médio (20 %)"), QStringLiteral("2")},
                                  {QStringLiteral("Máximo (40 %)"), QStringLiteral("4")}},
                                 3, grbParametros)) {
    setWindowTitle(QStringLiteral("Apuração de Insalubridade"));
    parametersLayout()->insertWidget(0, rdgBaseCalculo);
    parametersLayout()->insertWidget(1, rdgGrau);
    binder().bind(rdgBaseCalculo, u"BASE_CALCULO");
    binder().bind(rdgGrau, u"GRAU");
    setFirstControl(rdgGrau);
    setMinimumWidth(420);
}

} // namespace quorra
