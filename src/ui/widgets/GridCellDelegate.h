#pragma once

#include <QColor>
#include <QHash>
#include <QStyledItemDelegate>
#include <functional>

namespace quorra {

// Paints and edits the cells of an item grid: S/N flags as centred check boxes toggled by a
// click or the space bar, month columns with the drop-down "1" to "12", fixed-text columns
// centred and underlined like links, cells that cannot be changed in the button-face colour
// (unless highlighted). Enter in a cell editor stores the cell and closes the editor.
class GridCellDelegate : public QStyledItemDelegate {
    Q_OBJECT
public:
    explicit GridCellDelegate(QObject* parent = nullptr);

    void setTextColor(int section, const QColor& color) { m_textColors.insert(section, color); }
    // Called (later, from the event loop) with the message of a typed value the row refused.
    void setInputRefusedHandler(std::function<void(const QString&)> handler) {
        m_inputRefused = std::move(handler);
    }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

protected:
    void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override;
    bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                     const QModelIndex& index) override;
    bool eventFilter(QObject* editor, QEvent* event) override;

private:
    QHash<int, QColor> m_textColors;
    std::function<void(const QString&)> m_inputRefused;
};

} // namespace quorra
