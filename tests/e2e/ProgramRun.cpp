/*
 * Starts one child process with the given environment and waits up to the time limit. It returns
 * the exit code, standard output and standard error, decoded as UTF-8.
 */
#include "ProgramRun.h"

#include <QProcess>

namespace quorra::test {

ProgramResult RunProgram(const QString& program, const QStringList& arguments,
                         const QProcessEnvironment& environment, std::chrono::milliseconds limit) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    ProgramResult result;
    // On timeout the child is killed and reaped. exitCode keeps its default -1 and err holds the
    // timeout message.
    if (!process.waitForFinished(static_cast<int>(limit.count()))) {
        process.kill();
        process.waitForFinished();
        result.err = QStringLiteral("did not finish");
        return result;
    }
    // A crash gives -1 instead of Qt's exit code.
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = QString::fromUtf8(process.readAllStandardOutput());
    result.err = QString::fromUtf8(process.readAllStandardError());
    return result;
}

} // namespace quorra::test
