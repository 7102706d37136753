#include "ui/items/ScheduleTemplatesDialog.h"

#include "ui/widgets/DataRadioGroup.h"

#include <QVBoxLayout>

namespace quorra {

ScheduleTemplatesDialog::ScheduleTemplatesDialog(ItemDialogContext& context, QWidget* parent)
    : OkCancelDialog(context, parent)
    , templatesGroup(
          new DataRadioGroup(QStringLiteral("Modelos"),
                             {{QStringLiteral("Nenhum"), QStringLiteral("0")},
                              {QStringLiteral("30 Horas Semanais"), QStringLiteral("1")},
                              {QStringLiteral("40 Horas Semanais"), QStringLiteral("2")},
                              {QStringLiteral("44 Horas Semanais"), QStringLiteral("3")}},
                             1, dataPanel)) {
    setWindowTitle(QStringLiteral("Modelos de Jornada"));
    auto* layout = new QVBoxLayout(dataPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(templatesGroup);
    setMinimumWidth(260);
}

int ScheduleTemplatesDialog::chooseTemplate() {
    templatesGroup->setValue(QStringLiteral("3"));
    if (exec() != QDialog::Accepted)
        return -1;
    return templatesGroup->value().toInt();
}

} // namespace quorra
