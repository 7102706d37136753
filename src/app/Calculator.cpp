#include "app/Calculator.h"

#include "base/Feedback.h"
#include "base/StartupTrace.h"
#include "core/session/ItemDialogs.h"
#include "core/session/ModulesEngine.h"
#include "core/settings/ProgramSettings.h"
#include "core/store/CaseTables.h"
#include "core/store/ProgramDatabase.h"
#include "ui/dialogs/ItemDialogContext.h"
#include "ui/items/ItemDialogWindows.h"
#include "ui/main/MainWindow.h"

#include <QCoreApplication>

namespace quorra {

Calculator::Calculator(const QString& programFolder, UserPrompts& prompts)
    : m_programFolder(programFolder)
    , m_settings(CalculatorSettings()) {
    // The protected store may be slow to answer, or ask the user to unlock it: the start-up
    // needs no protected value (the proxy's password is read again before each transfer).
    m_settings.loadValues(RegistrySettings::Secrets::Skip);
    StartupTrace::step("settings loaded");
    m_database = OpenProgramDatabase(m_programFolder);
    StartupTrace::step("database opened, reference tables checked");
    StatusSink silent;
    CreateCaseTables(*m_database, silent);
    StartupTrace::step("case tables created");

    m_engine = std::make_unique<ModulesEngine>(*m_database, m_clock);
    m_dialogContext =
        std::make_unique<ItemDialogContext>(ItemDialogContext{*m_database, prompts, *m_engine});
    m_window = std::make_unique<MainWindow>(MainWindowEnvironment{
        *m_database, *m_engine, prompts, m_settings,
        [this](QWidget* window) -> std::unique_ptr<ItemDialogFactory> {
            return std::make_unique<ItemDialogWindows>(*m_dialogContext, window);
        },
        [this](MainWindow* window) -> std::unique_ptr<CaseWindows> {
            StartupTrace::step("item dialogs");
            auto windows = std::make_unique<ProgramCaseWindows>(
                *m_dialogContext, m_programFolder, m_clock.now().date().year(), window);
            StartupTrace::step("search window built");
            return windows;
        },
        m_clock, m_launcher, m_programFolder, QCoreApplication::applicationDirPath() + u'/'});
    StartupTrace::step("main window built");
}

// The window first: it refers to everything else.
Calculator::~Calculator() {
    m_window.reset();
}

} // namespace quorra
