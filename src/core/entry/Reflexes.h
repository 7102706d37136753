#pragma once

#include "core/database/Row.h"

#include <QString>
#include <array>
#include <optional>

namespace quorra {

class Database;

// The items on whose bases an earning item may reflect, in the order of the reflexes dialog.
enum class ReflexTarget { Notice, Thirteenth, Vacation };
constexpr std::array<ReflexTarget, 3> kReflexTargets = {
    ReflexTarget::Notice, ReflexTarget::Thirteenth, ReflexTarget::Vacation};

// What the reflexes dialog reads and stores for one earning item of a case: whether the item
// enters the bases of the notice, the 13th salary and vacation (their SOBRE_<item> flags), and
// the item's only-reflexes option on every row of its table.
class Reflexes {
public:
    // item is HORA_EXTRA, NOTURNO, INSALUBRIDADE, PERICULOSIDADE or RSR (any letter case);
    // any other name throws Error with the dialog's message. Throws Error when the case tables
    // do not hold the case.
    Reflexes(Database& database, const QString& item, qint64 caseId);

    // "Reflexos - Horas Extras"
    QString caption() const;
    // The case calculates the target item (its CALCULA_ flag is "S").
    bool enabled(ReflexTarget target) const;
    // The first row of the target's table holds "S" in the item's SOBRE_ column; false for a
    // target that is not enabled.
    bool reflected(ReflexTarget target) const;

    // For every enabled target, one update of all its rows of the case: the five SOBRE_ flags of
    // its first row, with the item's own flag from reflected. One unit of work.
    void store(const std::array<bool, 3>& reflected);
    // Overtime and night premium keep IND_APENAS_REFLEXO on every row of their table: sets it
    // on all the case's rows. Nothing for the single-row items.
    void spreadOnlyReflexes(const QString& flag);

private:
    struct Target {
        const TableDef* table = nullptr;
        bool enabled = false;
        std::optional<Row> firstRow;
    };
    const Target& target(ReflexTarget which) const { return m_targets[static_cast<size_t>(which)]; }
    QString itemColumn() const { return QStringLiteral("SOBRE_") + m_item; }

    Database& m_database;
    QString m_item;
    QString m_label;
    qint64 m_caseId;
    std::array<Target, 3> m_targets;
};

} // namespace quorra
