/*
 * Gives the tests direct access to the program's native user-scope settings file and to the proxy
 * password in the protected store, so a test can seed, read back or wipe what the program keeps
 * there. Every function opens its own QSettings over the same organization and application names,
 * and the two that write call sync() before returning, so the change is on disk before the code
 * under test reads it.
 */
#include "support/TestSettings.h"

#include "core/settings/SecretStore.h"

#include <QFile>
#include <QSettings>
#include <memory>

namespace quorra::test {

namespace {

std::unique_ptr<QSettings> ProgramSettingsFile() {
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                       QStringLiteral("Meridel"), QStringLiteral("Pontis"));
}

} // namespace

void ClearSettingsFile() {
    const auto settings = ProgramSettingsFile();
    settings->clear();
    settings->sync();
}

void ClearProgramSettings() {
    ClearSettingsFile();
    SecretStore(QStringLiteral("Meridel Pontis"))
        .remove(QStringLiteral("Configuracoes FTP/ProxySenha"));
}

void WriteRawSetting(const QString& key, const QVariant& value) {
    const auto settings = ProgramSettingsFile();
    settings->setValue(key, value);
    settings->sync();
}

QVariant RawSetting(const QString& key) {
    const auto settings = ProgramSettingsFile();
    return settings->value(key);
}

QByteArray SettingsFileText() {
    const auto settings = ProgramSettingsFile();
    QFile file(settings->fileName());
    // A missing or unreadable settings file yields an empty array, not a failure, so a test can
    // compare against an empty result after clearing.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace quorra::test
