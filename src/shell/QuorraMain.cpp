// The calculator. Until its main window arrives it prepares its program folder and database and
// tells how far the reference tables reach.
#include "shell/Error.h"
#include "shell/Feedback.h"
#include "shell/ProgramDatabase.h"
#include "shell/ProgramFolder.h"
#include "store/CaseTables.h"
#include "tables/ReferenceLookup.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Quorra"));
    try {
        const QString folder = quorra::ResolveProgramFolder();
        auto database = quorra::OpenProgramDatabase(folder);
        quorra::StatusSink silent;
        quorra::CreateCaseTables(*database, silent);
        const QString coverage = quorra::TablesCoverageText(quorra::ReferenceLookup(*database));
        std::printf("%s\n", coverage.toUtf8().constData());
        return 0;
    } catch (const quorra::Error& error) {
        std::fprintf(stderr, "%s\n", error.message().toUtf8().constData());
        return 1;
    }
}
