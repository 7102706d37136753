#pragma once

#include <QDialog>

class QCheckBox;
class QLineEdit;
class QSpinBox;

namespace quorra {

class RegistrySettings;
class SecretStoreError;

// "Configurar": the proxy and the two download locations of the update. It reads the settings
// when it opens and writes them on OK, all of them or none; Cancel leaves them untouched. When
// the protected store cannot keep the password, the user may keep it for this session only.
class ConnectionSettingsDialog : public QDialog {
    Q_OBJECT

public:
    explicit ConnectionSettingsDialog(RegistrySettings& settings, QWidget* parent = nullptr);

    void accept() override;

private:
    void load();
    void enableDependentFields();
    // True when the user keeps the password for this session only.
    bool askToKeepForThisSession(const SecretStoreError& error);

    RegistrySettings& m_settings;
    QCheckBox* m_useProxyBox;
    QLineEdit* m_proxyServerEdit;
    QSpinBox* m_proxyPortBox;
    QCheckBox* m_authenticationBox;
    QLineEdit* m_proxyUserEdit;
    QLineEdit* m_proxyPasswordEdit;
    QLineEdit* m_programUrlEdit;
    QLineEdit* m_tablesUrlEdit;
};

} // namespace quorra
