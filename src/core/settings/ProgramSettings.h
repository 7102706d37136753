#pragma once

#include "core/settings/RegistrySettings.h"

// The settings both programs share, under HKEY_CURRENT_USER\SOFTWARE\Meridel\Pontis (the
// platform's settings file "Meridel/Pontis" elsewhere): the proxy and the download locations in
// the sub key "Configuracoes FTP", the case-file folder in "Diretorio".
namespace quorra {

// Positions in the lists. The calculator's list holds all nine; the updater's the first seven.
namespace setting {
enum : int {
    ProxyUsar,
    ProxyServidor,
    ProxyPorta,
    ProxyUsuario,
    ProxySenha,
    ProxyAutentica,
    LinkExe,
    LinkTabelas,
    Diretorio,
};
} // namespace setting

// The calculator's settings ("RegHTTP" of its main window).
RegistrySettings CalculatorSettings();

// The self-updater's settings: the proxy and LinkExe.
RegistrySettings UpdaterSettings();

// The location of the program files when LinkExe is empty.
QString BuiltInLinkExe();
// The publisher's public key for release signatures, as the program was built (empty when it
// was built without one). It is never read from the settings.
QByteArray BuiltInReleasePublicKey();

} // namespace quorra
