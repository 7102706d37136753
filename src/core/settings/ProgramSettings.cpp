#include "core/settings/ProgramSettings.h"

#include "core/settings/BuildOptions.h"

namespace quorra {

namespace {

using ValueType = RegistryValue::ValueType;

const QString kConnection = QStringLiteral("Configuracoes FTP");

RegistrySettings SharedSettings() {
    RegistrySettings values(QStringLiteral("Meridel"), QStringLiteral("Pontis"));
    values.add(
        {kConnection, QStringLiteral("ProxyUsar"), ValueType::vtBoolean, QStringLiteral("FALSE")});
    values.add({kConnection, QStringLiteral("ProxyServidor"), ValueType::vtString, QString()});
    values.add(
        {kConnection, QStringLiteral("ProxyPorta"), ValueType::vtString, QStringLiteral("8080")});
    values.add({kConnection, QStringLiteral("ProxyUsuario"), ValueType::vtString, QString()});
    values.add({kConnection, QStringLiteral("ProxySenha"), ValueType::vtString, QString(),
                RegistryValue::Storage::Protected});
    values.add({kConnection, QStringLiteral("ProxyAutentica"), ValueType::vtBoolean,
                QStringLiteral("FALSE")});
    values.add({kConnection, QStringLiteral("LinkExe"), ValueType::vtString, BuiltInLinkExe()});
    return values;
}

} // namespace

QString BuiltInLinkExe() {
    return QStringLiteral(QUORRA_LINK_EXE);
}

RegistrySettings CalculatorSettings() {
    RegistrySettings values = SharedSettings();
    values.add({kConnection, QStringLiteral("LinkTabelas"), ValueType::vtString,
                QStringLiteral(QUORRA_LINK_TABELAS)});
    values.add(
        {QStringLiteral("Diretorio"), QStringLiteral("Diretorio"), ValueType::vtString, QString()});
    return values;
}

RegistrySettings UpdaterSettings() {
    return SharedSettings();
}

QByteArray BuiltInReleasePublicKey() {
    return QByteArrayLiteral(QUORRA_RELEASE_PUBLIC_KEY);
}

} // namespace quorra
