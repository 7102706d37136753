#pragma once

#include "core/database/Row.h"

#include <QString>
#include <vector>

namespace quorra {
class Database;
}

namespace quorra::test {

// A case with rows in every case table: every column type holds a value, some columns are null,
// two tables hold two rows, and the texts hold "<", ">", "&" and accented letters.
std::vector<Row> FullCaseRows(qint64 caseId);
void InsertRows(Database& database, const std::vector<Row>& rows);
// Every row of the case, table by table in the order of the case table list.
std::vector<Row> StoredCaseRows(const Database& database, qint64 caseId);
// The values of a row as texts, for readable comparisons ("COLUMN=value" or "COLUMN=null").
QStringList RowTexts(const Row& row);

} // namespace quorra::test
