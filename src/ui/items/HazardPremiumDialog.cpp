#include "ui/items/HazardPremiumDialog.h"

#include "ui/widgets/FieldBinder.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace quorra {

HazardPremiumDialog::HazardPremiumDialog(ItemDialogContext& context, QWidget* parent)
    : PremiumDialog(context, CalculationItem::Hazard, QStringLiteral("PERICULOSIDADE"), parent)
    , percentEdit(new QLineEdit) {
    setWindowTitle(QStringLiteral("Apuração de Periculosidade"));
    auto* line = new QWidget(parametersGroup);
    auto* lineLayout = new QHBoxLayout(line);
    lineLayout->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QStringLiteral("Percentual de Periculosidade:"), line);
    label->setBuddy(percentEdit);
    percentEdit->setParent(line);
    percentEdit->setAlignment(Qt::AlignRight);
    percentEdit->setFixedWidth(80);
    lineLayout->addWidget(label);
    lineLayout->addWidget(percentEdit);
    lineLayout->addWidget(new QLabel(QStringLiteral("%"), line));
    lineLayout->addStretch();
    parametersLayout()->insertWidget(0, line);
    binder().bind(percentEdit, u"PERCENTUAL");
    setFirstControl(percentEdit);
    setMinimumWidth(420);
}

} // namespace quorra
