/*
 * Adds to the grid dialog a right-hand column holding the "Base de Cálculo" group, and writes
 * case-wide options to every row of the case's table.
 */
#include "ui/dialogs/OptionsGridDialog.h"

#include "core/entry/CaseRowsModel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorra {

OptionsGridDialog::OptionsGridDialog(ItemDialogContext& context, const TableDef& table,
                                     QWidget* parent)
    : GridItemDialog(context, table, parent)
    , optionsPanel(new QWidget(dataPanel))
    , baseGroup(new QGroupBox(QStringLiteral("Base de Cálculo"), optionsPanel))
    , m_optionsPanelLayout(new QVBoxLayout(optionsPanel))
    , m_baseGroupLayout(new QVBoxLayout(baseGroup)) {
    m_optionsPanelLayout->setContentsMargins(0, 0, 0, 0);
    m_optionsPanelLayout->addWidget(baseGroup);
    m_optionsPanelLayout->addStretch();
    // The static_cast requires dataPanel to already have a horizontal layout; the options panel
    // goes to the right of what it holds.
    static_cast<QHBoxLayout*>(dataPanel->layout())->addWidget(optionsPanel);
}

void OptionsGridDialog::updateAllCaseRows(const std::vector<std::pair<QString, QVariant>>& values) {
    UpdateAllCaseRows(context().database, rows().table(), caseId(), values);
}

} // namespace quorra
