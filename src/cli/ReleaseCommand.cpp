#include "cli/ReleaseCommand.h"

#include "base/Error.h"
#include "cli/Console.h"
#include "core/update/ProgramFiles.h"
#include "core/update/ProgramVersion.h"
#include "core/update/ReleaseSignature.h"

#include <QFile>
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
    if (QFile::exists(path))
        throw Error(
            QStringLiteral("O arquivo \"%1\" já existe; a chave não foi gerada.").arg(path));
    const ReleaseKeyPair keys = GenerateReleaseKeys();
    QFile file(path);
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

// Writes the detached signature of each executable beside it, named after it plus ".sig".
int Sign(CommandLine& arguments) {
    const QByteArray secretKey = ReadFile(SecretKeyPath(arguments));
    const QStringList executables = arguments.positional();
    if (executables.isEmpty())
        throw UsageError{QStringLiteral("Informe o executável a assinar.")};
    for (const QString& executable : executables) {
        const QString signaturePath = SignatureNameOf(executable);
        const QByteArray signature = SignRelease(ReadFile(executable), secretKey) + '\n';
        QSaveFile file(signaturePath);
        if (!file.open(QIODevice::WriteOnly) || file.write(signature) != signature.size() ||
            !file.commit()) {
            throw Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                            .arg(signaturePath, file.errorString()));
        }
        PrintLine(signaturePath);
    }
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

QString ReleaseUsage() {
    return QStringLiteral("  quorra-cli release keygen --secret-key ARQUIVO\n"
                          "  quorra-cli release sign --secret-key ARQUIVO EXECUTÁVEL...\n"
                          "  quorra-cli release version");
}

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
