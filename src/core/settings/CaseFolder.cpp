#include "core/settings/CaseFolder.h"

#include "core/settings/ProgramSettings.h"

#include <QDir>

namespace quorra {

QString LoadCaseFileFolder(RegistrySettings& settings, const QString& programFolder) {
    const QString stored = settings.item(setting::Diretorio).asString();
    if (!stored.isEmpty())
        return NormalizedFolder(stored);
    QString folder = NormalizedFolder(programFolder + QStringLiteral("Calculos"));
    SetDefaultDirectory(settings, folder);
    return folder;
}

void SetDefaultDirectory(RegistrySettings& settings, const QString& folder) {
    settings.item(setting::Diretorio).setString(folder);
    settings.saveValues();
}

QString NormalizedFolder(const QString& typed) {
    const QString trimmed = typed.trimmed();
    if (trimmed.isEmpty())
        return {};
    QString folder = QDir::cleanPath(QDir(QDir::fromNativeSeparators(trimmed)).absolutePath());
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

} // namespace quorra
