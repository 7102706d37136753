#include "ui/widgets/ItemGrid.h"

#include "base/Error.h"
#include "base/UserPrompts.h"
#include "core/entry/CaseRowsModel.h"
#include "ui/widgets/GridCellDelegate.h"
#include "ui/widgets/MonthComboBox.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QStyle>
#include <QTimer>

namespace quorra {

ItemGrid::ItemGrid(CaseRowsModel& rows, UserPrompts& prompts, QWidget* parent)
    : QTableView(parent)
    , m_rows(rows)
    , m_prompts(prompts)
    , m_delegate(new GridCellDelegate(this)) {
    setModel(&rows);
    setItemDelegate(m_delegate);
    m_delegate->setInputRefusedHandler([this](const QString& message) { reportError(message); });
    setSelectionBehavior(QAbstractItemView::SelectItems);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                    QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
    setTabKeyNavigation(true);
    setWordWrap(true);
    setAlternatingRowColors(true);
    horizontalHeader()->setDefaultAlignment(Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setMinimumHeight(2 * fontMetrics().height() + 8);
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 10);
    verticalHeader()->setFixedWidth(fontMetrics().height() + 8);
    connect(&rows, &CaseRowsModel::currentRowChanged, this, &ItemGrid::followRows);
    connect(&rows, &QAbstractItemModel::modelReset, this, &ItemGrid::followRows);
}

void ItemGrid::showColumns(const QStringList& columns) {
    for (int section = 0; section < m_rows.columnCount(); ++section)
        setColumnHidden(section, true);
    for (int i = 0; i < columns.size(); ++i) {
        const int section = m_rows.section(columns[i]);
        if (section < 0)
            throw Error(QStringLiteral("Coluna %1 não existe na grade.").arg(columns[i]));
        horizontalHeader()->moveSection(horizontalHeader()->visualIndex(section), i);
        setColumnHidden(section, false);
    }
}

void ItemGrid::setColumnTextColor(QStringView column, const QColor& color) {
    m_delegate->setTextColor(m_rows.section(column), color);
}

void ItemGrid::fitColumns() {
    resizeColumnsToContents();
    const int monthWidth = MonthComboBox().sizeHint().width();
    for (int section = 0; section < m_rows.columnCount(); ++section) {
        if (m_rows.kind(section) == ColumnKind::Month)
            setColumnWidth(section, std::max(columnWidth(section), monthWidth));
    }
}

int ItemGrid::shownWidth() const {
    return horizontalHeader()->length() + verticalHeader()->width() + 2 * frameWidth() +
           style()->pixelMetric(QStyle::PM_ScrollBarExtent) + 2;
}

int ItemGrid::firstShownColumn() const {
    for (int visual = 0; visual < horizontalHeader()->count(); ++visual) {
        const int section = horizontalHeader()->logicalIndex(visual);
        if (!isColumnHidden(section))
            return section;
    }
    return 0;
}

bool ItemGrid::focusColumn(QStringView column) {
    const int section = m_rows.section(column);
    if (section < 0 || isColumnHidden(section) || m_rows.currentRow() < 0)
        return false;
    const QModelIndex target = m_rows.index(m_rows.currentRow(), section);
    m_following = true;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    m_following = false;
    scrollTo(target);
    setFocus(Qt::OtherFocusReason);
    return true;
}

void ItemGrid::commitEditor() {
    if (state() != QAbstractItemView::EditingState)
        return;
    if (QWidget* editor = indexWidget(currentIndex())) {
        commitData(editor);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

// --- Following the rows' cursor ---

void ItemGrid::followRows() {
    const int row = m_rows.currentRow();
    if (row < 0 || m_following)
        return;
    const int section = currentIndex().isValid() && !isColumnHidden(currentIndex().column())
                            ? currentIndex().column()
                            : firstShownColumn();
    const QModelIndex target = m_rows.index(row, section);
    if (currentIndex() == target)
        return;
    m_following = true;
    selectionModel()->setCurrentIndex(target, QItemSelectionModel::ClearAndSelect);
    m_following = false;
    scrollTo(target);
}

void ItemGrid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    if (m_following || !current.isValid() || current.row() == m_rows.currentRow())
        return;
    moveTo(current.row());
}

void ItemGrid::moveTo(int row) {
    std::optional<RecordFailure> failure;
    m_following = true;
    try {
        failure = m_rows.moveTo(row);
    } catch (const Error& error) {
        reportError(error.message());
    }
    m_following = false;
    followRows();
    report(failure);
}

void ItemGrid::report(const std::optional<RecordFailure>& failure) {
    if (!failure)
        return;
    // Shown from the event loop: the grid may be in the middle of changing its current cell.
    QTimer::singleShot(0, this, [this, refused = *failure] { emit postRefused(refused); });
}

void ItemGrid::reportError(const QString& message) {
    QTimer::singleShot(0, this, [this, message] { m_prompts.showError(message); });
}

// --- Operations ---

void ItemGrid::first() {
    commitEditor();
    moveTo(0);
}

void ItemGrid::prior() {
    commitEditor();
    moveTo(m_rows.currentRow() - 1);
}

void ItemGrid::next() {
    commitEditor();
    moveTo(m_rows.currentRow() + 1);
}

void ItemGrid::last() {
    commitEditor();
    moveTo(m_rows.count() - 1);
}

void ItemGrid::insertRow() {
    commitEditor();
    report(m_rows.insertAt(std::max(m_rows.currentRow(), 0)));
    setFocus(Qt::OtherFocusReason);
}

void ItemGrid::appendRow() {
    commitEditor();
    report(m_rows.append());
    setFocus(Qt::OtherFocusReason);
}

void ItemGrid::deleteRow() {
    commitEditor();
    if (m_rows.state() != RowState::Insert &&
        (!m_rows.canDelete() || !m_prompts.confirm(QStringLiteral("Excluir registro?"))))
        return;
    try {
        m_rows.removeCurrent();
    } catch (const Error& error) {
        reportError(error.message());
    }
}

void ItemGrid::editRow() {
    m_rows.edit();
}

void ItemGrid::postRow() {
    commitEditor();
    try {
        report(m_rows.post());
    } catch (const Error& error) {
        reportError(error.message());
    }
}

void ItemGrid::cancelRow() {
    if (state() == QAbstractItemView::EditingState) {
        if (QWidget* editor = indexWidget(currentIndex()))
            QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    }
    m_rows.cancel();
}

void ItemGrid::refresh() {
    if (m_rows.isEditing() || m_rows.hasChanges())
        return;
    m_rows.open(m_rows.caseId());
}

void ItemGrid::markAll(QStringView column, const QString& from, const QString& to) {
    commitEditor();
    setUpdatesEnabled(false);
    const auto resume = qScopeGuard([this] { setUpdatesEnabled(true); });
    std::optional<RecordFailure> failure;
    try {
        failure = m_rows.markAll(column, from, to);
    } catch (const Error& error) {
        reportError(error.message());
    }
    followRows();
    report(failure);
}

// --- Keyboard ---

void ItemGrid::keyPressEvent(QKeyEvent* event) {
    const bool plain = event->modifiers() == Qt::NoModifier;
    if (plain && event->key() == Qt::Key_Down && m_rows.currentRow() == m_rows.count() - 1) {
        // Below the last row a new row is appended, unless the last row is an untouched new one.
        if (m_rows.canInsert() && !(m_rows.state() == RowState::Insert && !m_rows.isModified()))
            appendRow();
        return;
    }
    if (plain && event->key() == Qt::Key_Insert) {
        insertRow();
        return;
    }
    if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::ControlModifier) {
        deleteRow();
        return;
    }
    QTableView::keyPressEvent(event);
}

bool ItemGrid::atEdgeColumn(bool last) const {
    const QModelIndex current = currentIndex();
    if (!current.isValid())
        return true;
    const QHeaderView* header = horizontalHeader();
    const int visual = header->visualIndex(current.column());
    for (int v = last ? visual + 1 : visual - 1; v >= 0 && v < header->count();
         v += last ? 1 : -1) {
        if (!isColumnHidden(header->logicalIndex(v)))
            return false;
    }
    return true;
}

bool ItemGrid::focusNextPrevChild(bool next) {
    // Tab leaves the grid from its last column (Shift+Tab from its first).
    // The view's own Tab moves between cells: past the edge the focus leaves the grid as it
    // leaves any widget.
    if (atEdgeColumn(next))
        return QWidget::focusNextPrevChild(next); // NOLINT(bugprone-parent-virtual-call)
    return QTableView::focusNextPrevChild(next);
}

void ItemGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool leaving = (hint == QAbstractItemDelegate::EditNextItem && atEdgeColumn(true)) ||
                         (hint == QAbstractItemDelegate::EditPreviousItem && atEdgeColumn(false));
    if (!leaving) {
        QTableView::closeEditor(editor, hint);
        return;
    }
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    QWidget::focusNextPrevChild( // NOLINT(bugprone-parent-virtual-call): leaves the grid
        hint == QAbstractItemDelegate::EditNextItem);
}

} // namespace quorra
