#pragma once

#include "core/database/Row.h"
#include "core/store/CalculationItems.h"

#include <optional>

namespace quorra {

class Database;

// The rows the item dialogs create for a case when they open or are prepared, without the
// dialogs: the main window's checks and default run, quorra-cli and the dialogs share them.
class ItemDefaults {
public:
    explicit ItemDefaults(Database& database)
        : m_database(database) {}

    // The new row of a single-row item (notice, FGTS, INSS, income tax, interest, fines, weekly
    // rest, unhealthy-work and hazard premiums), not stored: the dialog's defaults, with the
    // contract period and update date of the stored case record where the item uses them.
    Row newItemRow(CalculationItem item, qint64 caseId) const;
    // "openForCase": the case's row of a single-row item, created from newItemRow and stored at
    // once when the case has none.
    Row openForCase(CalculationItem item, qint64 caseId) const;

    // A new overtime or night-premium row with the dialog's defaults: SEQUENCIAL 1, the
    // contract period, the default hour-value parameters and averages of 0.
    Row newGridRow(CalculationItem item, qint64 caseId) const;
    // Opening the overtime grid on a case without overtime rows: the first, unstored row (the
    // contract period and the default hour-value parameters); a default schedule-options row is
    // stored in TAB_JT_EXTRA at once. std::nullopt, and nothing stored, when the case has rows.
    std::optional<Row> openOvertime(qint64 caseId) const;
    // The same for the night-premium grid and TAB_JT_NOTURNO.
    std::optional<Row> openNightPremium(qint64 caseId) const;

    // "prepareForCase" of the dialogs that offer it (notice, FGTS, INSS, income tax, overtime,
    // night premium, unhealthy work, hazard, weekly rest): what opening the dialog stores.
    void prepareForCase(CalculationItem item, qint64 caseId) const;
    static bool hasPrepareForCase(CalculationItem item);

private:
    void storeScheduleOptions(const QString& table, qint64 caseId) const;

    Database& m_database;
};

} // namespace quorra
