/*
 * Tests the stored settings of the calculator and the updater: which values each list holds and in
 * what order, the defaults of a first run and the full write that follows, values that survive
 * into a new instance, and the password kept only in the SecretStore and never in the settings
 * file. It also covers how stored booleans and typed texts are read, lookup by name without regard
 * to letter case, and reals and date-times kept in their 8-byte stored form. Every fixture test
 * starts from ClearProgramSettings, so no value written by one test reaches the next. A separate
 * test checks NormalizedFolder on its own.
 */
#include "core/settings/CaseFolder.h"
#include "core/settings/ProgramSettings.h"
#include "core/settings/SecretStore.h"
#include "support/TestSettings.h"

#include <QDir>
#include <QTemporaryDir>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace quorra {
namespace {

// The key under which an earlier installation kept the password in clear; the tests check that
// nothing is left there after a save, or that a value placed there moves into the store.
const QString kPasswordKey = QStringLiteral("Configuracoes FTP/ProxySenha");

// Reads the password straight from the protected store rather than through RegistrySettings, so a
// test sees what was really stored and not the in-memory item.
SecretStore::ReadResult StoredPassword() {
    return SecretStore(QStringLiteral("Meridel Pontis")).read(kPasswordKey);
}

class RegistrySettingsTest : public ::testing::Test {
protected:
    // Clears the stored program settings so that each test sees first-run defaults.
    void SetUp() override { test::ClearProgramSettings(); }
};

TEST_F(RegistrySettingsTest, ListsTheNineValuesInTheirOrder) {
    const RegistrySettings calculator = CalculatorSettings();
    const QStringList expected = {QStringLiteral("ProxyUsar"),  QStringLiteral("ProxyServidor"),
                                  QStringLiteral("ProxyPorta"), QStringLiteral("ProxyUsuario"),
                                  QStringLiteral("ProxySenha"), QStringLiteral("ProxyAutentica"),
                                  QStringLiteral("LinkExe"),    QStringLiteral("LinkTabelas"),
                                  QStringLiteral("Diretorio")};
    // ASSERT rather than EXPECT, so the loop below never indexes past either list when the counts
    // differ.
    ASSERT_EQ(calculator.count(), expected.size());
    for (int i = 0; i < calculator.count(); ++i)
        EXPECT_EQ(calculator.item(i).valueName(), expected[i]);

    // The updater has no setting of the publisher's key: it comes from the build only.
    const RegistrySettings updater = UpdaterSettings();
    // The enum value setting::LinkTabelas serves as the count, so the updater's list is the first
    // LinkTabelas names of the calculator's list, in the same order.
    ASSERT_EQ(updater.count(), setting::LinkTabelas);
    for (int i = 0; i < setting::LinkTabelas; ++i)
        EXPECT_EQ(updater.item(i).valueName(), expected[i]);
}

TEST_F(RegistrySettingsTest, FirstRunReadsTheDefaultsAndTheFirstSaveWritesEveryValue) {
    RegistrySettings settings = CalculatorSettings();
    // Nothing is stored yet, so loadValues leaves every item at its default.
    settings.loadValues();
    EXPECT_FALSE(settings.item(setting::ProxyUsar).asBoolean());
    EXPECT_EQ(settings.item(setting::ProxyPorta).asString(), QStringLiteral("8080"));
    EXPECT_EQ(settings.item(setting::LinkExe).asString(), BuiltInLinkExe());
    EXPECT_TRUE(settings.item(setting::LinkExe).asString().endsWith(QLatin1Char('/')));
    EXPECT_TRUE(settings.item(setting::LinkTabelas).asString().endsWith(QLatin1Char('/')));

    QTemporaryDir program;
    // With no stored Diretorio, the folder falls back to "Calculos/" under the given program path.
    // After this call the raw settings hold every other value too, as the checks below show.
    const QString caseFolder = LoadCaseFileFolder(settings, program.path() + QLatin1Char('/'));
    EXPECT_EQ(caseFolder, program.path() + QStringLiteral("/Calculos/"));

    // ProxySenha is not in this list: no password is set, and the check at the end shows that
    // nothing is written under its key.
    for (const char* key : {"ProxyUsar", "ProxyServidor", "ProxyPorta", "ProxyUsuario",
                            "ProxyAutentica", "LinkExe", "LinkTabelas"})
        EXPECT_TRUE(
            test::RawSetting(QStringLiteral("Configuracoes FTP/") + QLatin1String(key)).isValid())
            << key;
    EXPECT_EQ(test::RawSetting(QStringLiteral("Diretorio/Diretorio")).toString(), caseFolder);
    // A false boolean is stored as the text "0".
    EXPECT_EQ(test::RawSetting(QStringLiteral("Configuracoes FTP/ProxyUsar")).toString(),
              QStringLiteral("0"));
    EXPECT_FALSE(test::RawSetting(kPasswordKey).isValid());
}

TEST_F(RegistrySettingsTest, ValuesSurviveTheNextRunAndThePasswordOnlyInTheProtectedStore) {
    {
        // The inner scope ends this instance before the reload, so the values read next come from
        // storage and not from this object.
        RegistrySettings settings = CalculatorSettings();
        settings.loadValues();
        settings.item(setting::ProxyUsar).setBoolean(true);
        settings.item(setting::ProxyServidor).setString(QStringLiteral("proxy.vara.jus.br"));
        settings.item(setting::ProxyPorta).setInteger(3128);
        settings.item(setting::ProxyUsuario).setString(QStringLiteral("servidor"));
        settings.item(setting::ProxySenha).setString(QStringLiteral("s3nh@-secreta"));
        settings.item(setting::ProxyAutentica).setBoolean(true);
        settings.saveValues();
    }
    RegistrySettings reloaded = CalculatorSettings();
    reloaded.loadValues();
    EXPECT_TRUE(reloaded.item(setting::ProxyUsar).asBoolean());
    EXPECT_EQ(reloaded.item(setting::ProxyServidor).asString(),
              QStringLiteral("proxy.vara.jus.br"));
    EXPECT_EQ(reloaded.item(setting::ProxyPorta).asInteger(), 3128);
    EXPECT_EQ(reloaded.item(setting::ProxySenha).asString(), QStringLiteral("s3nh@-secreta"));
    EXPECT_TRUE(reloaded.item(setting::ProxyAutentica).asBoolean());

    // The other program reads the same values.
    RegistrySettings updater = UpdaterSettings();
    updater.loadValues();
    EXPECT_EQ(updater.item(setting::ProxySenha).asString(), QStringLiteral("s3nh@-secreta"));

    // The password text appears nowhere in the settings file, but the store holds it.
    EXPECT_FALSE(test::SettingsFileText().contains("s3nh@"));
    EXPECT_EQ(StoredPassword().secret, QStringLiteral("s3nh@-secreta"));

    // Saving an empty password removes the store's entry: read then reports Missing, not an empty
    // secret.
    reloaded.item(setting::ProxySenha).setString(QString());
    reloaded.saveValues();
    EXPECT_EQ(StoredPassword().status, SecretStore::ReadResult::Status::Missing);
}

TEST_F(RegistrySettingsTest, AClearPasswordOfAnEarlierInstallationMovesToTheProtectedStore) {
    // Puts the password in clear under the old key, as an earlier installation would, before
    // anything is loaded.
    test::WriteRawSetting(kPasswordKey, QStringLiteral("antiga"));
    RegistrySettings settings = CalculatorSettings();
    settings.loadValues();
    EXPECT_EQ(settings.item(setting::ProxySenha).asString(), QStringLiteral("antiga"));

    // The save moves the password: the clear key is removed, its text leaves the file, and the
    // store holds it. A fresh load still finds it.
    settings.saveValues();
    EXPECT_FALSE(test::RawSetting(kPasswordKey).isValid());
    EXPECT_FALSE(test::SettingsFileText().contains("antiga"));
    EXPECT_EQ(StoredPassword().secret, QStringLiteral("antiga"));

    RegistrySettings reloaded = CalculatorSettings();
    reloaded.loadValues();
    EXPECT_EQ(reloaded.item(setting::ProxySenha).asString(), QStringLiteral("antiga"));
}

TEST_F(RegistrySettingsTest, TheCalculatorsStartAndExitLeaveThePasswordWhereItIs) {
    {
        RegistrySettings settings = CalculatorSettings();
        settings.loadValues();
        settings.item(setting::ProxyServidor).setString(QStringLiteral("proxy.vara.jus.br"));
        settings.item(setting::ProxySenha).setString(QStringLiteral("s3nh@-secreta"));
        settings.saveValues();
    }
    // The start reads the other values without asking the protected store; the exit saves them
    // without touching it.
    RegistrySettings started = CalculatorSettings();
    // Secrets::Skip reads every other value without the store, so the password item stays empty.
    started.loadValues(RegistrySettings::Secrets::Skip);
    EXPECT_EQ(started.item(setting::ProxyServidor).asString(), QStringLiteral("proxy.vara.jus.br"));
    EXPECT_EQ(started.item(setting::ProxySenha).asString(), QString());
    started.item(setting::ProxyServidor).setString(QStringLiteral("proxy2.vara.jus.br"));
    // Saving with Skip leaves the store alone, so the empty in-memory password does not erase the
    // secret kept there.
    started.saveValues(RegistrySettings::Secrets::Skip);
    EXPECT_EQ(StoredPassword().secret, QStringLiteral("s3nh@-secreta"));

    // Loaded again before a transfer, the password is there.
    started.loadValues();
    EXPECT_EQ(started.item(setting::ProxySenha).asString(), QStringLiteral("s3nh@-secreta"));
    EXPECT_EQ(started.item(setting::ProxyServidor).asString(),
              QStringLiteral("proxy2.vara.jus.br"));
}

TEST_F(RegistrySettingsTest, ReadsBooleansAsOtherProgramsStoreThem) {
    // Any non-zero number reads as true. Among texts, "true" reads true and "FALSE" reads false
    // without regard to letter case, and a word that is neither, such as "sim", reads false.
    const std::vector<std::pair<QVariant, bool>> cases = {{5, true},
                                                          {1, true},
                                                          {0, false},
                                                          {QStringLiteral("true"), true},
                                                          {QStringLiteral("FALSE"), false},
                                                          {QStringLiteral("sim"), false}};
    for (const auto& [stored, expected] : cases) {
        // Each case overwrites the raw value and builds a new instance, so nothing read in an
        // earlier iteration carries over.
        test::WriteRawSetting(QStringLiteral("Configuracoes FTP/ProxyUsar"), stored);
        RegistrySettings settings = CalculatorSettings();
        settings.loadValues();
        EXPECT_EQ(settings.item(setting::ProxyUsar).asBoolean(), expected)
            << stored.toString().toStdString();
    }
}

TEST_F(RegistrySettingsTest, FindsValuesByNameWithoutRegardToCase) {
    RegistrySettings settings = CalculatorSettings();
    // setValue and value find the item with letter case ignored. setValue converts to the item's
    // type, so true read through asBoolean is true, and 3128 reads back as the text "3128".
    settings.setValue(QStringLiteral("diretorio"), QStringLiteral("/processos/"));
    EXPECT_EQ(settings.value(QStringLiteral("DIRETORIO")).toString(),
              QStringLiteral("/processos/"));
    settings.setValue(QStringLiteral("proxyusar"), true);
    EXPECT_TRUE(settings.item(setting::ProxyUsar).asBoolean());
    settings.setValue(QStringLiteral("ProxyPorta"), 3128);
    EXPECT_EQ(settings.value(QStringLiteral("ProxyPorta")).toString(), QStringLiteral("3128"));

    // An unknown name throws InvalidSettingName; its message is the fixed text followed at once by
    // the name, with no space after the "!".
    try {
        settings.value(QStringLiteral("ProxySenhas"));
        FAIL() << "an unknown name was accepted";
    } catch (const InvalidSettingName& error) {
        EXPECT_EQ(error.message(), QStringLiteral("Nome de valor Inválido!ProxySenhas"));
    }
}

TEST_F(RegistrySettingsTest, ParsesAndConvertsTextsByType) {
    using Type = RegistryValue::ValueType;
    // vtFloat texts use a comma as the decimal separator; asInteger rounds, so 1.5 gives 2.
    RegistryValue real(QString(), QStringLiteral("Real"), Type::vtFloat, QStringLiteral("1,5"));
    EXPECT_DOUBLE_EQ(real.asFloat(), 1.5);
    EXPECT_EQ(real.asString(), QStringLiteral("1,5"));
    EXPECT_EQ(real.asInteger(), 2);

    RegistryValue flag(QString(), QStringLiteral("Flag"), Type::vtBoolean, QStringLiteral("true"));
    EXPECT_TRUE(flag.asBoolean());
    // The default given as "true" comes back from defValue as upper-case "TRUE".
    EXPECT_EQ(flag.defValue(), QStringLiteral("TRUE"));
    // A boolean accepts any text: "sim" reads false instead of raising an error.
    flag.setText(QStringLiteral("sim"));
    EXPECT_FALSE(flag.asBoolean());

    RegistryValue when(QString(), QStringLiteral("When"), Type::vtDateTime,
                       QStringLiteral("15/03/2005 12:30:00"));
    EXPECT_EQ(when.asDateTime(), QDateTime(QDate(2005, 3, 15), QTime(12, 30)));
    // asFloat of a date-time is a day count whose fraction is the time of day; here .520833 is 12
    // h 30 min divided by 24 h.
    EXPECT_NEAR(when.asFloat(), 38426.520833, 1e-6);

    // A vtString holding non-numeric text gives 0 from asInteger and sets ok to false instead of
    // throwing.
    RegistryValue port(QString(), QStringLiteral("Porta"), Type::vtString, QStringLiteral("abc"));
    bool ok = true;
    EXPECT_EQ(port.asInteger(&ok), 0);
    EXPECT_FALSE(ok);

    // The constructor checks the default against the type: "abc" for vtInteger throws Error.
    // Later, setText("7,5") throws and the value 7 is kept.
    EXPECT_THROW(
        RegistryValue(QString(), QStringLiteral("N"), Type::vtInteger, QStringLiteral("abc")),
        Error);
    RegistryValue count(QString(), QStringLiteral("N"), Type::vtInteger, QStringLiteral("7"));
    EXPECT_THROW(count.setText(QStringLiteral("7,5")), Error);
    EXPECT_EQ(count.asInteger(), 7);
}

TEST_F(RegistrySettingsTest, RealsAndDateTimesKeepTheirValueInTheSettings) {
    using Type = RegistryValue::ValueType;
    const QDateTime moment(QDate(2005, 3, 15), QTime(12, 30, 15));
    {
        // Items are added by hand to this instance; add returns the new item, so each one can be
        // set in a single expression.
        RegistrySettings values(QStringLiteral("Meridel"), QStringLiteral("Pontis"));
        values
            .add({QStringLiteral("Teste"), QStringLiteral("Real"), Type::vtFloat,
                  QStringLiteral("0")})
            .setFloat(-1234.5678);
        values
            .add({QStringLiteral("Teste"), QStringLiteral("Quando"), Type::vtDateTime,
                  QStringLiteral("01/01/2000")})
            .setDateTime(moment);
        values.saveValues();
    }
    // The second instance declares the same items in the same order before loading, because
    // item(0) and item(1) are looked up by position.
    RegistrySettings values(QStringLiteral("Meridel"), QStringLiteral("Pontis"));
    values.add(
        {QStringLiteral("Teste"), QStringLiteral("Real"), Type::vtFloat, QStringLiteral("0")});
    values.add({QStringLiteral("Teste"), QStringLiteral("Quando"), Type::vtDateTime,
                QStringLiteral("01/01/2000")});
    values.loadValues();
    EXPECT_DOUBLE_EQ(values.item(0).asFloat(), -1234.5678);
    EXPECT_EQ(values.item(1).asDateTime(), moment);
}

// A real that is not finite, or a date-time outside the years 1 to 9999, cannot be shown as a
// text that reads back: such a stored value keeps the default.
TEST_F(RegistrySettingsTest, RealsAndDateTimesThatCannotBeShownKeepTheirDefault) {
    using Type = RegistryValue::ValueType;
    // Builds the 8-byte little-endian image of a double, the raw form the test writes where the
    // real and the date-time are stored.
    const auto bytes = [](double value) {
        QByteArray stored(8, '\0');
        quint64 bits = 0;
        std::memcpy(&bits, &value, sizeof bits);
        qToLittleEndian(bits, stored.data());
        return stored;
    };
    // NaN and infinity are not finite reals, so the real keeps its default of 2.5. The two finite
    // values still read as reals, so for them only the date-time check applies, and it expects the
    // default for all four values.
    for (const double stored : {std::numeric_limits<double>::quiet_NaN(),
                                std::numeric_limits<double>::infinity(), -700000.0, 3e6}) {
        test::WriteRawSetting(QStringLiteral("Teste/Real"), bytes(stored));
        test::WriteRawSetting(QStringLiteral("Teste/Quando"), bytes(stored));
        RegistrySettings values(QStringLiteral("Meridel"), QStringLiteral("Pontis"));
        values.add({QStringLiteral("Teste"), QStringLiteral("Real"), Type::vtFloat,
                    QStringLiteral("2,5")});
        values.add({QStringLiteral("Teste"), QStringLiteral("Quando"), Type::vtDateTime,
                    QStringLiteral("01/01/2000")});
        values.loadValues();
        if (!std::isfinite(stored)) {
            EXPECT_EQ(values.item(0).asFloat(), 2.5) << stored;
        }
        EXPECT_EQ(values.item(1).asDateTime(), QDateTime(QDate(2000, 1, 1), QTime(0, 0))) << stored;
    }
}

TEST(CaseFolderTest, NormalizesTypedFolders) {
    // Surrounding spaces are trimmed, ".." is resolved and a trailing slash is added; a text of
    // only spaces gives an empty string.
    const QString root = QDir::rootPath();
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral("  ") + root + QStringLiteral("processos  "),
         root + QStringLiteral("processos/")},
        {root + QStringLiteral("processos/"), root + QStringLiteral("processos/")},
        {root + QStringLiteral("a/../processos"), root + QStringLiteral("processos/")},
        {QStringLiteral("   "), QString()},
    };
    for (const auto& [typed, expected] : cases)
        EXPECT_EQ(NormalizedFolder(typed), expected) << typed.toStdString();
}

} // namespace
} // namespace quorra
