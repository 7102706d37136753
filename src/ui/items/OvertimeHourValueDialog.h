#pragma once

#include "ui/items/NightHourValueDialog.h"

namespace quorra {

// "Apuração de Valor de Hora Extra": the hour-value parameters of the current overtime row;
// those of the night hour plus "Aplicar apenas o Adicional" and the overtime percentage.
class OvertimeHourValueDialog : public NightHourValueDialog {
    Q_OBJECT
public:
    explicit OvertimeHourValueDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    QCheckBox* premiumOnlyBox;
    QLineEdit* percentEdit;

protected:
    void load(const Row& row) override;
    bool save(Row& row) override;
    QStringList editedColumns() const override;
};

} // namespace quorra
