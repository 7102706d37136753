#pragma once

#include "core/database/Database.h"

#include <memory>

namespace quorra {

// The database of a program folder, with the shipped reference tables filled in on first use.
std::unique_ptr<Database> OpenProgramDatabase(const QString& programFolder);

// A database of its own, in memory, holding a copy of the reference tables of the program
// folder (their rows as they are now, with their keys), for work that needs case tables of its
// own: a batch calculation must never rebuild the case tables of a calculator that is open on
// the same program folder. The program's database is only read.
std::unique_ptr<Database> OpenPrivateDatabase(const QString& programFolder);

} // namespace quorra
