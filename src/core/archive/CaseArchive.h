#pragma once

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

// Zip archives of case files, readable by any unzip tool. An archive holds the case files under
// their file names alone and, when the backup was asked to carry them, the kept versions of a
// case as ".versoes/<case file name>/<version file name>": no other folder, so that a restore
// writes into the folder chosen (and its history folder) and nowhere else.
namespace quorra {

// The events of an archive being written or extracted, for a progress display.
class ArchiveProgress {
public:
    virtual ~ArchiveProgress() = default;
    virtual void totalFiles(int count) = 0;
    virtual void totalSize(qint64 bytes) = 0;
    virtual void newItem(const QString& name, qint64 size) = 0;
    virtual void bytesProcessed(qint64 bytes) = 0;
    virtual void endOfItems() = 0;
    // The backup or restore is over, with or without success; its result is shown next.
    virtual void finished() = 0;
};

struct ArchiveEntry {
    QString name;
    qint64 size = 0; // uncompressed
};

// Whether an entry's name is a file name alone: not empty, not "." or "..", without a folder
// part, a drive or a root ("/", "\" or ":" anywhere).
bool IsPlainFileName(const QString& name);
// Whether an entry may be restored: a plain file name, or ".versoes/" + a plain file name + "/" +
// a plain file name (a kept version of a case).
bool IsArchiveEntryName(const QString& name);

// A file to archive and the name of its entry.
struct ArchiveSource {
    QString path;
    QString entryName;
};

// Writes the archive with the files given (full paths), each under its file name alone,
// deflated at level 5. The entries of an archive already there under that name whose names are
// not among the files stay in it. The archive is replaced only when complete: on failure
// (Error) the previous one stays as it was.
void WriteArchive(const QString& archivePath, const QStringList& files, ArchiveProgress& progress);
// The same with the entry names given (IsArchiveEntryName).
void WriteArchive(const QString& archivePath, const QList<ArchiveSource>& files,
                  ArchiveProgress& progress);

// The entries of an archive, in their order; Error when it is not a zip archive that can be read.
QList<ArchiveEntry> ReadArchiveEntries(const QString& archivePath);

// Extracts every entry except those named in skip into folder (created when missing), each file
// written whole with the entry's time: a file is replaced only by a complete, checked copy.
// Error, before anything is written, when an entry's name is not one IsArchiveEntryName takes,
// an entry is larger than a case file can be, a file it would replace or a history folder it
// would write into is a link (which would be written through), or the folder's volume has less
// room than the entries take; Error, naming the cause,
// when an entry cannot be read or written (the files written before it stay).
void ExtractArchive(const QString& archivePath, const QString& folder, const QSet<QString>& skip,
                    ArchiveProgress& progress);

} // namespace quorra
