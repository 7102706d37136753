#pragma once

#include "core/database/Row.h"
#include "core/store/CaseRecord.h"

#include <QString>
#include <optional>

namespace quorra {

class Database;

// The case record of a case; std::nullopt when the case tables do not hold it.
std::optional<Row> ReadCaseRecord(const Database& database, qint64 caseId);
// The case record that comes first in key order: the one shown after a case file is read.
std::optional<Row> FirstCaseRecord(const Database& database);

// Stores an edited case record over the stored record whose identifier is storedId. When the
// record's PROCESSO_ID is another one (the case was renumbered), every row of the case in the
// other case tables moves to the new identifier in the same unit of work, so that the case keeps
// its rows. Throws Error when another case already uses the new identifier.
void StoreCaseRecord(Database& database, const Row& record, qint64 storedId);

// The unified case number as typed in the renumbering dialog.
struct CaseNumberFields {
    QString number;
    QString year;
    QString court;
    QString region;
    QString sequence;
    QString checkDigit;
};

// Renumbers a case ("Salvar Como"): stores the number fields as typed, the check digit
// unchecked, and moves the case to the identifier of the new NUMERO. A field that is empty or
// not a number is refused (nothing is stored); other failures throw Error.
std::optional<RecordFailure> RenumberCase(Database& database, qint64 caseId,
                                          const CaseNumberFields& fields);

} // namespace quorra
