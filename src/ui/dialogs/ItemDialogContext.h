#pragma once

namespace quorra {

class CaseEngine;
class Database;
class UserPrompts;

// What every item dialog works with: the program's database, the message boxes (real ones in
// the program, recorded ones in the tests) and the engine whose generators make the rows of the
// salary, 13th-salary and vacation grids.
struct ItemDialogContext {
    Database& database;
    UserPrompts& prompts;
    CaseEngine& engine;
};

} // namespace quorra
