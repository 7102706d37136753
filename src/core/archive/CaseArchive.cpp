#include "core/archive/CaseArchive.h"

#include "base/Error.h"
#include "base/FileErrorText.h"
#include "core/store/CaseFileReader.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <algorithm>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace quorra {

namespace {

constexpr int kCompressionLevel = 5;
constexpr qint64 kChunk = 64 * 1024;

[[noreturn]] void Fail(const QString& path, const QString& what) {
    throw Error(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), what));
}

// Bytes as megabytes with one decimal, as a user reads them ("0,3").
QString MegabytesText(qint64 bytes) {
    return QString::number(static_cast<double>(bytes) / (1024.0 * 1024.0), 'f', 1)
        .replace(u'.', u',');
}

// Copies from one device to the other in chunks, telling each chunk to report. False when a
// read or a write fails or the source ends early.
template <typename Report> bool Copy(QIODevice& from, QIODevice& to, qint64 size, Report report) {
    QByteArray chunk;
    qint64 copied = 0;
    while (copied < size) {
        chunk = from.read(std::min(kChunk, size - copied));
        if (chunk.isEmpty() || to.write(chunk) != chunk.size())
            return false;
        copied += chunk.size();
        report(chunk.size());
    }
    return true;
}

// Opens an archive for reading: a file that is not a zip archive fails here.
void OpenForReading(QuaZip& zip, const QString& archivePath) {
    zip.setZipName(archivePath);
    if (!zip.open(QuaZip::mdUnzip))
        Fail(archivePath, QStringLiteral("não é um arquivo zip que possa ser lido."));
}

// The current entry of an archive opened for reading.
QuaZipFileInfo64 CurrentEntry(QuaZip& zip, const QString& archivePath) {
    QuaZipFileInfo64 info;
    if (!zip.getCurrentFileInfo(&info))
        Fail(archivePath, QStringLiteral("índice do arquivo danificado."));
    return info;
}

// Copies the entries of an old archive that the new one does not replace, as they are.
void KeepEntries(QuaZip& target, const QString& oldArchive, const QSet<QString>& replaced) {
    QuaZip old;
    OpenForReading(old, oldArchive);
    for (bool more = old.goToFirstFile(); more; more = old.goToNextFile()) {
        const QuaZipFileInfo64 info = CurrentEntry(old, oldArchive);
        if (replaced.contains(info.name))
            continue;
        QuaZipFile in(&old);
        QuaZipFile out(&target);
        QuaZipNewInfo newInfo(info.name);
        newInfo.dateTime = info.dateTime;
        if (!in.open(QIODevice::ReadOnly) ||
            !out.open(QIODevice::WriteOnly, newInfo, nullptr, 0, Z_DEFLATED, kCompressionLevel) ||
            !Copy(in, out, static_cast<qint64>(info.uncompressedSize), [](qint64) {}))
            Fail(oldArchive, QStringLiteral("a entrada %1 não pôde ser copiada.").arg(info.name));
        in.close();
        out.close();
        if (in.getZipError() != UNZ_OK || out.getZipError() != ZIP_OK)
            Fail(oldArchive, QStringLiteral("a entrada %1 está danificada.").arg(info.name));
    }
    if (old.getZipError() != UNZ_OK)
        Fail(oldArchive, QStringLiteral("índice do arquivo danificado."));
}

void AddFile(QuaZip& target, const QString& archivePath, const ArchiveSource& source,
             ArchiveProgress& progress) {
    const QFileInfo file(source.path);
    const QString& name = source.entryName;
    progress.newItem(name, file.size());
    QFile in(source.path);
    QuaZipFile out(&target);
    if (!in.open(QIODevice::ReadOnly) ||
        !out.open(QIODevice::WriteOnly, QuaZipNewInfo(name, source.path), nullptr, 0, Z_DEFLATED,
                  kCompressionLevel) ||
        !Copy(in, out, file.size(), [&](qint64 bytes) { progress.bytesProcessed(bytes); }))
        Fail(archivePath, QStringLiteral("%1 não pôde ser gravado.").arg(name));
    out.close();
    if (out.getZipError() != ZIP_OK)
        Fail(archivePath, QStringLiteral("%1 não pôde ser gravado.").arg(name));
}

const QString kHistoryFolder = QStringLiteral(".versoes");

} // namespace

bool IsPlainFileName(const QString& name) {
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    for (const QChar c : name) {
        if (c == u'/' || c == u'\\' || c == u':')
            return false;
    }
    return true;
}

bool IsArchiveEntryName(const QString& name) {
    if (IsPlainFileName(name))
        return true;
    const QStringList parts = name.split(u'/');
    return parts.size() == 3 && parts[0] == kHistoryFolder && IsPlainFileName(parts[1]) &&
           IsPlainFileName(parts[2]);
}

void WriteArchive(const QString& archivePath, const QStringList& files, ArchiveProgress& progress) {
    QList<ArchiveSource> sources;
    for (const QString& path : files)
        sources.append({path, QFileInfo(path).fileName()});
    WriteArchive(archivePath, sources, progress);
}

void WriteArchive(const QString& archivePath, const QList<ArchiveSource>& files,
                  ArchiveProgress& progress) {
    QSet<QString> names;
    qint64 totalBytes = 0;
    for (const ArchiveSource& source : files) {
        names.insert(source.entryName);
        totalBytes += QFileInfo(source.path).size();
    }

    QSaveFile output(archivePath);
    if (!output.open(QIODevice::WriteOnly))
        Fail(archivePath, FileErrorText(output));
    QuaZip target(&output);
    target.setUtf8Enabled(true);
    target.setAutoClose(false);
    if (!target.open(QuaZip::mdCreate))
        Fail(archivePath, QStringLiteral("o arquivo não pôde ser criado."));
    if (QFileInfo::exists(archivePath))
        KeepEntries(target, archivePath, names);

    progress.totalFiles(static_cast<int>(files.size()));
    progress.totalSize(totalBytes);
    for (const ArchiveSource& source : files)
        AddFile(target, archivePath, source, progress);
    progress.endOfItems();

    target.close();
    if (target.getZipError() != ZIP_OK || !output.commit())
        Fail(archivePath, FileErrorText(output));
}

QList<ArchiveEntry> ReadArchiveEntries(const QString& archivePath) {
    QuaZip zip;
    OpenForReading(zip, archivePath);
    QList<ArchiveEntry> entries;
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QuaZipFileInfo64 info = CurrentEntry(zip, archivePath);
        entries.append({info.name, static_cast<qint64>(info.uncompressedSize)});
    }
    if (zip.getZipError() != UNZ_OK)
        Fail(archivePath, QStringLiteral("índice do arquivo danificado."));
    return entries;
}

void ExtractArchive(const QString& archivePath, const QString& folder, const QSet<QString>& skip,
                    ArchiveProgress& progress) {
    const QList<ArchiveEntry> entries = ReadArchiveEntries(archivePath);
    qint64 totalBytes = 0;
    int count = 0;
    for (const ArchiveEntry& entry : entries) {
        if (!IsArchiveEntryName(entry.name))
            Fail(archivePath, QStringLiteral("a entrada %1 inclui uma pasta.").arg(entry.name));
        if (skip.contains(entry.name))
            continue;
        if (entry.size < 0 || entry.size > kMaxCaseFileBytes)
            Fail(archivePath,
                 QStringLiteral("a entrada %1 diz ter %2 MB, mais do que um arquivo "
                                "de processo pode ter (%3 MB); nada foi restaurado.")
                     .arg(entry.name, MegabytesText(entry.size), MegabytesText(kMaxCaseFileBytes)));
        // A copy written over a link, or into a history folder that is one, would land wherever
        // the link points.
        QStringList written{entry.name};
        if (!IsPlainFileName(entry.name)) {
            const QStringList parts = entry.name.split(u'/');
            written = {parts[0], parts[0] + u'/' + parts[1], entry.name};
        }
        for (const QString& name : written) {
            if (QFileInfo(QDir(folder).filePath(name)).isSymLink())
                Fail(QDir(folder).filePath(name),
                     QStringLiteral("é um link para outro lugar; o backup não é restaurado "
                                    "através dele e nada foi restaurado."));
        }
        totalBytes += entry.size;
        ++count;
    }
    if (!QDir().mkpath(folder))
        Fail(folder, QStringLiteral("a pasta não pôde ser criada."));
    const QStorageInfo volume(folder);
    if (volume.isValid() && volume.isReady() && totalBytes > volume.bytesAvailable())
        Fail(folder, QStringLiteral("o disco está cheio: o backup precisa de %1 MB e há %2 MB "
                                    "livres; nada foi restaurado.")
                         .arg(MegabytesText(totalBytes), MegabytesText(volume.bytesAvailable())));

    QuaZip zip;
    OpenForReading(zip, archivePath);
    progress.totalFiles(count);
    progress.totalSize(totalBytes);
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QuaZipFileInfo64 info = CurrentEntry(zip, archivePath);
        if (skip.contains(info.name))
            continue;
        progress.newItem(info.name, static_cast<qint64>(info.uncompressedSize));
        const QString target = QDir(folder).filePath(info.name);
        if (!QDir().mkpath(QFileInfo(target).path()))
            Fail(QFileInfo(target).path(), QStringLiteral("a pasta não pôde ser criada."));
        QuaZipFile in(&zip);
        QSaveFile out(target);
        if (!out.open(QIODevice::WriteOnly))
            Fail(target, FileErrorText(out));
        if (!in.open(QIODevice::ReadOnly))
            Fail(archivePath, QStringLiteral("a entrada %1 está danificada.").arg(info.name));
        if (!Copy(in, out, static_cast<qint64>(info.uncompressedSize),
                  [&](qint64 bytes) { progress.bytesProcessed(bytes); }))
            Fail(out.error() != QFileDevice::NoError ? target : archivePath,
                 out.error() != QFileDevice::NoError
                     ? FileErrorText(out)
                     : QStringLiteral("a entrada %1 está danificada.").arg(info.name));
        // Closing the entry checks its CRC: a damaged entry never replaces a file.
        in.close();
        if (in.getZipError() != UNZ_OK)
            Fail(archivePath, QStringLiteral("a entrada %1 está danificada.").arg(info.name));
        if (!out.commit())
            Fail(target, FileErrorText(out));
        QFile written(target);
        if (written.open(QIODevice::Append))
            written.setFileTime(info.dateTime, QFileDevice::FileModificationTime);
    }
    if (zip.getZipError() != UNZ_OK)
        Fail(archivePath, QStringLiteral("índice do arquivo danificado."));
    progress.endOfItems();
}

} // namespace quorra
