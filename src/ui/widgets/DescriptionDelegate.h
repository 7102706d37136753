#pragma once

#include "ui/widgets/GridCellDelegate.h"

#include <QStringList>
#include <functional>
#include <optional>

namespace quorra {

// The cell editor of a description column: a drop-down of the registered descriptions that
// also takes new text. A blank text is refused (the cell keeps its value); a text not in the
// list goes through the accept function first, which may register it.
class DescriptionDelegate : public GridCellDelegate {
    Q_OBJECT
public:
    using Accept = std::function<void(const QString& description)>;

    DescriptionDelegate(std::function<QStringList()> descriptions, Accept acceptNew,
                        QObject* parent = nullptr);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* model,
                      const QModelIndex& index) const override;

private:
    std::function<QStringList()> m_descriptions;
    Accept m_acceptNew;
    mutable bool m_accepting = false; // the question takes the focus from the editor
};

} // namespace quorra
