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
    , panCampos(new QWidget(panDados))
    , grbBaseCalc(new QGroupBox(QStringLiteral("Base de Cálculo"), panDados))
    , m_item(item)
    , m_baseLayout(new QVBoxLayout(grbBaseCalc)) {
    setWindowTitle(QStringLiteral("Base Dados"));
    CaseRowsModel& que1 =
        createQuery(CaseTable(ItemInfo(item).tables.front()), WriteMode::Immediate);
    que1.setNewRowInitializer([this](Row& row) {
        row = ItemDefaults(this->context().database).newItemRow(m_item, caseId());
    });

    auto* layout = new QHBoxLayout(panDados);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(panCampos, 1);
    layout->addWidget(grbBaseCalc, 0, Qt::AlignTop);
    chkSalario = addBaseCheckBox(QStringLiteral("Salário"));
    chk13sal = addBaseCheckBox(QStringLiteral("13 Salário"));
    chkHorExt = addBaseCheckBox(QStringLiteral("Horas Extras"));
    chkAdicNot = addBaseCheckBox(QStringLiteral("Adicional Noturno"));
    chkAdicInsalub = addBaseCheckBox(QStringLiteral("Adicional Insalubridade"));
    chkRepSReum = addBaseCheckBox(QStringLiteral("Repouso Semanal Remunerado"));
}

DataCheckBox* SingleRowItemDialog::addBaseCheckBox(const QString& caption) {
    auto* box = new DataCheckBox(caption, grbBaseCalc);
    m_baseLayout->addWidget(box);
    return box;
}

void SingleRowItemDialog::tabToBaseBoxesFrom(QWidget* last) {
    for (int i = 0; i < m_baseLayout->count(); ++i) {
        if (QWidget* box = m_baseLayout->itemAt(i)->widget()) {
            setTabOrder(last, box);
            last = box;
        }
    }
}

QVBoxLayout* SingleRowItemDialog::panCamposLayout() {
    if (!m_camposLayout) {
        m_camposLayout = new QVBoxLayout(panCampos);
        m_camposLayout->setContentsMargins(0, 0, 0, 0);
    }
    return m_camposLayout;
}

void SingleRowItemDialog::bindBaseBoxesToItemFlags() {
    binder().bind({{chkSalario, u"IND_SALARIO"},
                   {chk13sal, u"IND_13_SALARIO"},
                   {chkHorExt, u"IND_HORA_EXTRA"},
                   {chkAdicNot, u"IND_NOTURNO"},
                   {chkAdicInsalub, u"IND_INSALUBRIDADE"},
                   {chkRepSReum, u"IND_RSR"}});
}

std::optional<RecordFailure> SingleRowItemDialog::openRows() {
    return rows().openSingleRow(caseId());
}

} // namespace quorra
