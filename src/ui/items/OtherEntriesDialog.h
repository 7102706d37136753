#pragma once

#include "ui/dialogs/GridItemDialog.h"

namespace quorra {

// "Outros": maintenance of the shared list of descriptions of other credits or other debits.
// Changes are stored on OK and dropped on Cancel.
class OtherEntriesDialog : public GridItemDialog {
    Q_OBJECT
public:
    explicit OtherEntriesDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    // Shows the list of the kind ('C' or 'D'); true on OK. Another kind shows "Aplicação
    // preparada apenas para Crédito ou Débito." in the error box and gives false.
    bool executeForKind(const QString& kind);
};

} // namespace quorra
