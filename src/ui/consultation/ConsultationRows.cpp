/*
 * Serves a fixed list of columns and a replaceable list of rows to a Qt table view, read-only.
 * Each cell's text comes from calling its column's text with the row, and its alignment comes from
 * the column. setRows swaps the whole list between beginResetModel and endResetModel, so attached
 * views drop their selection and read everything again.
 */
#include "ui/consultation/ConsultationRows.h"

namespace quorra {

ConsultationRows::ConsultationRows(std::vector<GridColumn> columns, QObject* parent)
    : QAbstractTableModel(parent)
    , m_columns(std::move(columns)) {}

void ConsultationRows::setRows(std::vector<Row> rows) {
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
}

int ConsultationRows::rowCount(const QModelIndex& parent) const {
    // A valid parent would be a cell asking for children; a flat table has none, so only the root
    // reports rows.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int ConsultationRows::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant ConsultationRows::data(const QModelIndex& index, int role) const {
    if (!index.isValid())
        return {};
    const GridColumn& column = m_columns[static_cast<size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
        return column.text(m_rows[static_cast<size_t>(index.row())]);
    case Qt::TextAlignmentRole:
        return static_cast<int>(column.alignment);
    default:
        return {};
    }
}

QVariant ConsultationRows::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return QAbstractTableModel::headerData(section, orientation, role);
    return m_columns[static_cast<size_t>(section)].title;
}

} // namespace quorra
