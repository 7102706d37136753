// The settings on a desktop whose protected store cannot be reached: the password is never
// written in clear, and a clear password of an earlier installation is not lost.
#include "core/settings/ProgramSettings.h"
#include "core/settings/SecretStore.h"
#include "support/TestSettings.h"

#include <gtest/gtest.h>

namespace quorra {
namespace {

const QString kPasswordKey = QStringLiteral("Configuracoes FTP/ProxySenha");

class SettingsWithoutStoreTest : public ::testing::Test {
protected:
    void SetUp() override { test::ClearSettingsFile(); }
};

TEST_F(SettingsWithoutStoreTest, KeepsAClearPasswordOfAnEarlierInstallationWhereItIs) {
    test::WriteRawSetting(kPasswordKey, QStringLiteral("antiga"));
    RegistrySettings settings = CalculatorSettings();
    settings.loadValues();
    EXPECT_EQ(settings.item(setting::ProxySenha).asString(), QStringLiteral("antiga"));

    // All or nothing: the store refuses first, and no other value is written.
    settings.item(setting::ProxyServidor).setString(QStringLiteral("proxy.local"));
    try {
        settings.saveValues();
        FAIL() << "the failure of the protected store went unreported";
    } catch (const SecretStoreError& error) {
        EXPECT_EQ(error.message(), QStringLiteral("O cofre de senhas do sistema não está "
                                                  "disponível ou recusou a operação."));
        EXPECT_FALSE(error.detail().isEmpty()) << "the store's own text, for the details";
    }
    EXPECT_EQ(test::RawSetting(kPasswordKey).toString(), QStringLiteral("antiga"));
    EXPECT_FALSE(test::SettingsFileText().contains("proxy.local"));

    // Without the store the other values are written, and the clear copy stays where it is.
    settings.saveValues(RegistrySettings::Secrets::Skip);
    EXPECT_EQ(test::RawSetting(kPasswordKey).toString(), QStringLiteral("antiga"));
    EXPECT_EQ(test::RawSetting(QStringLiteral("Configuracoes FTP/ProxyServidor")).toString(),
              QStringLiteral("proxy.local"));
}

TEST_F(SettingsWithoutStoreTest, NeverWritesANewPasswordInClear) {
    RegistrySettings settings = CalculatorSettings();
    settings.loadValues();
    EXPECT_NO_THROW(settings.saveValues()); // nothing to protect yet

    settings.item(setting::ProxySenha).setString(QStringLiteral("n0va-senha"));
    settings.item(setting::ProxyUsuario).setString(QStringLiteral("ana"));
    EXPECT_THROW(settings.saveValues(), SecretStoreError);
    EXPECT_FALSE(test::SettingsFileText().contains("n0va-senha"));
    EXPECT_FALSE(test::SettingsFileText().contains("ana"));
    // The password still serves this session.
    EXPECT_EQ(settings.item(setting::ProxySenha).asString(), QStringLiteral("n0va-senha"));
}

TEST_F(SettingsWithoutStoreTest, APasswordKeptForThisSessionOutlivesEveryReadAndSave) {
    RegistrySettings settings = CalculatorSettings();
    settings.loadValues();
    settings.item(setting::ProxySenha).setString(QStringLiteral("s3ssao"));
    settings.item(setting::ProxyUsuario).setString(QStringLiteral("ana"));
    settings.keepSecretsForThisSession(true);
    EXPECT_NO_THROW(settings.saveValues());
    EXPECT_TRUE(test::SettingsFileText().contains("ana"));
    // Every download reads the settings again: the password stays, and is never written.
    settings.loadValues();
    EXPECT_EQ(settings.item(setting::ProxySenha).asString(), QStringLiteral("s3ssao"));
    EXPECT_NO_THROW(settings.saveValues());
    EXPECT_FALSE(test::SettingsFileText().contains("s3ssao"));
    // Asked to store it again, the store's refusal is reported once more.
    settings.keepSecretsForThisSession(false);
    EXPECT_THROW(settings.saveValues(), SecretStoreError);
}

} // namespace
} // namespace quorra
