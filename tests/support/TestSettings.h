#pragma once

#include <QString>
#include <QVariant>

// The settings of the programs under test. The tests run with XDG_CONFIG_HOME in their build
// folder and inside their own Secret Service (scripts/with-secret-service.sh), so nothing here
// touches the user's own settings or keyring.
namespace quorra::test {

// Empties the settings file and forgets the proxy password in the protected store.
void ClearProgramSettings();
// Empties the settings file only.
void ClearSettingsFile();

// A value as another program (or an earlier installation) left it in the settings file, and
// what the file holds under key ("Configuracoes FTP/ProxySenha"); an invalid QVariant when
// nothing.
void WriteRawSetting(const QString& key, const QVariant& value);
QVariant RawSetting(const QString& key);

// The whole text of the settings file.
QByteArray SettingsFileText();

} // namespace quorra::test
