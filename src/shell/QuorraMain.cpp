// The calculator: one copy per user desktop, its program folder, settings and database, and the
// main window.
#include "entry/ItemDialogContext.h"
#include "entry/ItemDialogWindows.h"
#include "entry/MessageBoxPrompts.h"
#include "maintenance/ProgramSettings.h"
#include "shell/Clock.h"
#include "shell/Error.h"
#include "shell/ItemDialogs.h"
#include "shell/ModulesEngine.h"
#include "shell/Principal.h"
#include "shell/ProgramDatabase.h"
#include "shell/ProgramFolder.h"
#include "shell/SingleInstance.h"
#include "store/CaseTables.h"
#include "updater/ProgramFiles.h"

#include <QApplication>

// Startup runs in order: the single-instance check, then the program folder, settings, database
// and case tables, then the main window. Any Error before the event loop ends is shown and the
// program exits with 1.
int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorra"));

    // When notifyRunning() returns true, this copy exits with 0 before opening anything. Otherwise
    // it listens, and later activation requests raise the window through the connection below.
    quorra::SingleInstance instance(quorra::SingleInstance::DefaultServerName());
    if (instance.notifyRunning())
        return 0;
    instance.listen();

    quorra::MessageBoxPrompts prompts;
    try {
        const QString programFolder = quorra::ResolveProgramFolder();
        quorra::TRegValues settings = quorra::CalculatorSettings();
        settings.LoadValues();
        auto database = quorra::OpenProgramDatabase(programFolder);
        quorra::StatusSink silent;
        // Case tables are created with their status going to a plain StatusSink.
        quorra::CreateCaseTables(*database, silent);

        quorra::ModulesEngine engine(*database, prompts);
        // The factories below capture dialogContext, clock, programFolder and the database by
        // reference. These are declared before window, so they are destroyed after it.
        quorra::ItemDialogContext dialogContext{*database, prompts, engine};
        quorra::SystemClock clock;
        quorra::DetachedProcessLauncher launcher;
        quorra::TfrmPrincipal window(quorra::PrincipalEnvironment{
            *database, engine, prompts, settings,
            [&dialogContext](QWidget* window) -> std::unique_ptr<quorra::ItemDialogFactory> {
                return std::make_unique<quorra::ItemDialogWindows>(dialogContext, window);
            },
            [&](quorra::TfrmPrincipal* window) -> std::unique_ptr<quorra::CaseWindows> {
                // The year comes from the clock each time a set of case windows is made.
                return std::make_unique<quorra::ProgramCaseWindows>(
                    dialogContext, programFolder, clock.now().date().year(), window);
            },
            clock, launcher, programFolder, QApplication::applicationDirPath() + u'/'});
        QObject::connect(&instance, &quorra::SingleInstance::activationRequested, &window,
                         &quorra::TfrmPrincipal::bringToFront);
        window.show();
        window.activateWindow();
        const int status = QApplication::exec();
        // Settings are saved only after the event loop returns. A save failure is shown, and the
        // loop's status is still returned.
        try {
            settings.SaveValues();
        } catch (const quorra::Error& error) {
            prompts.showError(error.message());
        }
        return status;
    } catch (const quorra::Error& error) {
        prompts.showError(error.message());
        return 1;
    }
}
