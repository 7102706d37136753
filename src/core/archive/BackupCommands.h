#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// The backup and the restore of the case files as the backup window runs them, with their
// messages; the window adds its controls, cursor and progress display.
namespace quorra {

class ArchiveProgress;
class UserPrompts;

// "Bkp" + ddmmyyyyhhnn + ".Zip": Bkp150320051230.Zip for 15/03/2005 12:30.
QString BackupArchiveName(const QDateTime& when);

// The names of the case files ("*.xml", in any letter case) of a folder, sorted.
QStringList CaseFilesIn(const QString& folder);

// Why a restore cannot write into folder: where paths start with a drive letter, a missing or
// invalid letter or a drive that is not ready; elsewhere a folder that does not exist or cannot be
// written to. Nothing when it can.
std::optional<QString> DestinationProblem(const QString& folder);

// Archives the case files of originFolder into destinationFolder (created when missing) under
// the name for when, and shows the result; with includeVersions also the versions kept of each
// (".versoes/<file>/..."). An archive of the same name (a backup in the same minute) keeps its
// entries that the new files do not replace. Nothing happens for an empty origin folder name.
// True on success.
bool Backup(const QString& originFolder, const QString& destinationFolder, const QDateTime& when,
            UserPrompts& prompts, ArchiveProgress& progress, bool includeVersions = false);

// Extracts an archive into destinationFolder after the checks of the archive's name, the
// destination and every entry's name, and shows the result. Files already in the folder are
// replaced only when the user says so; otherwise they are kept and the others restored. True on
// success.
bool Restaurar(const QString& archivePath, const QString& destinationFolder, UserPrompts& prompts,
               ArchiveProgress& progress);

} // namespace quorra
