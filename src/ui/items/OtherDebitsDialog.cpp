#include "ui/items/OtherDebitsDialog.h"

#include "core/database/Schema.h"

namespace quorra {

OtherDebitsDialog::OtherDebitsDialog(ItemDialogContext& context, QWidget* parent)
    : OtherCreditsDialog(context, CaseTable(u"TAB_OUTROS_DEBITO"), QStringLiteral("D"), parent) {}

} // namespace quorra
