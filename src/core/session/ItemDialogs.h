#pragma once

#include "core/store/CalculationItems.h"

#include <QtGlobal>
#include <memory>

namespace quorra {

class Row;

// One item dialog as the main window opens it. The notice, 13th-salary and vacation dialogs
// also read the case record; the others only need the case.
class ItemDialog {
public:
    virtual ~ItemDialog() = default;
    // Shows the dialog for the case; true when it closed with OK.
    virtual bool executeForCase(qint64 caseId) = 0;
    virtual bool executeForCase(qint64 caseId, const Row& caseRecord) {
        (void)caseRecord;
        return executeForCase(caseId);
    }
    // After it closed: the overtime, night-premium and other credit and debit dialogs tell
    // whether they left the case without rows.
    virtual bool hasNoRows() const { return false; }
};

// Creates the dialogs for the main window; the windows implement it, tests fake it. The default
// rows a dialog stores when it opens or is prepared come from ItemDefaults, so that preparing
// needs no dialog.
class ItemDialogFactory {
public:
    virtual ~ItemDialogFactory() = default;
    virtual std::unique_ptr<ItemDialog> createItemDialog(CalculationItem item) = 0;
    // "Variação Salarial" (SalaryHistoryDialog).
    virtual std::unique_ptr<ItemDialog> createSalaryHistoryDialog() = 0;
};

} // namespace quorra
