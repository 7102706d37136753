#pragma once

#include "core/session/ItemDialogs.h"
#include "ui/dialogs/ItemDialogContext.h"

class QWidget;

namespace quorra {

// The item dialogs of the program, as the main window opens them: each created for one use,
// centred on the parent window.
class ItemDialogWindows : public ItemDialogFactory {
public:
    ItemDialogWindows(ItemDialogContext& context, QWidget* parent)
        : m_context(context)
        , m_parent(parent) {}

    // Throws Error for an item whose dialog this program does not offer.
    std::unique_ptr<ItemDialog> createItemDialog(CalculationItem item) override;
    // "Variação Salarial" (SalaryHistoryDialog).
    std::unique_ptr<ItemDialog> createSalaryHistoryDialog() override;

private:
    ItemDialogContext& m_context;
    QWidget* m_parent;
};

} // namespace quorra
