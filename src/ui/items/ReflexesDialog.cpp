#include "ui/items/ReflexesDialog.h"

#include "base/Error.h"
#include "base/UserPrompts.h"
#include "core/entry/CaseRowsModel.h"
#include "core/entry/Reflexes.h"
#include "ui/widgets/DataCheckBox.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QVBoxLayout>

namespace quorra {

ReflexesDialog::ReflexesDialog(ItemDialogContext& context, Reflexes& reflexes,
                               const QString& onlyReflexes, QWidget* parent)
    : OkCancelDialog(context, parent)
    , m_reflexes(reflexes) {
    setWindowTitle(reflexes.caption());
    auto* items = new QGroupBox(QStringLiteral("Itens de Cálculo"), dataPanel);
    auto* itemsLayout = new QVBoxLayout(items);
    chkAviso = new QCheckBox(QStringLiteral("Aviso Prévio"), items);
    chk13 = new QCheckBox(QStringLiteral("13º Salário"), items);
    chkFerias = new QCheckBox(QStringLiteral("Férias"), items);
    const std::array<QCheckBox*, 3> boxes = {chkAviso, chk13, chkFerias};
    for (ReflexTarget target : kReflexTargets) {
        QCheckBox* box = boxes[static_cast<size_t>(target)];
        box->setEnabled(reflexes.enabled(target));
        box->setChecked(reflexes.reflected(target));
        itemsLayout->addWidget(box);
    }
    auto* options = new QGroupBox(QStringLiteral("Opções"), dataPanel);
    auto* optionsLayout = new QVBoxLayout(options);
    chkCalcReflexo = new DataCheckBox(QStringLiteral("Calcular Apenas os Reflexos"), options);
    chkCalcReflexo->setFlag(onlyReflexes);
    optionsLayout->addWidget(chkCalcReflexo);

    auto* layout = new QVBoxLayout(dataPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(items);
    layout->addWidget(options);
    setMinimumWidth(320);
}

bool ReflexesDialog::storeOnOk() {
    m_reflexes.store({chkAviso->isChecked(), chk13->isChecked(), chkFerias->isChecked()});
    return true;
}

bool ShowReflexes(OkCancelDialog& opener, const QString& item) {
    ItemDialogContext& context = opener.context();
    std::optional<Reflexes> reflexes;
    try {
        reflexes.emplace(context.database, item, opener.caseId());
    } catch (const Error& error) {
        context.prompts.showError(error.message());
        return false;
    }
    CaseRowsModel& itemRows = opener.rows();
    const bool hasRow = itemRows.currentRow() >= 0;
    const QString remembered = hasRow ? itemRows.current().text(u"IND_APENAS_REFLEXO") : QString();
    ReflexesDialog dialog(context, *reflexes, remembered, &opener);
    dialog.chkCalcReflexo->setEnabled(hasRow);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QString chosen = dialog.chkCalcReflexo->flag();
    if (!hasRow || chosen == remembered)
        return true;
    itemRows.setField(u"IND_APENAS_REFLEXO", chosen);
    try {
        const std::optional<RecordFailure> failure = itemRows.post();
        // The option reaches every row of a grid's table even when this row must still be fixed.
        reflexes->spreadOnlyReflexes(chosen);
        if (failure)
            opener.reportFailure(*failure);
    } catch (const Error& error) {
        context.prompts.showError(error.message());
    }
    return true;
}

} // namespace quorra
