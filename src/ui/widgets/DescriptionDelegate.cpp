#include "ui/widgets/DescriptionDelegate.h"

#include <QComboBox>
#include <QLineEdit>

namespace quorra {

DescriptionDelegate::DescriptionDelegate(std::function<QStringList()> descriptions,
                                         Accept acceptNew, QObject* parent)
    : GridCellDelegate(parent)
    , m_descriptions(std::move(descriptions))
    , m_acceptNew(std::move(acceptNew)) {}

QWidget* DescriptionDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    (void)option;
    (void)index;
    auto* lookup = new QComboBox(parent);
    lookup->setEditable(true);
    lookup->setInsertPolicy(QComboBox::NoInsert);
    lookup->setFrame(false);
    lookup->addItems(m_descriptions());
    lookup->lineEdit()->setMaxLength(100);
    return lookup;
}

void DescriptionDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    auto* lookup = qobject_cast<QComboBox*>(editor);
    if (!lookup)
        return GridCellDelegate::setEditorData(editor, index);
    lookup->setCurrentText(index.data(Qt::EditRole).toString());
    lookup->lineEdit()->selectAll();
}

void DescriptionDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                       const QModelIndex& index) const {
    auto* lookup = qobject_cast<QComboBox*>(editor);
    if (!lookup)
        return GridCellDelegate::setModelData(editor, model, index);
    if (m_accepting)
        return;
    const QString description = lookup->currentText().trimmed();
    if (description.isEmpty() || description == index.data(Qt::EditRole).toString())
        return;
    if (!m_descriptions().contains(description)) {
        m_accepting = true;
        m_acceptNew(description);
        m_accepting = false;
    }
    model->setData(index, description);
}

} // namespace quorra
