/*
 * Builds the frame shared by the premium dialogs: one row of the item's first table, posted as
 * soon as it is written, and edited through a period editor and a reflexes button inside
 * "Parâmetros". The constructor gives new rows the item's defaults and checks each posted period
 * against the contract dates. openRows reads those dates before it opens the row, so the check has
 * them before anything is posted. It then moves the focus to the control a subclass chose with
 * setFirstControl.
 */
#include "ui/items/PremiumDialog.h"

#include "core/database/Schema.h"
#include "core/entry/CaseRowsModel.h"
#include "core/entry/ItemDefaults.h"
#include "ui/items/ReflexesDialog.h"
#include "ui/widgets/PeriodEditor.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

namespace quorra {

PremiumDialog::PremiumDialog(ItemDialogContext& context, CalculationItem item,
                             const QString& reflexItem, QWidget* parent)
    : OkCancelDialog(context, parent)
    , parametersGroup(new QGroupBox(QStringLiteral("Parâmetros"), dataPanel))
    , period(new PeriodEditor(QStringLiteral("Inicial"), QStringLiteral("Final")))
    , reflexesButton(new QPushButton(QStringLiteral("Reflexos sobre Aviso Prévio, 13º e Férias")))
    , m_item(item)
    , m_parametersLayout(new QVBoxLayout(parametersGroup)) {
    CaseRowsModel& model =
        createQuery(CaseTable(ItemInfo(item).tables.front()), WriteMode::Immediate);
    // New rows take the item's defaults for this case. Before a post, the period is checked
    // against m_contract, which openRows fills.
    model.setNewRowInitializer([this](Row& row) {
        row = ItemDefaults(this->context().database).newItemRow(m_item, caseId());
    });
    model.setBeforePost([this](Row& row) { return CheckPeriod(row, m_contract); });

    auto* periodGroup = new QGroupBox(QStringLiteral("Período"), parametersGroup);
    auto* periodLayout = new QVBoxLayout(periodGroup);
    period->setParent(periodGroup);
    periodLayout->addWidget(period);
    auto* options = new QGroupBox(QStringLiteral("Opções"), parametersGroup);
    auto* optionsLayout = new QHBoxLayout(options);
    reflexesButton->setParent(options);
    optionsLayout->addWidget(reflexesButton);
    optionsLayout->addStretch();
    m_parametersLayout->addWidget(periodGroup);
    m_parametersLayout->addWidget(options);

    auto* layout = new QVBoxLayout(dataPanel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(parametersGroup);
    period->bind(binder());
    period->setAfterFinalYear(reflexesButton);
    // reflexItem is captured by value, so the button keeps its own copy of the item name.
    connect(reflexesButton, &QPushButton::clicked, this,
            [this, reflexItem] { ShowReflexes(*this, reflexItem); });
}

std::optional<RecordFailure> PremiumDialog::openRows() {
    // The dialog's own controls come after the period and the reflexes button in the Tab order;
    // OK and Cancel are put after all of them.
    setTabOrder(reflexesButton, okButton);
    setTabOrder(okButton, cancelButton);
    // The contract dates are read before the row opens, so the period check already has them.
    m_contract = ReadContractDates(context().database, caseId());
    std::optional<RecordFailure> failure = rows().openSingleRow(caseId());
    // The focus moves on a zero-delay timer, after the dialog's own focus handling has run. The
    // timer is tied to the control, so it does not fire if the control has been deleted.
    if (m_firstControl)
        QTimer::singleShot(0, m_firstControl,
                           [control = m_firstControl] { control->setFocus(Qt::OtherFocusReason); });
    return failure;
}

} // namespace quorra
