#include "ui/settings/ConnectionSettingsDialog.h"

#include "core/settings/ProgramSettings.h"
#include "ui/widgets/NamedControl.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace quorra {

namespace {

constexpr int kDefaultPort = 8080;

} // namespace

ConnectionSettingsDialog::ConnectionSettingsDialog(RegistrySettings& settings, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
    , chkUsarProxy(Named(new QCheckBox(QStringLiteral("Usar um servidor proxy para a rede local "
                                                      "(estas configurações não")),
                         "chkUsarProxy"))
    , edtProxyServidor(Named(new QLineEdit, "edtProxyServidor"))
    , spnProxyPorta(Named(new QSpinBox, "spnProxyPorta"))
    , chkAutentica(Named(new QCheckBox(QStringLiteral("Usar autenticação para servidor proxy")),
                         "chkAutentica"))
    , edtProxyUsuario(Named(new QLineEdit, "edtProxyUsuario"))
    , edtProxySenha(Named(new QLineEdit, "edtProxySenha"))
    , edtURLExe(Named(new QLineEdit, "edtURLExe"))
    , edtURLTabs(Named(new QLineEdit, "edtURLTabs")) {
    setWindowTitle(QStringLiteral("Configurar"));

    spnProxyPorta->setRange(1, 65535);
    edtProxySenha->setEchoMode(QLineEdit::Password);
    // The password shows as asterisks, whatever the platform's own mask.
    edtProxySenha->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));

    auto* proxy = new QGroupBox(QStringLiteral("Proxy"));
    auto* proxyLayout = new QFormLayout(proxy);
    proxyLayout->addRow(chkUsarProxy);
    auto* secondLine = new QLabel(QStringLiteral("se aplicam a conexões dial-up ou VPN)"));
    secondLine->setIndent(22);
    proxyLayout->addRow(secondLine);
    proxyLayout->addRow(QStringLiteral("Endereço:"), edtProxyServidor);
    proxyLayout->addRow(QStringLiteral("Porta:"), spnProxyPorta);
    proxyLayout->addRow(chkAutentica);
    proxyLayout->addRow(QStringLiteral("Usuário:"), edtProxyUsuario);
    proxyLayout->addRow(QStringLiteral("Senha:"), edtProxySenha);

    auto* locations = new QGroupBox(QStringLiteral("Atualização"));
    auto* locationsLayout = new QFormLayout(locations);
    locationsLayout->addRow(QStringLiteral("Endereço do programa:"), edtURLExe);
    locationsLayout->addRow(QStringLiteral("Endereço das Tabelas:"), edtURLTabs);

    auto* buttons = new QDialogButtonBox;
    QPushButton* okButton = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("btnOk"));
    okButton->setDefault(true);
    QPushButton* btnCancela =
        buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    btnCancela->setObjectName(QStringLiteral("btnCancela"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(proxy);
    layout->addWidget(locations);
    layout->addWidget(buttons);
    setMinimumWidth(480);

    connect(chkUsarProxy, &QCheckBox::toggled, this,
            &ConnectionSettingsDialog::enableDependentFields);
    connect(chkAutentica, &QCheckBox::toggled, this,
            &ConnectionSettingsDialog::enableDependentFields);
    load();
}

void ConnectionSettingsDialog::load() {
    m_settings.loadValues();
    chkUsarProxy->setChecked(m_settings.item(setting::ProxyUsar).asBoolean());
    edtProxyServidor->setText(m_settings.item(setting::ProxyServidor).asString());
    // A port that is not a number shows the default, so that the user can correct it here.
    bool isNumber = false;
    const int port = m_settings.item(setting::ProxyPorta).asInteger(&isNumber);
    spnProxyPorta->setValue(isNumber && port >= 1 && port <= 65535 ? port : kDefaultPort);
    chkAutentica->setChecked(m_settings.item(setting::ProxyAutentica).asBoolean());
    edtProxyUsuario->setText(m_settings.item(setting::ProxyUsuario).asString());
    edtProxySenha->setText(m_settings.item(setting::ProxySenha).asString());
    edtURLExe->setText(m_settings.item(setting::LinkExe).asString());
    edtURLTabs->setText(m_settings.item(setting::LinkTabelas).asString());
    enableDependentFields();
}

void ConnectionSettingsDialog::enableDependentFields() {
    const bool proxy = chkUsarProxy->isChecked();
    const bool credentials = proxy && chkAutentica->isChecked();
    edtProxyServidor->setEnabled(proxy);
    spnProxyPorta->setEnabled(proxy);
    chkAutentica->setEnabled(proxy);
    edtProxyUsuario->setEnabled(credentials);
    edtProxySenha->setEnabled(credentials);
}

void ConnectionSettingsDialog::accept() {
    m_settings.item(setting::ProxyUsar).setBoolean(chkUsarProxy->isChecked());
    m_settings.item(setting::ProxyServidor).setString(edtProxyServidor->text());
    m_settings.item(setting::ProxyPorta).setInteger(spnProxyPorta->value());
    m_settings.item(setting::ProxyAutentica).setBoolean(chkAutentica->isChecked());
    m_settings.item(setting::ProxyUsuario).setString(edtProxyUsuario->text());
    m_settings.item(setting::ProxySenha).setString(edtProxySenha->text());
    m_settings.item(setting::LinkExe).setString(edtURLExe->text());
    m_settings.item(setting::LinkTabelas).setString(edtURLTabs->text());
    try {
        m_settings.saveValues();
    } catch (const Error& error) {
        QMessageBox::critical(this, windowTitle(), error.message());
        return;
    }
    QDialog::accept();
}

} // namespace quorra
