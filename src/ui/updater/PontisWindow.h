#pragma once

#include "base/Clock.h"
#include "base/UserPrompts.h"
#include "core/update/ProgramFiles.h"
#include "core/update/SelfUpdate.h"

#include <QElapsedTimer>
#include <QWidget>

class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QSystemTrayIcon;

namespace quorra {

class RegistrySettings;

// The window of pontis, "Atualização de Arquivos": the log of the update, the gauge of the
// download, the buttons "Atualizar", "Abortar", "Configurar" and "Sair", and an icon in the
// notification area where the platform has one. Its first showing runs the update; the program
// ends when the update is done, unless the server could not be reached.
class PontisWindow : public QWidget, public SelfUpdateView, public UserPrompts {
    Q_OBJECT

public:
    PontisWindow(RegistrySettings& settings, const QString& folder, QWidget* parent = nullptr);

    // SelfUpdateView
    void appendLog(const QString& line) override;
    void setGaugeVisible(bool visible) override;
    void setGaugePosition(int percent) override;
    void setTransferring(bool transferring) override;
    void setReceiving(bool receiving) override;
    void bringToFront() override;
    void processPendingEvents() override;

    // UserPrompts
    void showInfo(const QString& message) override;
    void showMessage(const QString& message) override;
    bool confirm(const QString& message) override;
    void showError(const QString& message) override;

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void runUpdate();
    void createTrayIcon();

    RegistrySettings& m_settings;
    SystemClock m_clock;
    DetachedProcessLauncher m_launcher;
    SelfUpdate m_update;

    QPlainTextEdit* m_log;
    QProgressBar* m_gauge;
    QPushButton* m_updateButton;
    QPushButton* m_abortButton;
    QPushButton* m_settingsButton;
    QPushButton* m_quitButton;
    QSystemTrayIcon* m_tray = nullptr;

    int m_frame = 0;
    QElapsedTimer m_sinceLastFrame;
    bool m_updateRequested = false;
};

} // namespace quorra
