#pragma once

namespace quorra {

class Database;
class UserPrompts;

// What every item dialog works with: the program's database and the message boxes (real ones
// in the program, recorded ones in the tests).
struct ItemDialogContext {
    Database& database;
    UserPrompts& prompts;
};

} // namespace quorra
