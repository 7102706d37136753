#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace quorra::test {

// What a finished program left behind.
struct ProgramResult {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs a program of the build to its end (at most two minutes).
ProgramResult
RunProgram(const QString& program, const QStringList& arguments,
           const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

inline QString CliPath() {
    return QStringLiteral(QUORRA_CLI);
}
inline QString AppPath() {
    return QStringLiteral(QUORRA_APP);
}

} // namespace quorra::test
