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
