/*
 * Implements the release actions. keygen writes a new secret key file and prints the public key.
 * sign signs the given files, then writes the manifest, its signature and calcinfo.txt. version
 * prints this build's version number. RunReleaseCommand picks the action by name, and each action
 * takes its options before calling positional, because positional refuses any "--" word still
 * left. Files are read whole and written through QSaveFile, and each written path is printed.
 */
#include "cli/ReleaseCommand.h"

#include "base/Error.h"
#include "cli/Console.h"
#include "core/update/ProgramFiles.h"
#include "core/update/ProgramVersion.h"
#include "core/update/ReleaseManifest.h"
#include "core/update/ReleaseSignature.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quorra::cli {

namespace {

QString SecretKeyPath(CommandLine& arguments) {
    const auto path = arguments.takeValue(QStringLiteral("--secret-key"));
    if (!path)
        throw UsageError{QStringLiteral("Informe o arquivo da chave secreta com --secret-key.")};
    return *path;
}

// Writes the key pair's secret half, readable by its owner only, and prints the public half.
int Keygen(CommandLine& arguments) {
    const QString path = SecretKeyPath(arguments);
    if (!arguments.positional().isEmpty())
        throw UsageError{QStringLiteral("O comando keygen não recebe arquivos.")};
    // The existence check gives a readable message; NewOnly still makes the open fail if the file
    // appears in between.
    if (QFile::exists(path))
        throw Error(
            QStringLiteral("O arquivo \"%1\" já existe; a chave não foi gerada.").arg(path));
    const ReleaseKeyPair keys = GenerateReleaseKeys();
    QFile file(path);
    // Permissions are narrowed right after creation, before the secret is written. The write must
    // return the key's length plus one for the newline.
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly) ||
        !file.setPermissions(QFile::ReadOwner | QFile::WriteOwner) ||
        file.write(keys.secretKey + '\n') != keys.secretKey.size() + 1 || !file.flush()) {
        throw Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                        .arg(path, file.errorString()));
    }
    PrintLine(QString::fromLatin1(keys.publicKey));
    return 0;
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.")
                        .arg(path, file.errorString()));
    }
    return file.readAll();
}

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed write
// leaves any earlier file as it was.
void WriteWhole(const QString& path, const QByteArray& content) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size() ||
        !file.commit()) {
        throw Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                        .arg(path, file.errorString()));
    }
    PrintLine(path);
}

ProgramVersion ReleaseVersion(CommandLine& arguments) {
    const auto text = arguments.takeValue(QStringLiteral("--version"));
    // Without --version the build's own version is used; a text that does not parse is a usage
    // error, not a failure.
    ProgramVersion version = OwnVersion();
    if (text && !ParseVersionText(text->toLatin1(), version))
        throw UsageError{QStringLiteral("--version espera uma versão como 1.0.5.3.")};
    return version;
}

// Writes the detached signature of each file beside it (named after it plus ".sig", which
// earlier programs check), then the release manifest listing every file with its size and
// SHA-256, its signature and "calcinfo.txt" (read by earlier programs) in the output folder.
int Sign(CommandLine& arguments) {
    const QByteArray secretKey = ReadFile(SecretKeyPath(arguments));
    const ProgramVersion version = ReleaseVersion(arguments);
    const auto out = arguments.takeValue(QStringLiteral("--out"));
    const QStringList files = arguments.positional();
    if (files.isEmpty())
        throw UsageError{QStringLiteral("Informe os arquivos a publicar.")};
    ReleaseManifest manifest;
    manifest.version = version;
    for (const QString& path : files) {
        const QString name = QFileInfo(path).fileName();
        // Files are keyed by base name, so two paths with the same name in different folders are
        // refused.
        if (manifest.file(name))
            throw Error(QStringLiteral("O arquivo \"%1\" foi informado duas vezes.").arg(name));
        manifest.files.push_back(DescribeReleaseFile(path, name));
    }
    const QByteArray text = WriteReleaseManifest(manifest);
    ParseReleaseManifest(text); // a name the manifest cannot hold is refused before any write
    // Signatures go beside each input file. The manifest, its signature and calcinfo.txt go to
    // --out or, by default, to the first file's folder: sign a/x.exe b/y.dll without --out writes
    // them into a.
    for (const QString& path : files)
        WriteWhole(SignatureNameOf(path), SignRelease(ReadFile(path), secretKey) + '\n');
    const QDir folder(out.value_or(QFileInfo(files.first()).absolutePath()));
    // The folder is created only when it is missing; mkpath also creates any missing parent
    // folders.
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        throw Error(QStringLiteral("Não foi possível criar a pasta \"%1\".").arg(folder.path()));
    WriteWhole(folder.filePath(ManifestName()), text);
    WriteWhole(folder.filePath(SignatureNameOf(ManifestName())),
               SignRelease(text, secretKey) + '\n');
    WriteWhole(folder.filePath(QStringLiteral("calcinfo.txt")),
               QByteArray::number(VersionNumber(version)) + '\n');
    return 0;
}

// The version number that "calcinfo.txt" announces for this build.
int Version(CommandLine& arguments) {
    if (!arguments.positional().isEmpty())
        throw UsageError{QStringLiteral("O comando version não recebe argumentos.")};
    PrintLine(QString::number(OwnVersionNumber()));
    return 0;
}

} // namespace

int RunReleaseCommand(const QString& action, CommandLine& arguments) {
    if (action == QLatin1String("keygen"))
        return Keygen(arguments);
    if (action == QLatin1String("sign"))
        return Sign(arguments);
    if (action == QLatin1String("version"))
        return Version(arguments);
    throw UsageError{QStringLiteral("Comando desconhecido: release %1.").arg(action)};
}

} // namespace quorra::cli
