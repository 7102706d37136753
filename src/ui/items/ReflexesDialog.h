#pragma once

#include "ui/dialogs/OkCancelDialog.h"

class QCheckBox;

namespace quorra {

class DataCheckBox;
class Reflexes;

// The reflexes dialog: whether an earning item enters the bases of the notice ("Aviso
// Prévio"), the 13th salary and vacation, each box enabled only when the case calculates that
// item, and the item's option "Calcular Apenas os Reflexos". OK stores the three boxes.
class ReflexesDialog : public OkCancelDialog {
    Q_OBJECT
public:
    ReflexesDialog(ItemDialogContext& context, Reflexes& reflexes, const QString& onlyReflexes,
                   QWidget* parent = nullptr);

    QCheckBox* noticeBox;
    QCheckBox* thirteenthSalaryBox;
    QCheckBox* vacationBox;
    DataCheckBox* onlyReflexesBox;

protected:
    bool storeOnOk() override;

private:
    Reflexes& m_reflexes;
};

// Opens the reflexes dialog of the item (HORA_EXTRA, NOTURNO, INSALUBRIDADE, PERICULOSIDADE or
// RSR) for the opener's case, whose rows are the item's. On OK, a changed only-reflexes option
// is set on the opener's current row and posted (into the cache of a grid), and overtime and
// night premium set it on every row of their table. True when the dialog closed with OK; an
// unknown item shows its error before anything is shown and gives false.
bool ShowReflexes(OkCancelDialog& opener, const QString& item);

} // namespace quorra
