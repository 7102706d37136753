#pragma once

namespace quorra {

class Database;

// Creates each reference table that the database lacks and fills it from the tables shipped
// inside the program (data/reference), all in one unit of work. Existing tables are left as
// they are: the reference tables are never dropped.
void EnsureReferenceTables(Database& database);

} // namespace quorra
