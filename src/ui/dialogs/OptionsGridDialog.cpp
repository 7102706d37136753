#include "ui/dialogs/OptionsGridDialog.h"

#include "core/entry/CaseRowsModel.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorra {

OptionsGridDialog::OptionsGridDialog(ItemDialogContext& context, const TableDef& table,
                                     QWidget* parent)
    : GridItemDialog(context, table, parent)
    , panBase(new QWidget(panDados))
    , gruBase(new QGroupBox(QStringLiteral("Base de Cálculo"), panBase))
    , m_panBaseLayout(new QVBoxLayout(panBase))
    , m_gruBaseLayout(new QVBoxLayout(gruBase)) {
    m_panBaseLayout->setContentsMargins(0, 0, 0, 0);
    m_panBaseLayout->addWidget(gruBase);
    m_panBaseLayout->addStretch();
    static_cast<QHBoxLayout*>(panDados->layout())->addWidget(panBase);
}

void OptionsGridDialog::updateAllCaseRows(const std::vector<std::pair<QString, QVariant>>& values) {
    UpdateAllCaseRows(context().database, rows().table(), caseId(), values);
}

} // namespace quorra
