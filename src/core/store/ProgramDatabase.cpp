#include "core/store/ProgramDatabase.h"

#include "base/ProgramFolder.h"
#include "core/reference/ShippedTables.h"

namespace quorra {

std::unique_ptr<Database> OpenProgramDatabase(const QString& programFolder) {
    auto database = std::make_unique<Database>(DataDirectory(programFolder));
    EnsureReferenceTables(*database);
    return database;
}

} // namespace quorra
