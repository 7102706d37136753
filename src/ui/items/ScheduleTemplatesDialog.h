#pragma once

#include "ui/dialogs/OkCancelDialog.h"

namespace quorra {

class DataRadioGroup;

// "Modelos de Jornada": the week templates "Nenhum", "30 Horas Semanais", "40 Horas Semanais"
// and "44 Horas Semanais", the last preselected.
class ScheduleTemplatesDialog : public OkCancelDialog {
    Q_OBJECT
public:
    explicit ScheduleTemplatesDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    // The index chosen (0 to 3) on OK, -1 on Cancel.
    int chooseTemplate();

    DataRadioGroup* templatesGroup;
};

} // namespace quorra
