// The settings on a desktop whose protected store cannot be reached: the password is never
// written in clear, and a clear password of an earlier installation is not lost.
#include "core/settings/ProgramSettings.h"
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

    settings.item(setting::ProxyServidor).setString(QStringLiteral("proxy.local"));
    try {
        settings.saveValues();
        FAIL() << "the failure of the protected store went unreported";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("A senha não foi guardada.")));
    }
    EXPECT_EQ(test::RawSetting(kPasswordKey).toString(), QStringLiteral("antiga"));
    EXPECT_EQ(test::RawSetting(QStringLiteral("Configuracoes FTP/ProxyServidor")).toString(),
              QStringLiteral("proxy.local"));
}

TEST_F(SettingsWithoutStoreTest, NeverWritesANewPasswordInClear) {
    RegistrySettings settings = CalculatorSettings();
    settings.loadValues();
    EXPECT_NO_THROW(settings.saveValues()); // nothing to protect yet

    settings.item(setting::ProxySenha).setString(QStringLiteral("n0va-senha"));
    EXPECT_THROW(settings.saveValues(), Error);
    EXPECT_FALSE(test::SettingsFileText().contains("n0va-senha"));
    EXPECT_TRUE(test::SettingsFileText().contains("ProxyUsuario"));
    // The password still serves this session.
    EXPECT_EQ(settings.item(setting::ProxySenha).asString(), QStringLiteral("n0va-senha"));
}

} // namespace
} // namespace quorra
