#pragma once

#include <QString>
#include <QStringList>
#include <array>

namespace quorra {

// The sixteen calculation items of a case.
enum class CalculationItem {
    Notice,
    Salary,
    Thirteenth,
    Vacation,
    Fgts,
    Inss,
    IncomeTax,
    Interest,
    Overtime,
    NightPremium,
    Unhealthy,
    Hazard,
    WeeklyRest,
    Fines,
    OtherCredits,
    OtherDebits,
};

constexpr int kCalculationItemCount = 16;

// What the main window shows and keeps for one item: its check box caption, its switch in the
// case record, its corrected total, and the tables whose rows go when it is switched off.
struct CalculationItemInfo {
    CalculationItem item;
    QString caption;
    QString flagColumn;
    QString totalColumn;
    QStringList tables;
};

const CalculationItemInfo& ItemInfo(CalculationItem item);

// The items in the order of the window (left column top to bottom, then the right column).
const std::array<CalculationItem, kCalculationItemCount>& ItemsInWindowOrder();
// The order in which "Desmarcar" unticks them.
const std::array<CalculationItem, kCalculationItemCount>& ItemsInUntickOrder();
// The order in which the item tables are checked after a case file is read.
const std::array<CalculationItem, kCalculationItemCount>& ItemsInValidationOrder();
// The seven items a calculation with nothing ticked runs, in their order.
const std::array<CalculationItem, 7>& DefaultItems();

// The dialogs whose OK may leave the case without rows, which then switches the item off.
bool ItemMayEndWithoutRows(CalculationItem item);

} // namespace quorra
