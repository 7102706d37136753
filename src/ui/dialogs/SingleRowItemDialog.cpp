/*
 * Builds the single-row item dialog over the item's first case table. The model is written in
 * Immediate mode, with a fields panel on the left for the subclass's controls and a base group on
 * the right. The group starts with six check boxes in a fixed order. A new row is filled wholly
 * from ItemDefaults for the item and the bound case. openRows opens that one row for the case.
 */
#include "ui/dialogs/SingleRowItemDialog.h"

#include "core/database/Schema.h"
#include "core/entry/CaseRowsModel.h"
#include "core/entry/ItemDefaults.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/FieldBinder.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace quorra {

SingleRowItemDialog::SingleRowItemDialog(ItemDialogContext& context, CalculationItem item,
                                         QWidget* parent)
    : OkCancelDialog(context, parent)
    , fieldsPanel(new QWidget(dataPanel))
    , baseGroup(new QGroupBox(QStringLiteral("Base de Cálculo"), dataPanel))
    , m_item(item)
    , m_baseLayout(new QVBoxLayout(baseGroup)) {
    setWindowTitle(QStringLiteral("Base Dados"));
    // Only the first table listed for the item is edited by this dialog.
    CaseRowsModel& model =
        createQuery(CaseTable(ItemInfo(item).tables.front()), WriteMode::Immediate);
    model.setNewRowInitializer([this](Row& row) {
        // Replaces the whole row, so anything the model put in it first is dropped. caseId() is
        // read when the row is made, after openForCase has bound the case.
        row = ItemDefaults(this->context().database).newItemRow(m_item, caseId());
    });

    auto* layout = new QHBoxLayout(dataPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(fieldsPanel, 1);
    layout->addWidget(baseGroup, 0, Qt::AlignTop);
    // The boxes enter the layout in this order, which tabToBaseBoxesFrom then follows. Boxes a
    // subclass adds later come after these six.
    salaryBox = addBaseCheckBox(QStringLiteral("Salário"));
    thirteenthSalaryBox = addBaseCheckBox(QStringLiteral("13 Salário"));
    overtimeBox = addBaseCheckBox(QStringLiteral("Horas Extras"));
    nightPremiumBox = addBaseCheckBox(QStringLiteral("Adicional Noturno"));
    unhealthyPremiumBox = addBaseCheckBox(QStringLiteral("Adicional Insalubridade"));
    weeklyRestBox = addBaseCheckBox(QStringLiteral("Repouso Semanal Remunerado"));
}

DataCheckBox* SingleRowItemDialog::addBaseCheckBox(const QString& caption) {
    auto* box = new DataCheckBox(caption, baseGroup);
    m_baseLayout->addWidget(box);
    return box;
}

void SingleRowItemDialog::tabToBaseBoxesFrom(QWidget* last) {
    for (int i = 0; i < m_baseLayout->count(); ++i) {
        // Layout items that are not widgets are skipped. last advances each time, so each box
        // follows the one before it.
        if (QWidget* box = m_baseLayout->itemAt(i)->widget()) {
            setTabOrder(last, box);
            last = box;
        }
    }
}

QVBoxLayout* SingleRowItemDialog::fieldsLayout() {
    // Made lazily, so a fieldsPanel whose layout is never asked for stays without one.
    if (!m_fieldsLayout) {
        m_fieldsLayout = new QVBoxLayout(fieldsPanel);
        m_fieldsLayout->setContentsMargins(0, 0, 0, 0);
    }
    return m_fieldsLayout;
}

void SingleRowItemDialog::bindBaseBoxesToItemFlags() {
    binder().bind({{salaryBox, u"IND_SALARIO"},
                   {thirteenthSalaryBox, u"IND_13_SALARIO"},
                   {overtimeBox, u"IND_HORA_EXTRA"},
                   {nightPremiumBox, u"IND_NOTURNO"},
                   {unhealthyPremiumBox, u"IND_INSALUBRIDADE"},
                   {weeklyRestBox, u"IND_RSR"}});
}

std::optional<RecordFailure> SingleRowItemDialog::openRows() {
    return rows().openSingleRow(caseId());
}

} // namespace quorra
