#pragma once

#include "core/database/Database.h"

#include <memory>

namespace quorra {

// The database of a program folder, with the shipped reference tables filled in on first use.
std::unique_ptr<Database> OpenProgramDatabase(const QString& programFolder);

} // namespace quorra
