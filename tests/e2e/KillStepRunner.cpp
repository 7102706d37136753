// The steps the kill tests stop at that have no command of quorra-cli: the install of a new
// calculator and its confirmation (as pontis and the new calculator run them), and a backup (as
// the backup window runs it).
//   kill_step_runner install FOLDER
//   kill_step_runner confirm FOLDER
//   kill_step_runner backup ORIGIN DESTINATION
// Exit status 0 when the step succeeded.
#include "base/UserPrompts.h"
#include "core/archive/BackupCommands.h"
#include "core/archive/CaseArchive.h"
#include "core/update/ProgramInstall.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QStringList>

namespace {

class Silent : public quorra::UserPrompts, public quorra::ArchiveProgress {
public:
    void showInfo(const QString&) override {}
    void showMessage(const QString&) override {}
    bool confirm(const QString&) override { return false; }
    void showError(const QString&) override {}
    void totalFiles(int) override {}
    void totalSize(qint64) override {}
    void newItem(const QString&, qint64) override {}
    void bytesProcessed(qint64) override {}
    void endOfItems() override {}
    void finished() override {}
};

} // namespace

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    const QString step = arguments.value(1);
    if (step == QLatin1String("install") && arguments.size() == 3)
        return quorra::ProgramInstall(arguments[2] + u'/').install({9, 0, 0, 0}).isEmpty() ? 0 : 1;
    if (step == QLatin1String("confirm") && arguments.size() == 3)
        return quorra::ProgramInstall(arguments[2] + u'/').confirmStart() ? 0 : 1;
    if (step == QLatin1String("backup") && arguments.size() == 4) {
        Silent silent;
        const QDateTime when(QDate(2026, 12, 16), QTime(12, 30));
        return quorra::Backup(arguments[2], arguments[3], when, silent, silent) ? 0 : 1;
    }
    return 2;
}
