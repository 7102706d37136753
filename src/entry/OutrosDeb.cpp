/*
 * The other-credits dialog run on TAB_OUTROS_DEBITO with kind "D".
 */
#include "entry/OutrosDeb.h"

#include "store/Schema.h"

namespace quorra {

TfrmOutrosDeb::TfrmOutrosDeb(ItemDialogContext& context, QWidget* parent)
    : TfrmOutrosCred(context, CaseTable(u"TAB_OUTROS_DEBITO"), QStringLiteral("D"), parent) {}

} // namespace quorra
