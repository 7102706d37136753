#pragma once

#include "ui/dialogs/OkCancelDialog.h"

#include <QStringList>

class QAction;
class QVBoxLayout;

namespace quorra {

class ItemGrid;
class RecordNavigator;
struct TableDef;

// The grid item dialog ("Grades"): the case's rows of the item's table in grid, with the
// navigator above it, both in gridPanel. Every change stays in memory until "&OK", which
// posts a pending edit and stores all changes (and storeAfterRows) in one unit of work;
// "&Cancelar" drops them all. Showing the dialog on a case without rows appends a new,
// unposted row, unless inserting is forbidden.
class GridItemDialog : public OkCancelDialog {
    Q_OBJECT
public:
    GridItemDialog(ItemDialogContext& context, const TableDef& table, QWidget* parent = nullptr);

    bool focusField(QStringView column) override;

    QWidget* gridPanel;
    RecordNavigator* navigator;
    ItemGrid* grid;
    QAction* markAllAction = nullptr;
    QAction* unmarkAllAction = nullptr;

protected:
    std::optional<RecordFailure> openRows() override;
    bool storeOnOk() override;
    // Runs inside OK's unit of work after the rows are stored: updates over all the case's rows.
    virtual void storeAfterRows() {}
    // For dialogs whose rows are generated: no inserts or deletes, and their buttons hidden.
    void forbidInsertAndDelete();
    // The grid's pop-up menu "&Marcar Todos" (F9, N to S) and "&Desmarcar Todos" (F10, S to N)
    // on an S/N column, with their reminder labels in the button bar.
    void enableMarkAll(const QString& column);
    // For the items the main window unticks when they are left without rows: OK that leaves the
    // case without rows closes with Cancel, and Cancel keeps the cached rows so that the opener
    // can still ask hasNoRows (they are dropped with the dialog).
    void keepRowsForTheOpener() { m_keepRowsForTheOpener = true; }
    bool okMeansAccepted() const override;
    void discardOnCancel() override;

    QVBoxLayout* gridPanelLayout() const { return m_gridPanelLayout; }

private:
    QVBoxLayout* m_gridPanelLayout;
    bool m_keepRowsForTheOpener = false;
};

} // namespace quorra
