#pragma once

#include <QWidget>
#include <array>

class QToolButton;

namespace quorra {

class ItemGrid;

// The record navigator of the grid dialogs (GridItemDialog::navigator): ten buttons working on
// the grid's rows, enabled as the cursor and the row's state allow. "Alterar registro" and
// "Recarregar registros" start hidden.
class RecordNavigator : public QWidget {
    Q_OBJECT
public:
    enum Button { First, Prior, Next, Last, Insert, Delete, Edit, post, Cancel, Refresh };

    explicit RecordNavigator(ItemGrid& grid, QWidget* parent = nullptr);

    QToolButton* button(Button which) const { return m_buttons[which]; }
    void setButtonVisible(Button which, bool visible);

private:
    void updateButtons();

    ItemGrid& m_grid;
    std::array<QToolButton*, 10> m_buttons{};
};

} // namespace quorra
