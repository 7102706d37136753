// pontis: installs the newer calculator that the update check found, in its own folder, and
// starts it again.
#include "core/settings/ProgramSettings.h"
#include "ui/updater/PontisWindow.h"
#include "ui/widgets/QtTranslations.h"

#include <QApplication>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Pontis"));
    quorra::LoadPortugueseTranslations();
    quorra::RegistrySettings settings = quorra::UpdaterSettings();
    settings.loadValues();
    quorra::PontisWindow window(settings,
                                QCoreApplication::applicationDirPath() + QLatin1Char('/'));
    window.show();
    return QApplication::exec();
}
