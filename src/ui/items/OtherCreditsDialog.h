#pragma once

#include "core/entry/OtherDescriptions.h"
#include "core/entry/PeriodChecks.h"
#include "ui/dialogs/GridItemDialog.h"

#include <optional>

class QMenuBar;
class QAction;

namespace quorra {

// "Apuração de Outros Créditos": free amounts owed to the claimant, one row per description and
// month. Descriptions are picked from the shared list of credits, or typed: a new one is
// registered when the user agrees. The menu "Tabela de &Descrição" maintains the list. A case
// left without rows gives Cancel.
class OtherCreditsDialog : public GridItemDialog {
    Q_OBJECT
public:
    explicit OtherCreditsDialog(ItemDialogContext& context, QWidget* parent = nullptr);

    QMenuBar* menuBar;
    QAction* descriptionsAction;

protected:
    // The debit variant: its table and kind ('D').
    OtherCreditsDialog(ItemDialogContext& context, const TableDef& table, const QString& kind,
                       QWidget* parent);
    std::optional<RecordFailure> openRows() override;

private:
    void acceptNewDescription(const QString& description);
    void maintainDescriptions();

    OtherDescriptions m_descriptions;
    QStringList m_list; // the descriptions of the kind, as the look-up offers them
    ContractDates m_contract;
};

} // namespace quorra
