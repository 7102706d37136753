#pragma once

#include "core/database/Row.h"

#include <QString>
#include <map>
#include <vector>

namespace quorra {

class Database;
class UserPrompts;

// Every case table of one calculated case, as the case file holds it: the inputs the user typed
// and the results of "Calcular" (the totals of TAB_PROCESSO, the monthly statement).
struct CalculatedCase {
    QString name; // what the reports call the case: its file name
    std::map<QString, std::vector<Row>> tables;

    const Row& record() const { return tables.at(QStringLiteral("TAB_PROCESSO")).front(); }
    // The rows of a case table in key order; empty when the case has none.
    const std::vector<Row>& rows(const QString& table) const;
};

// The case of the case tables. Throws Error when there is none, or when it was never calculated
// (no DATA_CALCULO): a comparison of totals nobody computed would compare zeros.
CalculatedCase ReadCalculatedCase(const Database& database, qint64 caseId, const QString& name);

// Imports the case file into the case tables of database (replacing what they held) and reads
// it back. Messages of the import (a row dropped, a column unknown) go to prompts. Throws Error
// naming the file when it cannot be read, holds no case or was not calculated.
CalculatedCase ReadCalculatedCaseFile(Database& database, const QString& path,
                                      UserPrompts& prompts);

} // namespace quorra
