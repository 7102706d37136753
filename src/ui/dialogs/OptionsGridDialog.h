#pragma once

#include "ui/dialogs/GridItemDialog.h"

#include <QVariant>
#include <utility>
#include <vector>

class QGroupBox;
class QVBoxLayout;

namespace quorra {

// A grid dialog with the right-hand panel panBase holding the group gruBase "Base de Cálculo",
// for the options of a case that its table repeats on every row. The subclass fills gruBase
// (gruBaseLayout()) and stores the options in storeAfterRows() with updateAllCaseRows, the
// "updBase" statement: one UPDATE over every row of the case, inside OK's unit of work.
class OptionsGridDialog : public GridItemDialog {
    Q_OBJECT
public:
    OptionsGridDialog(ItemDialogContext& context, const TableDef& table, QWidget* parent = nullptr);

    QWidget* panBase;
    QGroupBox* gruBase;

protected:
    QVBoxLayout* panBaseLayout() const { return m_panBaseLayout; }
    QVBoxLayout* gruBaseLayout() const { return m_gruBaseLayout; }
    // Sets the columns to the values on every row of the case's table.
    void updateAllCaseRows(const std::vector<std::pair<QString, QVariant>>& values);

private:
    QVBoxLayout* m_panBaseLayout;
    QVBoxLayout* m_gruBaseLayout;
};

} // namespace quorra
