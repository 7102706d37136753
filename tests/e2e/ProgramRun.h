#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <chrono>

namespace quorra::test {

// What a finished program left behind.
struct ProgramResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program of the build to its end (it is killed after the time limit).
ProgramResult
RunProgram(const QString& program, const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
           std::chrono::milliseconds limit = std::chrono::minutes(2));

inline QString CliPath() {
    return QStringLiteral(QUORRA_CLI);
}
inline QString AppPath() {
    return QStringLiteral(QUORRA_APP);
}

} // namespace quorra::test
