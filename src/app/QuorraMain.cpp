// The calculator: one copy per user desktop, its program folder, settings and database, and the
// main window.
#include "app/Calculator.h"
#include "app/FirstPaintWatch.h"
#include "app/SingleInstance.h"
#include "base/Error.h"
#include "base/ProgramFolder.h"
#include "base/StartupTrace.h"
#include "core/update/ProgramInstall.h"
#include "ui/main/MainWindow.h"
#include "ui/widgets/MessageBoxPrompts.h"
#include "ui/widgets/QtTranslations.h"

#include <QApplication>
#include <QFileInfo>
#include <optional>

int main(int argc, char* argv[]) {
    quorra::StartupTrace::step("main");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorra"));
    quorra::StartupTrace::step("application created");
    quorra::LoadPortugueseTranslations();
    quorra::StartupTrace::step("translations loaded");
    // QUORRA_STARTUP_TRACE=exit ends the program once the search window has been painted.
    std::optional<quorra::FirstPaintWatch> paintWatch;
    if (quorra::StartupTrace::enabled()) {
        paintWatch.emplace([](QWidget*) {
            if (quorra::StartupTrace::mode() == "exit")
                QCoreApplication::exit(0);
        });
        application.installEventFilter(&*paintWatch);
    }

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
    quorra::StartupTrace::step("single-instance channel");

    quorra::MessageBoxPrompts prompts;
    try {
        quorra::Calculator calculator(quorra::ResolveProgramFolder(), prompts);
        quorra::MainWindow& window = calculator.window();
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
        quorra::StartupTrace::step("main window shown");
        // Up to here a new calculator that pontis just installed has started: its previous copy
        // is no longer needed to recover.
        quorra::ProgramInstall(QApplication::applicationDirPath() + u'/').confirmStart();
        const int status = QApplication::exec();
        try {
            calculator.settings().saveValues(quorra::RegistrySettings::Secrets::Skip);
        } catch (const quorra::Error& error) {
            prompts.showError(error.message());
        }
        return status;
    } catch (const quorra::Error& error) {
        prompts.showError(error.message());
        return 1;
    }
}
