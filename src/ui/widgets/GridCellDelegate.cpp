#include "ui/widgets/GridCellDelegate.h"

#include "core/entry/CaseRowsModel.h"
#include "ui/widgets/MonthComboBox.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>

namespace quorra {

namespace {

ColumnKind KindOf(const QModelIndex& index) {
    return static_cast<ColumnKind>(index.data(CaseRowsModel::KindRole).toInt());
}

bool IsToggle(const QEvent* event) {
    if (event->type() == QEvent::MouseButtonRelease)
        return static_cast<const QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<const QKeyEvent*>(event)->key();
        return key == Qt::Key_Space || key == Qt::Key_Select;
    }
    return false;
}

} // namespace

GridCellDelegate::GridCellDelegate(QObject* parent)
    : QStyledItemDelegate(parent) {}

void GridCellDelegate::initStyleOption(QStyleOptionViewItem* option,
                                       const QModelIndex& index) const {
    QStyledItemDelegate::initStyleOption(option, index);
    if (KindOf(index) == ColumnKind::FixedText)
        option->font.setUnderline(true);
    if (!(index.flags() & Qt::ItemIsEditable))
        option->backgroundBrush = option->palette.brush(QPalette::Button);
    if (const auto color = m_textColors.constFind(index.column()); color != m_textColors.cend())
        option->palette.setColor(QPalette::Text, *color);
}

void GridCellDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                             const QModelIndex& index) const {
    if (KindOf(index) != ColumnKind::CheckBox) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem cell = option;
    initStyleOption(&cell, index);
    const QWidget* widget = cell.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    // The cell without its indicator, then the indicator in the middle of the cell.
    QStyleOptionViewItem background = cell;
    background.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    background.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);
    QStyleOptionViewItem check = cell;
    const QSize size(style->pixelMetric(QStyle::PM_IndicatorWidth, &cell, widget),
                     style->pixelMetric(QStyle::PM_IndicatorHeight, &cell, widget));
    check.rect = QRect(cell.rect.center() - QPoint(size.width() / 2, size.height() / 2), size);
    check.state = (cell.state & QStyle::State_Enabled) |
                  (cell.checkState == Qt::Checked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &check, painter, widget);
}

bool GridCellDelegate::editorEvent(QEvent* event, QAbstractItemModel* model,
                                   const QStyleOptionViewItem& option, const QModelIndex& index) {
    if (KindOf(index) != ColumnKind::CheckBox)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    if (!(index.flags() & Qt::ItemIsUserCheckable))
        return false;
    if (event->type() == QEvent::MouseButtonDblClick || event->type() == QEvent::MouseButtonPress)
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
    if (!IsToggle(event))
        return false;
    // One click ticks a box of any row: the row becomes current first (which posts the row
    // left), as a user expects of a check box; a row that could not be left keeps the cursor.
    const QPersistentModelIndex target(index);
    if (auto* view = qobject_cast<QAbstractItemView*>(const_cast<QWidget*>(option.widget));
        view && view->currentIndex().row() != index.row()) {
        view->setCurrentIndex(index);
        if (!target.isValid() || view->currentIndex().row() != target.row())
            return true;
    }
    const bool checked = target.data(Qt::CheckStateRole).toInt() == Qt::Checked;
    return model->setData(target, checked ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
}

QWidget* GridCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                        const QModelIndex& index) const {
    switch (KindOf(index)) {
    case ColumnKind::CheckBox:
    case ColumnKind::FixedText:
        return nullptr;
    case ColumnKind::Month: {
        auto* months = new MonthComboBox(parent);
        months->setFrame(false);
        return months;
    }
    case ColumnKind::Plain:
        break;
    }
    auto* edit = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(parent, option, index));
    if (!edit)
        edit = new QLineEdit(parent);
    edit->setFrame(false);
    edit->setAlignment(Qt::Alignment(index.data(Qt::TextAlignmentRole).toInt()));
    if (const auto* rows = qobject_cast<const CaseRowsModel*>(index.model())) {
        const ColumnDef& column = rows->table().columns[static_cast<size_t>(index.column())];
        if (column.type == ColumnType::Varchar || column.type == ColumnType::Char)
            edit->setMaxLength(column.size);
    }
    return edit;
}

void GridCellDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    const QString text = index.data(Qt::EditRole).toString();
    if (auto* months = qobject_cast<MonthComboBox*>(editor))
        months->setMonth(text);
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        edit->setText(text);
}

void GridCellDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                    const QModelIndex& index) const {
    QString text;
    if (auto* months = qobject_cast<MonthComboBox*>(editor))
        text = months->month();
    else if (auto* edit = qobject_cast<QLineEdit*>(editor))
        text = edit->text();
    if (model->setData(index, text) || !m_inputRefused)
        return;
    const auto* rows = qobject_cast<const CaseRowsModel*>(model);
    const QString message = rows ? rows->lastInputError() : QString();
    // The editor is closing: the message waits for the event loop.
    QTimer::singleShot(0, this, [handler = m_inputRefused, message] { handler(message); });
}

bool GridCellDelegate::eventFilter(QObject* editor, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            auto* widget = static_cast<QWidget*>(editor);
            emit commitData(widget);
            emit closeEditor(widget, QAbstractItemDelegate::NoHint);
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
}

} // namespace quorra
