#include "ui/updater/PontisWindow.h"

#include "core/settings/ProgramSettings.h"
#include "core/settings/RegistrySettings.h"
#include "ui/updater/PontisIcons.h"

#include <QApplication>
#include <QCloseEvent>
#include <QHBoxLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QVBoxLayout>

namespace quorra {

namespace {

// The notification-area icon moves at most this often, however fast the data arrive.
constexpr qint64 kFrameMilliseconds = 120;

QPushButton* Button(const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setToolTip(caption);
    return button;
}

} // namespace

PontisWindow::PontisWindow(RegistrySettings& settings, const QString& folder, QWidget* parent)
    : QWidget(parent)
    , m_settings(settings)
    , m_update({settings, folder, *this, *this, m_clock, m_launcher, BuiltInReleasePublicKey()})
    , m_log(new QPlainTextEdit(this))
    , m_gauge(new QProgressBar(this))
    , m_updateButton(Button(QStringLiteral("Atualizar"), this))
    , m_abortButton(Button(QStringLiteral("Abortar"), this))
    , m_settingsButton(Button(QStringLiteral("Configurar"), this))
    , m_quitButton(Button(QStringLiteral("Sair"), this)) {
    setWindowTitle(QStringLiteral("Atualização de Arquivos"));
    setWindowIcon(PontisIcon());
    setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);

    m_log->setReadOnly(true);
    m_log->setObjectName(QStringLiteral("log"));
    m_gauge->setRange(0, 100);
    m_gauge->setVisible(false);
    m_abortButton->setEnabled(false);
    connect(m_abortButton, &QPushButton::clicked, this, [this] { m_update.abort(); });
    connect(m_quitButton, &QPushButton::clicked, this, &QWidget::close);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_gauge, 1);
    buttons->addStretch();
    for (QPushButton* button : {m_updateButton, m_abortButton, m_settingsButton, m_quitButton})
        buttons->addWidget(button);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_log, 1);
    layout->addLayout(buttons);

    resize(560, 320);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    if (QSystemTrayIcon::isSystemTrayAvailable())
        createTrayIcon();
}

void PontisWindow::createTrayIcon() {
    auto* menu = new QMenu(this);
    menu->addAction(QStringLiteral("&Restaurar"), this, &PontisWindow::bringToFront);
    menu->addAction(QStringLiteral("&Ocultar"), this, &QWidget::showMinimized);
    menu->addSeparator();
    menu->addAction(QStringLiteral("&Sair"), this, &QWidget::close);
    m_tray = new QSystemTrayIcon(PontisIcon(), this);
    m_tray->setToolTip(QStringLiteral("Pontis"));
    m_tray->setContextMenu(menu);
    connect(m_tray, &QSystemTrayIcon::activated, this,
            [this](QSystemTrayIcon::ActivationReason reason) {
                if (reason == QSystemTrayIcon::DoubleClick)
                    bringToFront();
            });
    m_tray->show();
}

void PontisWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!m_updateRequested) {
        m_updateRequested = true;
        QTimer::singleShot(0, this, &PontisWindow::runUpdate);
    }
}

void PontisWindow::runUpdate() {
    if (m_update.runSelfUpdate() == SelfUpdate::Outcome::Finished)
        close();
}

void PontisWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Minimized, the program lives in the notification area only.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && m_tray)
        QTimer::singleShot(0, this, &QWidget::hide);
}

void PontisWindow::closeEvent(QCloseEvent* event) {
    // Like "Sair", closing waits for the transfer: "Abortar" ends it.
    if (m_update.transferring()) {
        event->ignore();
        return;
    }
    try {
        // Never waits on the protected store: pontis changes no password.
        m_settings.saveValues(RegistrySettings::Secrets::Skip);
    } catch (const Error&) {
        // The settings are the calculator's; pontis only writes back what it read.
    }
    if (m_tray)
        m_tray->hide();
    event->accept();
}

void PontisWindow::appendLog(const QString& line) {
    m_log->appendPlainText(line);
}

void PontisWindow::setGaugeVisible(bool visible) {
    m_gauge->setValue(0);
    m_gauge->setVisible(visible);
}

void PontisWindow::setGaugePosition(int percent) {
    m_gauge->setValue(percent);
    if (m_tray && m_sinceLastFrame.isValid() && m_sinceLastFrame.elapsed() >= kFrameMilliseconds) {
        m_frame = m_frame % kPontisIconFrames + 1;
        m_tray->setIcon(PontisIcon(m_frame));
        m_sinceLastFrame.restart();
    }
}

void PontisWindow::setTransferring(bool transferring) {
    m_updateButton->setEnabled(!transferring);
    m_quitButton->setEnabled(!transferring);
    m_abortButton->setEnabled(transferring);
}

void PontisWindow::setReceiving(bool receiving) {
    if (receiving) {
        m_sinceLastFrame.start();
    } else {
        m_sinceLastFrame.invalidate();
        if (m_tray)
            m_tray->setIcon(PontisIcon());
    }
}

void PontisWindow::bringToFront() {
    showNormal();
    raise();
    activateWindow();
}

void PontisWindow::processPendingEvents() {
    QCoreApplication::processEvents();
}

void PontisWindow::showInfo(const QString& message) {
    QMessageBox::information(this, QStringLiteral("Pontis"), message);
}

void PontisWindow::showMessage(const QString& message) {
    QMessageBox::information(this, QStringLiteral("Pontis"), message);
}

bool PontisWindow::confirm(const QString& message) {
    return QMessageBox::question(this, QStringLiteral("Pontis"), message) == QMessageBox::Yes;
}

void PontisWindow::showError(const QString& message) {
    QMessageBox::critical(this, QStringLiteral("Pontis"), message);
}

} // namespace quorra
