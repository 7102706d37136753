#include "ui/items/OtherEntriesDialog.h"

#include "base/Error.h"
#include "base/UserPrompts.h"
#include "core/database/Schema.h"
#include "core/entry/CaseRowsModel.h"
#include "core/entry/OtherDescriptions.h"
#include "ui/widgets/ItemGrid.h"

namespace quorra {

OtherEntriesDialog::OtherEntriesDialog(ItemDialogContext& context, QWidget* parent)
    : GridItemDialog(context, ReferenceTable(u"tab_OUTROS_DESCRICAO"), parent) {
    setWindowTitle(QStringLiteral("Outros"));
    rows().setOwnerColumn(QStringLiteral("IND_CREDITO_DEBITO"));
    rows().setOrder({{QStringLiteral("DESCRICAO")}});
    rows().setTitle(u"DESCRICAO", QStringLiteral("Descrição"));
    rows().setRequired(u"DESCRICAO");
    grid->showColumns({QStringLiteral("DESCRICAO")});
    resize(460, 360);
}

bool OtherEntriesDialog::executeForKind(const QString& kind) {
    try {
        setWindowTitle(OtherDescriptions(context().database, kind).maintenanceCaption());
        rows().openOwnedBy(kind);
    } catch (const Error& error) {
        context().prompts.showError(error.message());
        return false;
    }
    return exec() == QDialog::Accepted;
}

} // namespace quorra
