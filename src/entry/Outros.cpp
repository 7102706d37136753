/*
 * Grid for maintaining the descriptions in tab_OUTROS_DESCRICAO, split by the owner column
 * IND_CREDITO_DEBITO and sorted by DESCRICAO, which is required. ExecuteForKind opens only the
 * rows owned by the given kind, under that kind's caption. If reading the caption or the rows
 * throws, the message is shown and the dialog does not open.
 */
#include "entry/Outros.h"

#include "entry/CaseRowsModel.h"
#include "entry/ItemGrid.h"
#include "entry/OtherDescriptions.h"
#include "shell/Error.h"
#include "shell/UserPrompts.h"
#include "store/Schema.h"

namespace quorra {

TfrmOutros::TfrmOutros(ItemDialogContext& context, QWidget* parent)
    : TfrmGrades(context, ReferenceTable(u"tab_OUTROS_DESCRICAO"), parent) {
    setWindowTitle(QStringLiteral("Outros"));
    rows().setOwnerColumn(QStringLiteral("IND_CREDITO_DEBITO"));
    rows().setOrder({{QStringLiteral("DESCRICAO")}});
    rows().setTitle(u"DESCRICAO", QStringLiteral("Descrição"));
    rows().setRequired(u"DESCRICAO");
    gri1->showColumns({QStringLiteral("DESCRICAO")});
    resize(460, 360);
}

bool TfrmOutros::ExecuteForKind(const QString& kind) {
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
