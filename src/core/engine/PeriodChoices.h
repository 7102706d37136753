#pragma once

#include "core/database/Row.h"

#include <QStringList>
#include <vector>

namespace quorra {

class Database;
struct TableDef;

// The choices a user made in generated period rows (the one-letter columns: whether a period is
// claimed, paid in double, with its third, and the per-case "SOBRE_" options), taken before the
// rows are generated again and given back to the periods that still exist.
class PeriodChoices {
public:
    PeriodChoices(Database& database, const TableDef& table, qint64 caseId);

    // Writes the choices into the regenerated rows whose key is unchanged; a new period takes
    // the per-case options of the former rows. Returns the periods that are gone, as the user
    // knows them ("13º Salário 2019", "Férias 15/03/2018").
    QStringList restore() const;

private:
    Database& m_database;
    const TableDef& m_table;
    qint64 m_caseId;
    std::vector<Row> m_former;
};

} // namespace quorra
