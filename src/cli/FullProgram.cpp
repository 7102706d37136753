/*
 * Runs quorra-cli-full from this program's folder with the same words and returns its exit code.
 * The child shares this process's output, error and input, so its text reaches the console
 * directly.
 */
#include "cli/FullProgram.h"

#include "base/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace quorra::cli {

int RunInFullProgram(const QStringList& words) {
    const QString name = QStringLiteral("quorra-cli-full");
    const QString folder = QCoreApplication::applicationDirPath();
    // Only the application folder is searched, not PATH.
    const QString program = QStandardPaths::findExecutable(name, {folder});
    if (program.isEmpty()) {
        throw Error(QStringLiteral("O programa %1 não foi encontrado na pasta %2: instale o "
                                   "Quorra novamente.")
                        .arg(name, QDir::toNativeSeparators(folder)));
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::ForwardedChannels);
    process.setInputChannelMode(QProcess::ForwardedInputChannel);
    process.start(program, words);
    if (!process.waitForStarted(-1)) {
        throw Error(QStringLiteral("O programa %1 não pôde ser iniciado: %2.")
                        .arg(QDir::toNativeSeparators(program), process.errorString()));
    }
    // Both waits have no time limit. A child that crashes or is killed becomes an Error rather
    // than an exit code.
    process.waitForFinished(-1);
    if (process.exitStatus() != QProcess::NormalExit) {
        throw Error(QStringLiteral("O programa %1 terminou de forma anormal.")
                        .arg(QDir::toNativeSeparators(program)));
    }
    return process.exitCode();
}

} // namespace quorra::cli
