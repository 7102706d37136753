#include "core/network/ProxySettings.h"

#include "core/network/HttpClient.h"
#include "core/settings/ProgramSettings.h"

namespace quorra {

namespace {

constexpr quint16 kDefaultProxyPort = 80;

quint16 PortOf(const RegistryValue& value) {
    bool ok = false;
    const int port = value.asInteger(&ok);
    return ok && port > 0 && port <= 65535 ? static_cast<quint16>(port) : kDefaultProxyPort;
}

} // namespace

QNetworkProxy ProxyOfSettings(const RegistrySettings& settings) {
    if (!settings.item(setting::ProxyUsar).asBoolean())
        return QNetworkProxy(QNetworkProxy::NoProxy);
    QNetworkProxy proxy(QNetworkProxy::HttpProxy, settings.item(setting::ProxyServidor).asString(),
                        PortOf(settings.item(setting::ProxyPorta)));
    if (settings.item(setting::ProxyAutentica).asBoolean()) {
        proxy.setUser(settings.item(setting::ProxyUsuario).asString());
        proxy.setPassword(settings.item(setting::ProxySenha).asString());
    }
    return proxy;
}

void applyProxySettings(RegistrySettings& settings, HttpClient& client) {
    settings.loadValues();
    client.setProxy(ProxyOfSettings(settings));
}

} // namespace quorra
