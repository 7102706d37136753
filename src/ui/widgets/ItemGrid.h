#pragma once

#include "core/store/CaseRecord.h"

#include <QStringList>
#include <QTableView>
#include <optional>

namespace quorra {

class CaseRowsModel;
class GridCellDelegate;
class UserPrompts;

// The data grid of the item dialogs (GridItemDialog::grid) over a CaseRowsModel. Moving to
// another row posts a changed row through its checks (an untouched new row is dropped); a
// refused post keeps the cursor on the row and is reported through postRefused. Tab moves between
// cells and leaves the grid after the last column; Down on the last row appends a row, Insert
// inserts one and Ctrl+Delete deletes the current row after a confirmation. A row indicator shows
// the state of the current row.
class ItemGrid : public QTableView {
    Q_OBJECT
public:
    ItemGrid(CaseRowsModel& rows, UserPrompts& prompts, QWidget* parent = nullptr);

    CaseRowsModel& rows() const { return m_rows; }
    GridCellDelegate& cellDelegate() const { return *m_delegate; }

    // Shows these columns in this order and hides the others.
    void showColumns(const QStringList& columns);
    void setColumnTextColor(QStringView column, const QColor& color);
    // Sizes the columns to their titles and contents, month columns wide enough for their
    // drop-down.
    void fitColumns();
    // The width that shows every column without scrolling sideways.
    int shownWidth() const;
    // Puts the focus on the current row's cell of the column; false when the grid does not
    // show the column.
    bool focusColumn(QStringView column);
    // Stores the text of an open cell editor into the row and closes the editor.
    void commitEditor();

    // The navigator's and the keyboard's operations on the rows.
    void first();
    void prior();
    void next();
    void last();
    void insertRow();
    void appendRow();
    void deleteRow();
    void editRow();
    void postRow();
    void cancelRow();
    void refresh();
    void markAll(QStringView column, const QString& from, const QString& to);

signals:
    // A check refused to post the current row; the dialog shows it and moves the focus.
    void postRefused(const RecordFailure& failure);

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    void moveTo(int row);
    void followRows();
    void report(const std::optional<RecordFailure>& failure);
    void reportError(const QString& message);
    bool atEdgeColumn(bool last) const;
    int firstShownColumn() const;

    CaseRowsModel& m_rows;
    UserPrompts& m_prompts;
    GridCellDelegate* m_delegate;
    bool m_following = false;
};

} // namespace quorra
