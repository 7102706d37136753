#pragma once

#include "core/database/Row.h"
#include "core/reference/ReferenceTexts.h"

#include <QAbstractTableModel>
#include <vector>

namespace quorra {

// A column of a consultation grid: its title and the text of a row's field.
struct GridColumn {
    QString title;
    RowText text;
    Qt::Alignment alignment = Qt::AlignRight | Qt::AlignVCenter;
};

// The rows a consultation window shows, read-only, one grid column per GridColumn.
class ConsultationRows : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ConsultationRows(std::vector<GridColumn> columns, QObject* parent = nullptr);

    void setRows(std::vector<Row> rows);
    const std::vector<Row>& rows() const { return m_rows; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;

private:
    std::vector<GridColumn> m_columns;
    std::vector<Row> m_rows;
};

} // namespace quorra
