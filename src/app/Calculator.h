#pragma once

#include "base/Clock.h"
#include "core/settings/RegistrySettings.h"
#include "core/update/ProgramFiles.h"

#include <QString>
#include <memory>

namespace quorra {

class Database;
class MainWindow;
class ModulesEngine;
class UserPrompts;
struct ItemDialogContext;

// What the calculator builds before its first window: the settings, the program's database
// with the shipped reference tables and empty case tables, the engine, and the main window over
// them, with its search window. Every step that guards the data runs here, before the window
// exists: an error (a damaged or locked database, a full disk) is thrown as Error and nothing
// is shown.
class Calculator {
public:
    Calculator(const QString& programFolder, UserPrompts& prompts);
    ~Calculator();
    Calculator(const Calculator&) = delete;
    Calculator& operator=(const Calculator&) = delete;

    MainWindow& window() { return *m_window; }
    RegistrySettings& settings() { return m_settings; }

private:
    QString m_programFolder;
    RegistrySettings m_settings;
    std::unique_ptr<Database> m_database;
    SystemClock m_clock;
    std::unique_ptr<ModulesEngine> m_engine;
    std::unique_ptr<ItemDialogContext> m_dialogContext;
    DetachedProcessLauncher m_launcher;
    std::unique_ptr<MainWindow> m_window;
};

} // namespace quorra
