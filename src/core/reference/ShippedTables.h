#pragma once

namespace quorra {

class Database;

// Creates each reference table that the database lacks and fills it from the tables shipped
// inside the program (data/reference), all in one unit of work. Existing tables are left as
// they are: the reference tables are never dropped. The monthly series of the correction
// criteria are added once to a database that has none (one filled before they were shipped).
void EnsureReferenceTables(Database& database);

// Creates every reference table empty, for a program folder whose tables come only from table
// files (the tests'): EnsureReferenceTables then fills nothing, the monthly series included.
void CreateEmptyReferenceTables(Database& database);

} // namespace quorra
