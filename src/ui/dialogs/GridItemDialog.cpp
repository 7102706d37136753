/*
 * Builds the grid item dialog, where a cached query over the item's table feeds an ItemGrid, with
 * a RecordNavigator over that grid stacked above it in gridPanel. openRows loads the case's rows.
 * storeOnOk writes the cached changes and runs storeAfterRows inside one database transaction. The
 * keep-rows flag changes what OK and Cancel mean for openers that inspect the rows afterwards.
 * Subclasses call enableMarkAll and forbidInsertAndDelete to adjust the grid.
 */
#include "ui/dialogs/GridItemDialog.h"

#include "core/database/Database.h"
#include "core/entry/CaseRowsModel.h"
#include "ui/widgets/ItemGrid.h"
#include "ui/widgets/RecordNavigator.h"

#include <QAction>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace quorra {

namespace {

// Builds one button-bar reminder: the key in bold followed by its meaning; the 8-pixel right
// margin separates consecutive pairs.
QWidget* ReminderLabels(const QString& key, const QString& meaning) {
    auto* pair = new QWidget;
    auto* layout = new QHBoxLayout(pair);
    layout->setContentsMargins(0, 0, 8, 0);
    layout->setSpacing(3);
    auto* keyLabel = new QLabel(key, pair);
    QFont bold = keyLabel->font();
    bold.setBold(true);
    keyLabel->setFont(bold);
    layout->addWidget(keyLabel);
    layout->addWidget(new QLabel(meaning, pair));
    return pair;
}

} // namespace

GridItemDialog::GridItemDialog(ItemDialogContext& context, const TableDef& table, QWidget* parent)
    : OkCancelDialog(context, parent)
    , gridPanel(new QWidget(dataPanel))
    , m_gridPanelLayout(new QVBoxLayout(gridPanel)) {
    setWindowTitle(QStringLiteral("Grades"));
    // The model must exist before the grid, because the grid is built over it.
    CaseRowsModel& model = createQuery(table, WriteMode::Cached);
    grid = new ItemGrid(model, context.prompts, gridPanel);
    navigator = new RecordNavigator(*grid, gridPanel);
    m_gridPanelLayout->setContentsMargins(0, 0, 0, 0);
    m_gridPanelLayout->setSpacing(4);
    m_gridPanelLayout->addWidget(navigator);
    m_gridPanelLayout->addWidget(grid, 1);
    auto* layout = new QHBoxLayout(dataPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(gridPanel, 1);
    connect(grid, &ItemGrid::postRefused, this, &GridItemDialog::reportFailure);
}

bool GridItemDialog::focusField(QStringView column) {
    return grid->focusColumn(column) || OkCancelDialog::focusField(column);
}

std::optional<RecordFailure> GridItemDialog::openRows() {
    rows().open(caseId());
    if (rows().isEmpty())
        rows().append();
    grid->fitColumns();
    return std::nullopt;
}

bool GridItemDialog::storeOnOk() {
    // Committing the open cell editor first makes the value being typed part of what the base
    // check sees and what writeChanges writes.
    grid->commitEditor();
    if (!OkCancelDialog::storeOnOk())
        return false;
    Transaction transaction(context().database);
    rows().writeChanges();
    storeAfterRows();
    transaction.commit();
    // Reloading after the commit replaces the cached rows with what the database now holds.
    rows().reload();
    return true;
}

bool GridItemDialog::okMeansAccepted() const {
    return !m_keepRowsForTheOpener || !rows().isEmpty();
}

void GridItemDialog::discardOnCancel() {
    if (!m_keepRowsForTheOpener)
        OkCancelDialog::discardOnCancel();
}

void GridItemDialog::forbidInsertAndDelete() {
    rows().setInsertAllowed(false);
    rows().setDeleteAllowed(false);
    navigator->setButtonVisible(RecordNavigator::Insert, false);
    navigator->setButtonVisible(RecordNavigator::Delete, false);
}

void GridItemDialog::enableMarkAll(const QString& column) {
    rows().setKind(column, ColumnKind::CheckBox);
    // The actions belong to the grid and use WidgetWithChildrenShortcut, so F9 and F10 work only
    // while the focus is in the grid or one of its editors.
    markAllAction = new QAction(QStringLiteral("&Marcar Todos"), grid);
    unmarkAllAction = new QAction(QStringLiteral("&Desmarcar Todos"), grid);
    markAllAction->setShortcut(Qt::Key_F9);
    unmarkAllAction->setShortcut(Qt::Key_F10);
    for (QAction* action : {markAllAction, unmarkAllAction}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        grid->addAction(action);
    }
    // ActionsContextMenu makes the grid's right-click menu list the grid's actions, which include
    // the two marking actions.
    grid->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(markAllAction, &QAction::triggered, this,
            [this, column] { grid->markAll(column, QStringLiteral("N"), QStringLiteral("S")); });
    connect(unmarkAllAction, &QAction::triggered, this,
            [this, column] { grid->markAll(column, QStringLiteral("S"), QStringLiteral("N")); });
    addToButtonBar(ReminderLabels(QStringLiteral("F9"), QStringLiteral("- Marcar Todos")));
    addToButtonBar(ReminderLabels(QStringLiteral("F10"), QStringLiteral("- Desmarcar Todos")));
}

} // namespace quorra
