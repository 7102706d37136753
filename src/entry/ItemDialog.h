#pragma once

#include "shell/CalculationItems.h"

#include <QtGlobal>
#include <memory>

namespace quorra {

class Row;

// An item dialog as the case session opens it: shown modally for one case, then asked what it
// left behind. The session owns the dialog and destroys it after reading it.
class ItemDialog {
public:
    virtual ~ItemDialog() = default;
    // Shows the dialog for the case; true exactly when it closed with OK.
    virtual bool executeForCase(qint64 caseId) = 0;
    // The notice, 13th-salary and vacation dialogs also read the case record (contract dates and
    // item switches) as the main window holds it; the others ignore it.
    virtual bool executeWithCaseRecord(const Row& caseRecord, qint64 caseId) {
        (void)caseRecord;
        return executeForCase(caseId);
    }
    // The dialog's rows, with its unstored changes, are none (asked after it closed).
    virtual bool hasNoRows() const = 0;
};

// Creates the dialog of a calculation item; the user interface implements it and the tests of
// the session fake it. Default rows without a dialog ("PrepareForCase") come from ItemDefaults.
class ItemDialogFactory {
public:
    virtual ~ItemDialogFactory() = default;
    virtual std::unique_ptr<ItemDialog> createItemDialog(CalculationItem item) = 0;
};

} // namespace quorra
