#include "base/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>

namespace quorra {

namespace {

QString WithTrailingSlash(const QString& folder) {
    QString path = QDir::cleanPath(QDir(folder).absolutePath());
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

} // namespace

QString ResolveProgramFolder(const QString& home) {
    if (!home.isEmpty())
        return WithTrailingSlash(home);
    const QString fromEnvironment = qEnvironmentVariable("QUORRA_HOME");
    if (!fromEnvironment.isEmpty())
        return WithTrailingSlash(fromEnvironment);
    return WithTrailingSlash(QCoreApplication::applicationDirPath());
}

QString DataDirectory(const QString& programFolder) {
    return WithTrailingSlash(programFolder + QStringLiteral("TabelasParadox"));
}

} // namespace quorra
