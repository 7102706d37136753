#include "ui/items/WeeklyRestDialog.h"

#include "ui/items/ReflexesDialog.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/FieldBinder.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace quorra {

WeeklyRestDialog::WeeklyRestDialog(ItemDialogContext& context, QWidget* parent)
    : SingleRowItemDialog(context, CalculationItem::WeeklyRest, parent)
    , reflexesButton(new QPushButton(QStringLiteral("Reflexos sobre Aviso Prévio, 13º e Férias"))) {
    setWindowTitle(QStringLiteral("Repouso Semanal Remunerado"));
    baseGroup->setTitle(QStringLiteral("Reflexo"));
    for (QWidget* box :
         {static_cast<QWidget*>(salaryBox), static_cast<QWidget*>(thirteenthSalaryBox),
          static_cast<QWidget*>(weeklyRestBox)})
        box->hide();
    hazardPremiumBox = addBaseCheckBox(QStringLiteral("Adicional Periculosidade"));
    binder().bind(overtimeBox, u"SOBRE_HORA_EXTRA");
    binder().bind(nightPremiumBox, u"SOBRE_NOTURNO");
    binder().bind(unhealthyPremiumBox, u"SOBRE_INSALUBRIDADE");
    binder().bind(hazardPremiumBox, u"SOBRE_PERICULOSIDADE");

    auto* base = new QGroupBox(QStringLiteral("Base de Cálculo"), fieldsPanel);
    auto* baseLayout = new QVBoxLayout(base);
    fixedSalaryBox = new DataCheckBox(QStringLiteral("Salário Fixo (Todo o Pacto)"), base);
    salaryDifferenceBox =
        new DataCheckBox(QStringLiteral("Diferença Salarial (Todo o Pacto)"), base);
    variableSalaryBox = new DataCheckBox(QStringLiteral("Salário Variável (Todo o Pacto)"), base);
    const std::pair<DataCheckBox*, const char16_t*> bases[] = {
        {fixedSalaryBox, u"SOBRE_SALARIO_FIXO"},
        {salaryDifferenceBox, u"SOBRE_DIFERENCA_SALARIAL"},
        {variableSalaryBox, u"SOBRE_SALARIO_VARIAVEL"}};
    for (const auto& [box, column] : bases) {
        baseLayout->addWidget(box);
        binder().bind(box, column);
    }
    auto* options = new QGroupBox(QStringLiteral("Opções"), fieldsPanel);
    auto* optionsLayout = new QHBoxLayout(options);
    reflexesButton->setParent(options);
    optionsLayout->addWidget(reflexesButton);
    auto* layout = new QVBoxLayout(fieldsPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(base);
    layout->addWidget(options);
    layout->addStretch();
    connect(reflexesButton, &QPushButton::clicked, this,
            [this] { ShowReflexes(*this, QStringLiteral("RSR")); });
}

} // namespace quorra
