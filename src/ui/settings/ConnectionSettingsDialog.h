#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace quorra {

class RegistrySettings;

// "Configurar": the proxy and the two download locations of the update. It reads the settings
// when it opens and writes them on OK; Cancel leaves them untouched.
class ConnectionSettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit ConnectionSettingsDialog(RegistrySettings& settings, QWidget* parent = nullptr);

    void accept() override;

private:
    void load();
    void enableDependentFields();

    RegistrySettings& m_settings;
    QCheckBox* chkUsarProxy;
    QLineEdit* edtProxyServidor;
    QSpinBox* spnProxyPorta;
    QCheckBox* chkAutentica;
    QLineEdit* edtProxyUsuario;
    QLineEdit* edtProxySenha;
    QLineEdit* edtURLExe;
    QLineEdit* edtURLTabs;
};

} // namespace quorra
