#pragma once

#include "ui/dialogs/GridItemDialog.h"

#include <QVariant>
#include <utility>
#include <vector>

class QGroupBox;
class QVBoxLayout;

namespace quorra {

// A grid dialog with the right-hand panel optionsPanel holding the group baseGroup "Base de
// Cálculo", for the options of a case that its table repeats on every row. The subclass fills
// baseGroup (baseGroupLayout()) and stores the options in storeAfterRows() with
// updateAllCaseRows: one UPDATE over every row of the case, inside OK's unit of work.
class OptionsGridDialog : public GridItemDialog {
    Q_OBJECT
public:
    OptionsGridDialog(ItemDialogContext& context, const TableDef& table, QWidget* parent = nullptr);

    QWidget* optionsPanel;
    QGroupBox* baseGroup;

protected:
    QVBoxLayout* optionsPanelLayout() const { return m_optionsPanelLayout; }
    QVBoxLayout* baseGroupLayout() const { return m_baseGroupLayout; }
    // Sets the columns to the values on every row of the case's table.
    void updateAllCaseRows(const std::vector<std::pair<QString, QVariant>>& values);

private:
    QVBoxLayout* m_optionsPanelLayout;
    QVBoxLayout* m_baseGroupLayout;
};

} // namespace quorra
