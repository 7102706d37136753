/*
 * Builds the running calculator's version from the build's four version macros, and turns a
 * version into the single integer the download server publishes and into the label shown to the
 * user.
 */
#include "core/update/ProgramVersion.h"

namespace quorra {

ProgramVersion OwnVersion() {
    return {QUORRA_VERSION_MAJOR, QUORRA_VERSION_MINOR, QUORRA_VERSION_RELEASE,
            QUORRA_VERSION_BUILD};
}

qint64 VersionNumber(const ProgramVersion& version) {
    const QString digits = QString::number(version.major) + QString::number(version.minor) +
                           QString::number(version.release) + QString::number(version.build);
    bool ok = false;
    const qint64 number = digits.toLongLong(&ok);
    return ok ? number : 0;
}

qint64 OwnVersionNumber() {
    return VersionNumber(OwnVersion());
}

QString VersionLabelText(const ProgramVersion& version) {
    return QStringLiteral("Versão: %1.%2.%3.%4")
        .arg(version.major)
        .arg(version.minor)
        .arg(version.release)
        .arg(version.build);
}

qint64 PublishedVersionNumber(const QByteArray& calcinfo) {
    const qsizetype end = calcinfo.indexOf('\n');
    // trimmed drops blanks and a "\r", so a first line "1053\r" still gives 1053.
    const QByteArray firstLine = (end < 0 ? calcinfo : calcinfo.left(end)).trimmed();
    bool ok = false;
    const qint64 number = firstLine.toLongLong(&ok);
    return ok ? number : 0;
}

} // namespace quorra
