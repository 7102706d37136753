// The calculator: one copy per user desktop, its program folder, settings and database, and the
// main window.
#include "app/SingleInstance.h"
#include "base/Clock.h"
#include "base/Error.h"
#include "base/ProgramFolder.h"
#include "core/session/ItemDialogs.h"
#include "core/session/ModulesEngine.h"
#include "core/settings/ProgramSettings.h"
#include "core/store/CaseTables.h"
#include "core/store/ProgramDatabase.h"
#include "core/update/ProgramFiles.h"
#include "core/update/ProgramInstall.h"
#include "ui/dialogs/ItemDialogContext.h"
#include "ui/items/ItemDialogWindows.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/MessageBoxPrompts.h"
#include "ui/widgets/QtTranslations.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorra"));
    quorra::LoadPortugueseTranslations();

    // "quorra CASE.QRA.XML" (a case file opened from the desktop) opens that case, in the copy
    // already running when there is one.
    const QStringList arguments = QCoreApplication::arguments();
    const QString caseFile =
        arguments.size() > 1 ? QFileInfo(arguments.at(1)).absoluteFilePath() : QString();
    quorra::SingleInstance instance(quorra::SingleInstance::defaultServerName());
    if (instance.notifyRunning(caseFile))
        return 0;
    // Without its channel the program still runs; only a later start cannot reach it.
    const bool listening = instance.listen();

    quorra::MessageBoxPrompts prompts;
    try {
        const QString programFolder = quorra::ResolveProgramFolder();
        quorra::RegistrySettings settings = quorra::CalculatorSettings();
        settings.loadValues();
        auto database = quorra::OpenProgramDatabase(programFolder);
        quorra::StatusSink silent;
        quorra::CreateCaseTables(*database, silent);

        quorra::SystemClock clock;
        quorra::ModulesEngine engine(*database, clock);
        quorra::ItemDialogContext dialogContext{*database, prompts, engine};
        quorra::DetachedProcessLauncher launcher;
        quorra::MainWindow window(quorra::MainWindowEnvironment{
            *database, engine, prompts, settings,
            [&dialogContext](QWidget* window) -> std::unique_ptr<quorra::ItemDialogFactory> {
                return std::make_unique<quorra::ItemDialogWindows>(dialogContext, window);
            },
            [&](quorra::MainWindow* window) -> std::unique_ptr<quorra::CaseWindows> {
                return std::make_unique<quorra::ProgramCaseWindows>(
                    dialogContext, programFolder, clock.now().date().year(), window);
            },
            clock, launcher, programFolder, QApplication::applicationDirPath() + u'/'});
        QObject::connect(&instance, &quorra::SingleInstance::activationRequested, &window,
                         &quorra::MainWindow::bringToFront);
        QObject::connect(&instance, &quorra::SingleInstance::openRequested, &window,
                         &quorra::MainWindow::openCaseFile);
        if (!caseFile.isEmpty())
            window.openCaseFile(caseFile);
        if (!listening)
            window.showUnreachable(instance.listenError());
        window.show();
        window.activateWindow();
        // Up to here a new calculator that pontis just installed has started: its previous copy
        // is no longer needed to recover.
        quorra::ProgramInstall(QApplication::applicationDirPath() + u'/').confirmStart();
        const int status = QApplication::exec();
        try {
            settings.saveValues(quorra::RegistrySettings::Secrets::Skip);
        } catch (const quorra::Error& error) {
            prompts.showError(error.message());
        }
        return status;
    } catch (const quorra::Error& error) {
        prompts.showError(error.message());
        return 1;
    }
}
