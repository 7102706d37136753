#include "core/settings/CaseFolder.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/SecretStore.h"
#include "support/TestSettings.h"
#include "ui/settings/ConnectionSettingsDialog.h"
#include "ui/settings/DefaultFolderDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

using namespace quorra;

namespace {

// Runs handle on the next modal window of type Window once it is shown.
template <typename Window> void WhenModalShows(std::function<void(Window*)> handle) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, handle] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            handle(window);
        }
    });
    poll->start(10);
}

// Closes the next message box with OK and keeps its text.
void AnswerNextMessageBox(QString* text) {
    WhenModalShows<QMessageBox>([text](QMessageBox* box) {
        *text = box->text();
        box->accept();
    });
}

template <typename Control> Control* Find(QWidget* dialog, const char* name) {
    auto* control = dialog->findChild<Control*>(QLatin1String(name));
    if (!control)
        qFatal("control %s not found", name);
    return control;
}

QPushButton* ButtonCaptioned(QWidget* dialog, const QString& caption) {
    for (QPushButton* button : dialog->findChildren<QPushButton*>()) {
        if (button->text() == caption)
            return button;
    }
    qFatal("no button %s", qPrintable(caption));
}

RegistrySettings StoredSettings() {
    RegistrySettings settings = CalculatorSettings();
    settings.loadValues();
    return settings;
}

} // namespace

class SettingsDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void init() {
        try {
            test::ClearProgramSettings();
        } catch (const SecretStoreError&) {
            test::ClearSettingsFile(); // a desktop without a store: there is no secret to forget
        }
    }

    void proxyDialogShowsTheStoredSettings() {
        {
            RegistrySettings stored = StoredSettings();
            stored.item(setting::ProxyUsar).setBoolean(true);
            stored.item(setting::ProxyServidor).setString(QStringLiteral("proxy.trt.jus.br"));
            stored.item(setting::ProxyPorta).setString(QStringLiteral("3128"));
            stored.item(setting::ProxyAutentica).setBoolean(true);
            stored.item(setting::ProxyUsuario).setString(QStringLiteral("perito"));
            stored.item(setting::ProxySenha).setString(QStringLiteral("segredo"));
            stored.item(setting::LinkExe).setString(QStringLiteral("http://servidor/programa/"));
            stored.item(setting::LinkTabelas).setString(QStringLiteral("http://servidor/tabelas/"));
            stored.saveValues();
        }
        RegistrySettings settings = CalculatorSettings();
        ConnectionSettingsDialog dialog(settings);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Configurar"));
        QVERIFY(Find<QCheckBox>(&dialog, "chkUsarProxy")->isChecked());
        QCOMPARE(Find<QLineEdit>(&dialog, "edtProxyServidor")->text(),
                 QStringLiteral("proxy.trt.jus.br"));
        QCOMPARE(Find<QSpinBox>(&dialog, "spnProxyPorta")->value(), 3128);
        QVERIFY(Find<QCheckBox>(&dialog, "chkAutentica")->isChecked());
        QCOMPARE(Find<QLineEdit>(&dialog, "edtProxyUsuario")->text(), QStringLiteral("perito"));
        auto* password = Find<QLineEdit>(&dialog, "edtProxySenha");
        QCOMPARE(password->text(), QStringLiteral("segredo"));
        QCOMPARE(password->echoMode(), QLineEdit::Password);
        QCOMPARE(Find<QLineEdit>(&dialog, "edtURLExe")->text(),
                 QStringLiteral("http://servidor/programa/"));
        QCOMPARE(Find<QLineEdit>(&dialog, "edtURLTabs")->text(),
                 QStringLiteral("http://servidor/tabelas/"));
    }

    void proxyDialogOkStoresWhatWasTyped() {
        RegistrySettings settings = CalculatorSettings();
        ConnectionSettingsDialog dialog(settings);
        dialog.show();
        QVERIFY(!Find<QLineEdit>(&dialog, "edtProxyServidor")->isEnabled());
        QTest::mouseClick(Find<QCheckBox>(&dialog, "chkUsarProxy"), Qt::LeftButton);
        QVERIFY(Find<QLineEdit>(&dialog, "edtProxyServidor")->isEnabled());
        QVERIFY(!Find<QLineEdit>(&dialog, "edtProxySenha")->isEnabled());
        QTest::keyClicks(Find<QLineEdit>(&dialog, "edtProxyServidor"), QStringLiteral("10.0.0.1"));
        auto* port = Find<QSpinBox>(&dialog, "spnProxyPorta");
        QCOMPARE(port->value(), 8080);
        port->setValue(3128);
        // With authentication unticked the credentials are stored all the same.
        Find<QLineEdit>(&dialog, "edtProxyUsuario")->setText(QStringLiteral("perito"));
        Find<QLineEdit>(&dialog, "edtProxySenha")->setText(QStringLiteral("s3gr3d0"));
        auto* tables = Find<QLineEdit>(&dialog, "edtURLTabs");
        tables->clear();
        QTest::keyClicks(tables, QStringLiteral("http://espelho/tabelas/"));
        QTest::keyClick(tables, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        const RegistrySettings stored = StoredSettings();
        QVERIFY(stored.item(setting::ProxyUsar).asBoolean());
        QCOMPARE(stored.item(setting::ProxyServidor).asString(), QStringLiteral("10.0.0.1"));
        QCOMPARE(test::RawSetting(QStringLiteral("Configuracoes FTP/ProxyPorta")).toString(),
                 QStringLiteral("3128"));
        QVERIFY(!stored.item(setting::ProxyAutentica).asBoolean());
        QCOMPARE(stored.item(setting::ProxyUsuario).asString(), QStringLiteral("perito"));
        QCOMPARE(stored.item(setting::ProxySenha).asString(), QStringLiteral("s3gr3d0"));
        QVERIFY(!test::SettingsFileText().contains("s3gr3d0"));
        QCOMPARE(stored.item(setting::LinkTabelas).asString(),
                 QStringLiteral("http://espelho/tabelas/"));
    }

    void proxyDialogCancelLeavesTheSettingsUntouched() {
        StoredSettings().saveValues();
        const QByteArray before = test::SettingsFileText();
        RegistrySettings settings = CalculatorSettings();
        ConnectionSettingsDialog dialog(settings);
        dialog.show();
        Find<QCheckBox>(&dialog, "chkUsarProxy")->setChecked(true);
        Find<QLineEdit>(&dialog, "edtProxySenha")->setText(QStringLiteral("nova"));
        Find<QLineEdit>(&dialog, "edtURLExe")->setText(QStringLiteral("http://outro/"));
        QTest::mouseClick(Find<QPushButton>(&dialog, "btnCancela"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QCOMPARE(test::SettingsFileText(), before);
        QCOMPARE(SecretStore(QStringLiteral("Meridel Pontis"))
                     .read(QStringLiteral("Configuracoes FTP/ProxySenha"))
                     .status,
                 SecretStore::ReadResult::Status::Missing);
    }

    // Run by gui_settings_without_store, on a desktop whose protected store cannot be reached.
    void proxyDialogWithoutAStoreSavesAllOrNothing() {
        if (SecretStore(QStringLiteral("Meridel Pontis"))
                .read(QStringLiteral("Configuracoes FTP/ProxySenha"))
                .status != SecretStore::ReadResult::Status::Failed)
            QSKIP("the protected store answers here");
        StoredSettings().saveValues();
        const QByteArray before = test::SettingsFileText();
        RegistrySettings settings = CalculatorSettings();
        ConnectionSettingsDialog dialog(settings);
        dialog.show();
        Find<QCheckBox>(&dialog, "chkUsarProxy")->setChecked(true);
        Find<QCheckBox>(&dialog, "chkAutentica")->setChecked(true);
        Find<QLineEdit>(&dialog, "edtProxyServidor")->setText(QStringLiteral("proxy.local"));
        Find<QLineEdit>(&dialog, "edtProxySenha")->setText(QStringLiteral("s3ssao"));

        // "Voltar": nothing is written, nothing changes in memory, the dialog stays open.
        QString question;
        WhenModalShows<QMessageBox>([&question](QMessageBox* box) {
            question = box->text();
            ButtonCaptioned(box, QStringLiteral("Voltar"))->click();
        });
        QTest::mouseClick(Find<QPushButton>(&dialog, "btnOk"), Qt::LeftButton);
        QVERIFY2(question.startsWith(QStringLiteral(
                     "A senha do proxy não pôde ser guardada: O cofre de senhas do sistema não "
                     "está disponível ou recusou a operação.")),
                 qPrintable(question));
        QVERIFY(dialog.isVisible());
        QCOMPARE(test::SettingsFileText(), before);
        QVERIFY(!settings.item(setting::ProxyUsar).asBoolean());
        QCOMPARE(settings.item(setting::ProxySenha).asString(), QString());

        // "Usar só nesta sessão": the rest is written, the password serves from memory only.
        WhenModalShows<QMessageBox>([](QMessageBox* box) {
            ButtonCaptioned(box, QStringLiteral("Usar só nesta sessão"))->click();
        });
        QTest::mouseClick(Find<QPushButton>(&dialog, "btnOk"), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(StoredSettings().item(setting::ProxyUsar).asBoolean());
        QVERIFY(!test::SettingsFileText().contains("s3ssao"));
        settings.loadValues();
        QCOMPARE(settings.item(setting::ProxySenha).asString(), QStringLiteral("s3ssao"));
    }

    void proxyDialogOpensOnAPortThatIsNotANumber() {
        test::WriteRawSetting(QStringLiteral("Configuracoes FTP/ProxyPorta"),
                              QStringLiteral("abc"));
        RegistrySettings settings = CalculatorSettings();
        ConnectionSettingsDialog dialog(settings);
        QCOMPARE(Find<QSpinBox>(&dialog, "spnProxyPorta")->value(), 8080);
        dialog.accept();
        QCOMPARE(test::RawSetting(QStringLiteral("Configuracoes FTP/ProxyPorta")).toString(),
                 QStringLiteral("8080"));
    }

    void folderDialogNormalisesAnExistingFolder() {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("Calculos")));
        DefaultFolderDialog dialog(root.path() + QStringLiteral("/"));
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Diretório Padrão"));
        QVERIFY(dialog.windowFlags() & Qt::WindowStaysOnTopHint);
        dialog.show();
        auto* edit = Find<QLineEdit>(&dialog, "dirPadrao");
        QCOMPARE(edit->text(), QDir::toNativeSeparators(root.path() + QStringLiteral("/")));
        edit->setText(QStringLiteral("  ") + root.path() + QStringLiteral("/Calculos  "));
        QTest::mouseClick(ButtonCaptioned(&dialog, QStringLiteral("&OK")), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.folder(), root.path() + QStringLiteral("/Calculos/"));
    }

    void folderDialogRefusesAMissingFolderAndStaysOpen() {
        QTemporaryDir root;
        for (const QString& typed :
             {root.path() + QStringLiteral("/naoexiste"), QStringLiteral("   ")}) {
            DefaultFolderDialog dialog(root.path());
            dialog.show();
            Find<QLineEdit>(&dialog, "dirPadrao")->setText(typed);
            QString message;
            AnswerNextMessageBox(&message);
            QTest::mouseClick(ButtonCaptioned(&dialog, QStringLiteral("&OK")), Qt::LeftButton);
            QCOMPARE(message, QStringLiteral("Diretório inexistente!"));
            QVERIFY(dialog.isVisible());
            QVERIFY(dialog.folder().isEmpty());
        }
    }

    void directoryButtonMakesTheChosenFolderTheDefault() {
        QTemporaryDir root;
        QVERIFY(QDir(root.path()).mkdir(QStringLiteral("Processos")));
        RegistrySettings settings = CalculatorSettings();
        settings.loadValues();
        QString caseFolder = root.path() + QStringLiteral("/");

        WhenModalShows<DefaultFolderDialog>([](DefaultFolderDialog* dialog) { dialog->reject(); });
        QVERIFY(!ChooseDefaultDirectory(nullptr, settings, caseFolder));
        QCOMPARE(caseFolder, root.path() + QStringLiteral("/"));
        QVERIFY(!test::RawSetting(QStringLiteral("Diretorio/Diretorio")).isValid());

        const QString chosen = root.path() + QStringLiteral("/Processos");
        WhenModalShows<DefaultFolderDialog>([chosen](DefaultFolderDialog* dialog) {
            Find<QLineEdit>(dialog, "dirPadrao")->setText(chosen);
            dialog->accept();
        });
        QVERIFY(ChooseDefaultDirectory(nullptr, settings, caseFolder));
        QCOMPARE(caseFolder, chosen + QStringLiteral("/"));
        QCOMPARE(test::RawSetting(QStringLiteral("Diretorio/Diretorio")).toString(), caseFolder);
    }
};

QTEST_MAIN(SettingsDialogsTest)
#include "SettingsDialogsTest.moc"
