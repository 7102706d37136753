#include "core/update/ProgramFiles.h"

#include <QFile>
#include <QProcess>

namespace quorra {

QString ExecutableSuffix() {
#ifdef Q_OS_WIN
    return QStringLiteral(".exe");
#else
    return {};
#endif
}

QString CalculatorExecutableName() {
    return QStringLiteral("quorra") + ExecutableSuffix();
}

QString UpdaterExecutableName() {
    return QStringLiteral("pontis") + ExecutableSuffix();
}

QString SignatureNameOf(const QString& executableName) {
    return executableName + QStringLiteral(".sig");
}

bool MakeExecutable(const QString& path) {
    QFile::Permissions permissions = QFile::permissions(path);
    if (permissions & QFile::ReadOwner)
        permissions |= QFile::ExeOwner | QFile::ExeUser;
    if (permissions & QFile::ReadGroup)
        permissions |= QFile::ExeGroup;
    if (permissions & QFile::ReadOther)
        permissions |= QFile::ExeOther;
    return QFile::setPermissions(path, permissions);
}

bool DetachedProcessLauncher::startDetached(const QString& program,
                                            const QString& workingDirectory) {
    return QProcess::startDetached(program, {}, workingDirectory);
}

} // namespace quorra
