#pragma once

#include <QString>
#include <QStringList>

namespace quorra::test {

// One run of the real quorra-cli.
struct CliRun {
    int exitCode = -1;
    QString out;
    QString err;
};

CliRun RunCli(const QStringList& arguments);

} // namespace quorra::test
