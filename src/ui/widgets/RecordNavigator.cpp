#include "ui/widgets/RecordNavigator.h"

#include "core/entry/CaseRowsModel.h"
#include "ui/widgets/ItemGrid.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QToolButton>

namespace quorra {

namespace {

constexpr int kIconSize = 16;

// The button's picture, drawn so that it is sharp at any scale and needs no image files.
QIcon PaintedIcon(RecordNavigator::Button button, const QColor& ink) {
    QPixmap pixmap(QSize(kIconSize, kIconSize) * 2);
    pixmap.setDevicePixelRatio(2);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    const auto fill = [&p, &ink](std::initializer_list<QPointF> corners) {
        p.setPen(Qt::NoPen);
        p.setBrush(ink);
        p.drawPolygon(QPolygonF(corners));
    };
    const auto triangle = [&fill](qreal tipX, qreal baseX) {
        fill({{baseX, 3}, {tipX, 8}, {baseX, 13}});
    };
    const QPen stroke(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    switch (button) {
    case RecordNavigator::First:
        p.drawRect(QRectF(3, 3, 2, 10));
        triangle(5.5, 12);
        break;
    case RecordNavigator::Prior:
        triangle(4.5, 11);
        break;
    case RecordNavigator::Next:
        triangle(11.5, 5);
        break;
    case RecordNavigator::Last:
        triangle(10.5, 4);
        p.drawRect(QRectF(11, 3, 2, 10));
        break;
    case RecordNavigator::Insert:
        p.drawRect(QRectF(7, 2.5, 2, 11));
        p.drawRect(QRectF(2.5, 7, 11, 2));
        break;
    case RecordNavigator::Delete:
        p.drawRect(QRectF(2.5, 7, 11, 2));
        break;
    case RecordNavigator::Edit:
        fill({{3, 11.5}, {8, 4.5}, {13, 11.5}});
        break;
    case RecordNavigator::post:
        p.setPen(stroke);
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(QPolygonF({QPointF(3, 8.5), QPointF(6.5, 12), QPointF(13, 4.5)}));
        break;
    case RecordNavigator::Cancel:
        p.setPen(stroke);
        p.drawLine(QPointF(4, 4), QPointF(12, 12));
        p.drawLine(QPointF(12, 4), QPointF(4, 12));
        break;
    case RecordNavigator::Refresh:
        p.setPen(stroke);
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(3, 3, 10, 10), 60 * 16, 280 * 16);
        fill({{9.5, 1.5}, {13.5, 4}, {9.5, 6.5}});
        break;
    }
    return QIcon(pixmap);
}

struct ButtonLook {
    const char16_t* hint;
    QColor ink;
};

} // namespace

RecordNavigator::RecordNavigator(ItemGrid& grid, QWidget* parent)
    : QWidget(parent)
    , m_grid(grid) {
    const QColor ink = palette().color(QPalette::WindowText);
    const std::array<ButtonLook, 10> looks = {{
        {u"Primeiro registro", ink},
        {u"Registro anterior", ink},
        {u"Próximo registro", ink},
        {u"Último registro", ink},
        {u"Novo registro", ink},
        {u"Excluir registro", ink},
        {u"Alterar registro", ink},
        {u"Gravar registro", QColor(0x2e, 0x7d, 0x32)},
        {u"Cancelar alterações", QColor(0xc6, 0x28, 0x28)},
        {u"Recarregar registros", ink},
    }};
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (int i = 0; i < static_cast<int>(m_buttons.size()); ++i) {
        auto* button = new QToolButton(this);
        button->setIcon(PaintedIcon(static_cast<Button>(i), looks[static_cast<size_t>(i)].ink));
        button->setIconSize(QSize(kIconSize, kIconSize));
        button->setToolTip(QString::fromUtf16(looks[static_cast<size_t>(i)].hint));
        button->setAutoRaise(true);
        button->setFocusPolicy(Qt::NoFocus);
        layout->addWidget(button);
        m_buttons[static_cast<size_t>(i)] = button;
    }
    layout->addStretch();
    connect(m_buttons[First], &QToolButton::clicked, &grid, &ItemGrid::first);
    connect(m_buttons[Prior], &QToolButton::clicked, &grid, &ItemGrid::prior);
    connect(m_buttons[Next], &QToolButton::clicked, &grid, &ItemGrid::next);
    connect(m_buttons[Last], &QToolButton::clicked, &grid, &ItemGrid::last);
    connect(m_buttons[Insert], &QToolButton::clicked, &grid, &ItemGrid::insertRow);
    connect(m_buttons[Delete], &QToolButton::clicked, &grid, &ItemGrid::deleteRow);
    connect(m_buttons[Edit], &QToolButton::clicked, &grid, &ItemGrid::editRow);
    connect(m_buttons[post], &QToolButton::clicked, &grid, &ItemGrid::postRow);
    connect(m_buttons[Cancel], &QToolButton::clicked, &grid, &ItemGrid::cancelRow);
    connect(m_buttons[Refresh], &QToolButton::clicked, &grid, &ItemGrid::refresh);
    setButtonVisible(Edit, false);
    setButtonVisible(Refresh, false);

    CaseRowsModel& rows = grid.rows();
    connect(&rows, &QAbstractItemModel::modelReset, this, &RecordNavigator::updateButtons);
    connect(&rows, &QAbstractItemModel::rowsInserted, this, &RecordNavigator::updateButtons);
    connect(&rows, &QAbstractItemModel::rowsRemoved, this, &RecordNavigator::updateButtons);
    connect(&rows, &QAbstractItemModel::dataChanged, this, &RecordNavigator::updateButtons);
    connect(&rows, &CaseRowsModel::currentRowChanged, this, &RecordNavigator::updateButtons);
    connect(&rows, &CaseRowsModel::stateChanged, this, &RecordNavigator::updateButtons);
    updateButtons();
}

void RecordNavigator::setButtonVisible(Button which, bool visible) {
    m_buttons[which]->setVisible(visible);
}

void RecordNavigator::updateButtons() {
    const CaseRowsModel& rows = m_grid.rows();
    const int current = rows.currentRow();
    const bool editing = rows.isEditing();
    m_buttons[First]->setEnabled(current > 0);
    m_buttons[Prior]->setEnabled(current > 0);
    m_buttons[Next]->setEnabled(current >= 0 && current < rows.count() - 1);
    m_buttons[Last]->setEnabled(current >= 0 && current < rows.count() - 1);
    m_buttons[Insert]->setEnabled(rows.canInsert());
    m_buttons[Delete]->setEnabled(rows.canDelete());
    m_buttons[Edit]->setEnabled(current >= 0 && !editing);
    m_buttons[post]->setEnabled(editing);
    m_buttons[Cancel]->setEnabled(editing);
    m_buttons[Refresh]->setEnabled(rows.isOpen() && !editing && !rows.hasChanges());
}

} // namespace quorra
