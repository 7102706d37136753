// pontis: installs the newer calculator that the update check found, in its own folder, and
// starts it again.
#include "maintenance/ProgramSettings.h"
#include "updater/PontisWindow.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pontis"));
    quorra::TRegValues settings = quorra::UpdaterSettings();
    settings.LoadValues();
    quorra::TfrmPontis window(settings, QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    window.show();
    return QApplication::exec();
}
