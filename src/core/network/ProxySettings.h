#pragma once

#include <QNetworkProxy>

namespace quorra {

class HttpClient;
class RegistrySettings;

// The proxy the settings name: host ProxyServidor, port ProxyPorta (80 when it is not a port
// number), the credentials when ProxyAutentica is ticked; no proxy when ProxyUsar is not.
QNetworkProxy ProxyOfSettings(const RegistrySettings& settings);

// "applyProxySettings": reloads the settings and points the client at their proxy.
void applyProxySettings(RegistrySettings& settings, HttpClient& client);

} // namespace quorra
