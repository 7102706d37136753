#pragma once

#include <QString>

namespace quorra {

// The program folder: home when given, else the environment variable QUORRA_HOME, else the
// folder of the running executable. The result ends with "/".
QString ResolveProgramFolder(const QString& home = {});

// "TabelasParadox/" in the program folder: the database and the downloaded table files.
QString DataDirectory(const QString& programFolder);

} // namespace quorra
