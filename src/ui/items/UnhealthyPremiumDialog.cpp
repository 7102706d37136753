#include "ui/items/UnhealthyPremiumDialog.h"

#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/FieldBinder.h"

#include <QGroupBox>
#include <QVBoxLayout>

namespace quorra {

UnhealthyPremiumDialog::UnhealthyPremiumDialog(ItemDialogContext& context, QWidget* parent)
    : PremiumDialog(context, CalculationItem::Unhealthy, QStringLiteral("INSALUBRIDADE"), parent)
    , calculationBaseGroup(
          new DataRadioGroup(QStringLiteral("Base de Cálculo"),
                             {{QStringLiteral("Salário Mínimo"), QStringLiteral("M")},
                              {QStringLiteral("Salário Fixo Contratual"), QStringLiteral("F")}},
                             2, parametersGroup))
    , gradeGroup(new DataRadioGroup(QStringLiteral("Grau de Insalubridade"),
                                    {{QStringLiteral("Mínimo (10 %)"), QStringLiteral("1")},
                                     {QStringLiteral("Médio (20 %)"), QStringLiteral("2")},
                                     {QStringLiteral("Máximo (40 %)"), QStringLiteral("4")}},
                                    3, parametersGroup)) {
    setWindowTitle(QStringLiteral("Apuração de Insalubridade"));
    parametersLayout()->insertWidget(0, calculationBaseGroup);
    parametersLayout()->insertWidget(1, gradeGroup);
    binder().bind(calculationBaseGroup, u"BASE_CALCULO");
    binder().bind(gradeGroup, u"GRAU");
    setFirstControl(gradeGroup);
    setMinimumWidth(420);
}

} // namespace quorra
