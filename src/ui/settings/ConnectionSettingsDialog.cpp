#include "ui/settings/ConnectionSettingsDialog.h"

#include "core/settings/ProgramSettings.h"
#include "core/settings/SecretStore.h"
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
#include <iterator>
#include <vector>

namespace quorra {

namespace {

constexpr int kDefaultPort = 8080;

} // namespace

ConnectionSettingsDialog::ConnectionSettingsDialog(RegistrySettings& settings, QWidget* parent)
    : QDialog(parent)
    , m_settings(settings)
    , m_useProxyBox(Named(new QCheckBox(QStringLiteral("Usar um servidor proxy para a rede local "
                                                       "(estas configurações não")),
                          "chkUsarProxy"))
    , m_proxyServerEdit(Named(new QLineEdit, "edtProxyServidor"))
    , m_proxyPortBox(Named(new QSpinBox, "spnProxyPorta"))
    , m_authenticationBox(Named(
          new QCheckBox(QStringLiteral("Usar autenticação para servidor proxy")), "chkAutentica"))
    , m_proxyUserEdit(Named(new QLineEdit, "edtProxyUsuario"))
    , m_proxyPasswordEdit(Named(new QLineEdit, "edtProxySenha"))
    , m_programUrlEdit(Named(new QLineEdit, "edtURLExe"))
    , m_tablesUrlEdit(Named(new QLineEdit, "edtURLTabs")) {
    setWindowTitle(QStringLiteral("Configurar"));

    m_proxyPortBox->setRange(1, 65535);
    m_proxyPasswordEdit->setEchoMode(QLineEdit::Password);
    // The password shows as asterisks, whatever the platform's own mask.
    m_proxyPasswordEdit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));

    auto* proxy = new QGroupBox(QStringLiteral("Proxy"));
    auto* proxyLayout = new QFormLayout(proxy);
    proxyLayout->addRow(m_useProxyBox);
    auto* secondLine = new QLabel(QStringLiteral("se aplicam a conexões dial-up ou VPN)"));
    secondLine->setIndent(22);
    proxyLayout->addRow(secondLine);
    proxyLayout->addRow(QStringLiteral("Endereço:"), m_proxyServerEdit);
    proxyLayout->addRow(QStringLiteral("Porta:"), m_proxyPortBox);
    proxyLayout->addRow(m_authenticationBox);
    proxyLayout->addRow(QStringLiteral("Usuário:"), m_proxyUserEdit);
    proxyLayout->addRow(QStringLiteral("Senha:"), m_proxyPasswordEdit);

    auto* locations = new QGroupBox(QStringLiteral("Atualização"));
    auto* locationsLayout = new QFormLayout(locations);
    locationsLayout->addRow(QStringLiteral("Endereço do programa:"), m_programUrlEdit);
    locationsLayout->addRow(QStringLiteral("Endereço das Tabelas:"), m_tablesUrlEdit);

    auto* buttons = new QDialogButtonBox;
    QPushButton* okButton = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    okButton->setObjectName(QStringLiteral("btnOk"));
    okButton->setDefault(true);
    QPushButton* cancelButton =
        buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole);
    cancelButton->setObjectName(QStringLiteral("btnCancela"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(proxy);
    layout->addWidget(locations);
    layout->addWidget(buttons);
    setMinimumWidth(480);

    connect(m_useProxyBox, &QCheckBox::toggled, this,
            &ConnectionSettingsDialog::enableDependentFields);
    connect(m_authenticationBox, &QCheckBox::toggled, this,
            &ConnectionSettingsDialog::enableDependentFields);
    load();
}

void ConnectionSettingsDialog::load() {
    m_settings.loadValues();
    m_useProxyBox->setChecked(m_settings.item(setting::ProxyUsar).asBoolean());
    m_proxyServerEdit->setText(m_settings.item(setting::ProxyServidor).asString());
    // A port that is not a number shows the default, so that the user can correct it here.
    bool isNumber = false;
    const int port = m_settings.item(setting::ProxyPorta).asInteger(&isNumber);
    m_proxyPortBox->setValue(isNumber && port >= 1 && port <= 65535 ? port : kDefaultPort);
    m_authenticationBox->setChecked(m_settings.item(setting::ProxyAutentica).asBoolean());
    m_proxyUserEdit->setText(m_settings.item(setting::ProxyUsuario).asString());
    m_proxyPasswordEdit->setText(m_settings.item(setting::ProxySenha).asString());
    m_programUrlEdit->setText(m_settings.item(setting::LinkExe).asString());
    m_tablesUrlEdit->setText(m_settings.item(setting::LinkTabelas).asString());
    enableDependentFields();
}

void ConnectionSettingsDialog::enableDependentFields() {
    const bool proxy = m_useProxyBox->isChecked();
    const bool credentials = proxy && m_authenticationBox->isChecked();
    m_proxyServerEdit->setEnabled(proxy);
    m_proxyPortBox->setEnabled(proxy);
    m_authenticationBox->setEnabled(proxy);
    m_proxyUserEdit->setEnabled(credentials);
    m_proxyPasswordEdit->setEnabled(credentials);
}

void ConnectionSettingsDialog::accept() {
    // The values as they were, for a save that fails: nothing of the dialog is kept then, not
    // even in memory, where the exit's save would write it.
    const int edited[] = {setting::ProxyUsar,      setting::ProxyServidor, setting::ProxyPorta,
                          setting::ProxyAutentica, setting::ProxyUsuario,  setting::ProxySenha,
                          setting::LinkExe,        setting::LinkTabelas};
    std::vector<QVariant> before;
    for (int index : edited)
        before.push_back(m_settings.item(index).value());
    const auto restore = [&] {
        for (size_t position = 0; position < std::size(edited); ++position)
            m_settings.setValue(m_settings.item(edited[position]).valueName(), before[position]);
    };

    m_settings.item(setting::ProxyUsar).setBoolean(m_useProxyBox->isChecked());
    m_settings.item(setting::ProxyServidor).setString(m_proxyServerEdit->text());
    m_settings.item(setting::ProxyPorta).setInteger(m_proxyPortBox->value());
    m_settings.item(setting::ProxyAutentica).setBoolean(m_authenticationBox->isChecked());
    m_settings.item(setting::ProxyUsuario).setString(m_proxyUserEdit->text());
    m_settings.item(setting::ProxySenha).setString(m_proxyPasswordEdit->text());
    m_settings.item(setting::LinkExe).setString(m_programUrlEdit->text());
    m_settings.item(setting::LinkTabelas).setString(m_tablesUrlEdit->text());
    try {
        m_settings.keepSecretsForThisSession(false);
        m_settings.saveValues();
    } catch (const SecretStoreError& error) {
        if (!askToKeepForThisSession(error)) {
            restore();
            return;
        }
        m_settings.keepSecretsForThisSession(true);
        try {
            m_settings.saveValues(RegistrySettings::Secrets::Skip);
        } catch (const Error& fileError) {
            restore();
            QMessageBox::critical(this, windowTitle(), fileError.message());
            return;
        }
    } catch (const Error& error) {
        restore();
        QMessageBox::critical(this, windowTitle(), error.message());
        return;
    }
    QDialog::accept();
}

bool ConnectionSettingsDialog::askToKeepForThisSession(const SecretStoreError& error) {
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    QStringLiteral("A senha do proxy não pôde ser guardada: %1\n\n"
                                   "Ela pode ser usada só nesta sessão do programa (não fica "
                                   "gravada e será pedida de novo na próxima vez), ou as "
                                   "configurações podem ser revistas sem gravar nada.")
                        .arg(error.message()),
                    QMessageBox::NoButton, this);
    box.setObjectName(QStringLiteral("msgCofreIndisponivel"));
    if (!error.detail().isEmpty())
        box.setDetailedText(error.detail());
    QPushButton* session =
        box.addButton(QStringLiteral("Usar só nesta sessão"), QMessageBox::AcceptRole);
    QPushButton* back = box.addButton(QStringLiteral("Voltar"), QMessageBox::RejectRole);
    box.setDefaultButton(back);
    box.exec();
    return box.clickedButton() == session;
}

} // namespace quorra
