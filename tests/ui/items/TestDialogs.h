#pragma once

#include "core/entry/PeriodChecks.h"
#include "core/session/ModulesEngine.h"
#include "support/CaseFixture.h"
#include "support/FixedClock.h"
#include "support/RecordingPrompts.h"
#include "ui/dialogs/OptionsGridDialog.h"
#include "ui/dialogs/SingleRowItemDialog.h"

#include <QApplication>
#include <QModelIndex>
#include <QTimer>
#include <functional>

class QCheckBox;
class QDialog;

namespace quorra {
class ItemGrid;
class PeriodEditor;
} // namespace quorra

// Small dialogs built on the framework the way the item dialogs are, for the tests only.
namespace quorra::test {

// A case with its tables, the recorded message boxes, the program's engine and the dialogs'
// context.
struct Harness {
    explicit Harness(std::initializer_list<const char*> itemSwitches = {})
        : fixture(itemSwitches) {}
    CaseFixture fixture;
    RecordingPrompts prompts;
    FixedClock clock;
    ModulesEngine engine{fixture.database(), clock};
    ItemDialogContext context{fixture.database(), prompts, engine};
};

// Opens the dialog for the fixture's case and shows it as the active window.
bool OpenAndShow(OkCancelDialog& dialog);

// Runs the user's part on a dialog of that class once it is shown modally.
template <class Dialog> void WhenShown(const std::function<void(Dialog&)>& user) {
    QTimer::singleShot(0, [user] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog) {
            WhenShown(user);
            return;
        }
        user(*dialog);
    });
}

// Runs the user's part once the modal dialog is up (call before its entry point); a dialog the
// user's part leaves open is cancelled, so that a failing check cannot hang the test.
void OnceShown(QDialog& dialog, std::function<void()> user);

// The rows "OK" and "Cancelar" of a test's data, in the bool column "ok".
void OkOrCancelRows();

// Texts written as literals.
QStringList Texts(std::initializer_list<const char*> texts);

// The cell of a grid's row in the column.
QModelIndex Cell(ItemGrid* grid, int row, const char* column);
// Types into a grid cell as a user does: F2 opens the cell's editor, Enter stores it.
void TypeInCell(ItemGrid* grid, int row, const char* column, const QString& text);

// A single-row dialog on the FGTS row: its period editor (a complete final year moves on to
// "Salário") and two base boxes, with the period checks before every post.
class PeriodDialog : public SingleRowItemDialog {
    Q_OBJECT
public:
    explicit PeriodDialog(ItemDialogContext& context);
    PeriodEditor* period;

protected:
    std::optional<RecordFailure> openRows() override;

private:
    ContractDates m_contract;
};

// A grid of other credits: free rows, a month drop-down, money, and the month check.
class CreditsDialog : public GridItemDialog {
    Q_OBJECT
public:
    explicit CreditsDialog(ItemDialogContext& context);

protected:
    std::optional<RecordFailure> openRows() override;

private:
    ContractDates m_contract;
};

// A grid of generated rows (the 13th salary's years) with the mark-all menu and one per-case
// option stored over every row.
class ThirteenthDialog : public OptionsGridDialog {
    Q_OBJECT
public:
    explicit ThirteenthDialog(ItemDialogContext& context);
    QCheckBox* fixedSalaryBox;

protected:
    void storeAfterRows() override;
};

} // namespace quorra::test
