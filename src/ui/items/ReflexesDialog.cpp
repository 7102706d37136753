/*
 * Shows and stores an item's reflexes on notice, 13th salary and vacation, and its only-reflexes
 * option. ShowReflexes builds a Reflexes object for the item and the opener's case and runs the
 * dialog, whose storeOnOk writes the three boxes through it. After OK, a changed only-reflexes
 * flag is set on the opener's current row, posted and spread by Reflexes to the other rows.
 */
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
    noticeBox = new QCheckBox(QStringLiteral("Aviso Prévio"), items);
    thirteenthSalaryBox = new QCheckBox(QStringLiteral("13º Salário"), items);
    vacationBox = new QCheckBox(QStringLiteral("Férias"), items);
    // Indexed by ReflexTarget value, so this order must match the order of the targets in
    // kReflexTargets.
    const std::array<QCheckBox*, 3> boxes = {noticeBox, thirteenthSalaryBox, vacationBox};
    for (ReflexTarget target : kReflexTargets) {
        QCheckBox* box = boxes[static_cast<size_t>(target)];
        // A box whose target is not enabled still shows its stored mark, but the user cannot
        // change it.
        box->setEnabled(reflexes.enabled(target));
        box->setChecked(reflexes.reflected(target));
        itemsLayout->addWidget(box);
    }
    auto* options = new QGroupBox(QStringLiteral("Opções"), dataPanel);
    auto* optionsLayout = new QVBoxLayout(options);
    onlyReflexesBox = new DataCheckBox(QStringLiteral("Calcular Apenas os Reflexos"), options);
    onlyReflexesBox->setFlag(onlyReflexes);
    optionsLayout->addWidget(onlyReflexesBox);

    auto* layout = new QVBoxLayout(dataPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(items);
    layout->addWidget(options);
    setMinimumWidth(320);
}

bool ReflexesDialog::storeOnOk() {
    m_reflexes.store(
        {noticeBox->isChecked(), thirteenthSalaryBox->isChecked(), vacationBox->isChecked()});
    return true;
}

bool ShowReflexes(OkCancelDialog& opener, const QString& item) {
    ItemDialogContext& context = opener.context();
    std::optional<Reflexes> reflexes;
    try {
        // Building Reflexes can throw; the error is shown and no dialog opens.
        reflexes.emplace(context.database, item, opener.caseId());
    } catch (const Error& error) {
        context.prompts.showError(error.message());
        return false;
    }
    CaseRowsModel& itemRows = opener.rows();
    const bool hasRow = itemRows.currentRow() >= 0;
    // Without a current row the option starts empty and its box is disabled, so nothing is written
    // for it.
    const QString remembered = hasRow ? itemRows.current().text(u"IND_APENAS_REFLEXO") : QString();
    ReflexesDialog dialog(context, *reflexes, remembered, &opener);
    dialog.onlyReflexesBox->setEnabled(hasRow);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    const QString chosen = dialog.onlyReflexesBox->flag();
    // Nothing is written when there is no row or the option is unchanged; OK still returns true.
    if (!hasRow || chosen == remembered)
        return true;
    itemRows.setField(u"IND_APENAS_REFLEXO", chosen);
    try {
        // A failed post is reported only after the spreading. An Error thrown by either step is
        // shown, and true is still returned because the dialog closed with OK.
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
