#include "core/archive/BackupCommands.h"

#include "base/Error.h"
#include "base/UserPrompts.h"
#include "core/archive/CaseArchive.h"
#include "core/settings/CaseFolder.h"
#include "core/store/CaseVersions.h"

#include <QDir>
#include <QFileInfo>
#include <QStorageInfo>

namespace quorra {

namespace {

QString ReplaceQuestion(qsizetype count) {
    const QString files = count == 1
                              ? QStringLiteral("1 arquivo do backup já existe")
                              : QStringLiteral("%1 arquivos do backup já existem").arg(count);
    return files + QStringLiteral(" na pasta de destino.\nSubstituir os arquivos existentes?\n"
                                  "(Não: os arquivos existentes são mantidos e só os demais são "
                                  "restaurados.)");
}

} // namespace

QString BackupArchiveName(const QDateTime& when) {
    return QStringLiteral("Bkp") + when.toString(QStringLiteral("ddMMyyyyhhmm")) +
           QStringLiteral(".Zip");
}

QStringList CaseFilesIn(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
}

std::optional<QString> DestinationProblem(const QString& folder) {
#ifdef Q_OS_WIN
    const QString path = QDir::toNativeSeparators(folder.trimmed());
    const QChar drive = path.isEmpty() ? QChar() : path.at(0).toUpper();
    if (path.size() < 2 || path.at(1) != u':' || drive < u'A' || drive > u'Z')
        return QStringLiteral("Identificador do Drive inválido.");
    const QStorageInfo volume(QString(drive) + QStringLiteral(":\\"));
    if (!volume.isValid() || !volume.isReady())
        return QStringLiteral("Unidade de disco não está pronta.");
#else
    // Without drive letters a folder that is there and takes files is ready: a volume's own
    // state cannot be read in a container or a chroot, and a real failure is found when writing
    // and reported with its cause.
    const QFileInfo info(NormalizedFolder(folder));
    if (!info.isDir() || !info.isWritable())
        return QStringLiteral("Unidade de disco não está pronta.");
#endif
    return std::nullopt;
}

bool Backup(const QString& originFolder, const QString& destinationFolder, const QDateTime& when,
            UserPrompts& prompts, ArchiveProgress& progress, bool includeVersions) {
    if (originFolder.isEmpty())
        return false;
    const QString name = BackupArchiveName(when);
    try {
        const QString destination = NormalizedFolder(destinationFolder);
        if (!QDir().mkpath(destination))
            throw Error(QStringLiteral("A pasta %1 não pôde ser criada.").arg(destination));
        QList<ArchiveSource> files;
        const QDir origin(originFolder);
        for (const QString& file : CaseFilesIn(originFolder)) {
            files.append({origin.filePath(file), file});
            if (!includeVersions)
                continue;
            const QDir versions(CaseVersionFolder(origin.filePath(file)));
            for (const QString& version : versions.entryList(QDir::Files, QDir::Name)) {
                const QString path = versions.filePath(version);
                files.append({path, origin.relativeFilePath(path)});
            }
        }
        WriteArchive(destination + name, files, progress);
    } catch (const Error&) {
        progress.finished();
        prompts.showError(QStringLiteral("Erro ao Criar Backup\nProcesso Abortado!"));
        return false;
    }
    progress.finished();
    prompts.showInfo(QStringLiteral("Backup para ") + name + QStringLiteral(" concluído!"));
    return true;
}

bool Restaurar(const QString& archivePath, const QString& destinationFolder, UserPrompts& prompts,
               ArchiveProgress& progress) {
    if (!QFileInfo(archivePath).isFile()) {
        prompts.showMessage(QStringLiteral("O arquivo a ser descompactado não existe."));
        return false;
    }
    if (const auto problem = DestinationProblem(destinationFolder)) {
        prompts.showMessage(*problem);
        return false;
    }
    if (!QFileInfo(archivePath).fileName().toUpper().contains(QLatin1String("ZIP"))) {
        prompts.showMessage(QDir::toNativeSeparators(archivePath) +
                            QStringLiteral("\nNão é um arquivo .zip valido."));
        return false;
    }

    const QDir destination(NormalizedFolder(destinationFolder));
    try {
        QSet<QString> existing;
        for (const ArchiveEntry& entry : ReadArchiveEntries(archivePath)) {
            // An entry with a folder or a root in its name would be written outside the folder
            // chosen: the archive is refused whole.
            if (!IsArchiveEntryName(entry.name)) {
                prompts.showError(
                    QStringLiteral("O backup contém o arquivo \"%1\", cujo nome inclui uma pasta "
                                   "ou um caminho.\nNenhum arquivo foi restaurado.")
                        .arg(entry.name));
                return false;
            }
            if (QFileInfo::exists(destination.filePath(entry.name)))
                existing.insert(entry.name);
        }
        if (!existing.isEmpty() && prompts.confirm(ReplaceQuestion(existing.size())))
            existing.clear();
        ExtractArchive(archivePath, destination.path(), existing, progress);
    } catch (const Error& error) {
        progress.finished();
        prompts.showError(QStringLiteral("Problemas ao restaurar backup.\n") + error.message());
        return false;
    }
    progress.finished();
    prompts.showInfo(QStringLiteral("Backup restaurado com sucesso!!!"));
    return true;
}

} // namespace quorra
