#include "ui/items/ItemDialogWindows.h"

#include "base/Error.h"
#include "ui/items/FgtsDialog.h"
#include "ui/items/FinesDialog.h"
#include "ui/items/HazardPremiumDialog.h"
#include "ui/items/IncomeTaxDialog.h"
#include "ui/items/InssDialog.h"
#include "ui/items/InterestDialog.h"
#include "ui/items/NightPremiumDialog.h"
#include "ui/items/NoticeDialog.h"
#include "ui/items/OtherCreditsDialog.h"
#include "ui/items/OtherDebitsDialog.h"
#include "ui/items/OvertimeDialog.h"
#include "ui/items/SalaryDialog.h"
#include "ui/items/SalaryHistoryDialog.h"
#include "ui/items/ThirteenthSalaryDialog.h"
#include "ui/items/UnhealthyPremiumDialog.h"
#include "ui/items/VacationDialog.h"
#include "ui/items/WeeklyRestDialog.h"

namespace quorra {

std::unique_ptr<ItemDialog> ItemDialogWindows::createItemDialog(CalculationItem item) {
    switch (item) {
    case CalculationItem::Notice:
        return std::make_unique<NoticeDialog>(m_context, m_parent);
    case CalculationItem::Salary:
        return std::make_unique<SalaryDialog>(m_context, m_parent);
    case CalculationItem::Thirteenth:
        return std::make_unique<ThirteenthSalaryDialog>(m_context, m_parent);
    case CalculationItem::Vacation:
        return std::make_unique<VacationDialog>(m_context, m_parent);
    case CalculationItem::Fgts:
        return std::make_unique<FgtsDialog>(m_context, m_parent);
    case CalculationItem::Inss:
        return std::make_unique<InssDialog>(m_context, m_parent);
    case CalculationItem::IncomeTax:
        return std::make_unique<IncomeTaxDialog>(m_context, m_parent);
    case CalculationItem::Interest:
        return std::make_unique<InterestDialog>(m_context, m_parent);
    case CalculationItem::Fines:
        return std::make_unique<FinesDialog>(m_context, m_parent);
    case CalculationItem::Overtime:
        return std::make_unique<OvertimeDialog>(m_context, m_parent);
    case CalculationItem::NightPremium:
        return std::make_unique<NightPremiumDialog>(m_context, m_parent);
    case CalculationItem::Unhealthy:
        return std::make_unique<UnhealthyPremiumDialog>(m_context, m_parent);
    case CalculationItem::Hazard:
        return std::make_unique<HazardPremiumDialog>(m_context, m_parent);
    case CalculationItem::WeeklyRest:
        return std::make_unique<WeeklyRestDialog>(m_context, m_parent);
    case CalculationItem::OtherCredits:
        return std::make_unique<OtherCreditsDialog>(m_context, m_parent);
    case CalculationItem::OtherDebits:
        return std::make_unique<OtherDebitsDialog>(m_context, m_parent);
    }
    throw Error(QStringLiteral("A janela de %1 não está disponível nesta versão.")
                    .arg(ItemInfo(item).caption));
}

std::unique_ptr<ItemDialog> ItemDialogWindows::createSalaryHistoryDialog() {
    return std::make_unique<SalaryHistoryDialog>(m_context, m_parent);
}

} // namespace quorra
