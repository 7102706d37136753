/*
 * Starts the quorra-cli binary at the build-time path QUORRA_CLI_PATH, waits up to two minutes,
 * and returns its exit code and UTF-8 decoded output.
 */
#include "e2e/CliRunner.h"

#include <QProcess>

namespace quorra::test {

CliRun RunCli(const QStringList& arguments) {
    QProcess process;
    process.start(QStringLiteral(QUORRA_CLI_PATH), arguments);
    CliRun run;
    if (!process.waitForFinished(120'000)) {
        process.kill();
        run.err = QStringLiteral("quorra-cli did not finish");
        return run;
    }
    // A crash leaves exitCode at -1, the same as a timeout, so neither looks like a real status.
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

} // namespace quorra::test
