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
    , panGrade(new QWidget(panDados))
    , m_gradeLayout(new QVBoxLayout(panGrade)) {
    setWindowTitle(QStringLiteral("Grades"));
    CaseRowsModel& que1 = createQuery(table, WriteMode::Cached);
    gri1 = new ItemGrid(que1, context.prompts, panGrade);
    nav1 = new RecordNavigator(*gri1, panGrade);
    m_gradeLayout->setContentsMargins(0, 0, 0, 0);
    m_gradeLayout->setSpacing(4);
    m_gradeLayout->addWidget(nav1);
    m_gradeLayout->addWidget(gri1, 1);
    auto* layout = new QHBoxLayout(panDados);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(panGrade, 1);
    connect(gri1, &ItemGrid::postRefused, this, &GridItemDialog::reportFailure);
}

bool GridItemDialog::focusField(QStringView column) {
    return gri1->focusColumn(column) || OkCancelDialog::focusField(column);
}

std::optional<RecordFailure> GridItemDialog::openRows() {
    rows().open(caseId());
    if (rows().isEmpty())
        rows().append();
    gri1->fitColumns();
    return std::nullopt;
}

bool GridItemDialog::storeOnOk() {
    gri1->commitEditor();
    if (!OkCancelDialog::storeOnOk())
        return false;
    Transaction transaction(context().database);
    rows().writeChanges();
    storeAfterRows();
    transaction.commit();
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
    nav1->setButtonVisible(RecordNavigator::Insert, false);
    nav1->setButtonVisible(RecordNavigator::Delete, false);
}

void GridItemDialog::enableMarkAll(const QString& column) {
    rows().setKind(column, ColumnKind::CheckBox);
    actMarcarTodos = new QAction(QStringLiteral("&Marcar Todos"), gri1);
    actDesmarcarTodos = new QAction(QStringLiteral("&Desmarcar Todos"), gri1);
    actMarcarTodos->setShortcut(Qt::Key_F9);
    actDesmarcarTodos->setShortcut(Qt::Key_F10);
    for (QAction* action : {actMarcarTodos, actDesmarcarTodos}) {
        action->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        gri1->addAction(action);
    }
    gri1->setContextMenuPolicy(Qt::ActionsContextMenu);
    connect(actMarcarTodos, &QAction::triggered, this,
            [this, column] { gri1->markAll(column, QStringLiteral("N"), QStringLiteral("S")); });
    connect(actDesmarcarTodos, &QAction::triggered, this,
            [this, column] { gri1->markAll(column, QStringLiteral("S"), QStringLiteral("N")); });
    addToButtonBar(ReminderLabels(QStringLiteral("F9"), QStringLiteral("- Marcar Todos")));
    addToButtonBar(ReminderLabels(QStringLiteral("F10"), QStringLiteral("- Desmarcar Todos")));
}

} // namespace quorra
