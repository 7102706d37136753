/*
 * Opens the program database in the program folder's data directory and runs EnsureReferenceTables
 * on it before returning it to the caller.
 */
#include "shell/ProgramDatabase.h"

#include "shell/ProgramFolder.h"
#include "tables/ShippedTables.h"

namespace quorra {

std::unique_ptr<Database> OpenProgramDatabase(const QString& programFolder) {
    auto database = std::make_unique<Database>(DataDirectory(programFolder));
    EnsureReferenceTables(*database);
    return database;
}

} // namespace quorra
