// The settings as another program or a damaged disk may leave them: the settings file is the
// input; every value is read into its type (keeping its default when it does not fit), can be
// shown as text, and its text parses back. The same input as a typed text goes through the
// parser of each type.
#include "base/Error.h"
#include "core/settings/RegistrySettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdint>
#include <cstdlib>

using namespace quorra;

namespace {

using Type = RegistryValue::ValueType;

// Made once and never destroyed: the fuzzer ends the process from inside its loop, and Qt's
// objects must not be torn down by the exit handlers after the application's own teardown.
struct Fixture {
    QTemporaryDir* home = nullptr;
    QCoreApplication* application = nullptr;
    RegistrySettings* settings = nullptr;
    QString file;
};

Fixture& Shared() {
    static auto* fixture = new Fixture;
    return *fixture;
}

RegistrySettings* Settings() {
    auto* settings = new RegistrySettings(QStringLiteral("Meridel"), QStringLiteral("Pontis"));
    settings->add({QStringLiteral("Configuracoes FTP"), QStringLiteral("ProxyUsar"),
                   Type::vtBoolean, QStringLiteral("FALSE")});
    settings->add({QStringLiteral("Configuracoes FTP"), QStringLiteral("ProxyServidor"),
                   Type::vtString, QString()});
    settings->add({QStringLiteral("Configuracoes FTP"), QStringLiteral("ProxyPorta"),
                   Type::vtInteger, QStringLiteral("80")});
    settings->add(
        {QStringLiteral("Geral"), QStringLiteral("Versao"), Type::vtFloat, QStringLiteral("1,5")});
    settings->add({QStringLiteral("Geral"), QStringLiteral("UltimaVerificacao"), Type::vtDateTime,
                   QStringLiteral("01/01/2000 00:00:00")});
    return settings;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    Fixture& fixture = Shared();
    fixture.home = new QTemporaryDir;
    qputenv("XDG_CONFIG_HOME", fixture.home->path().toUtf8());
    fixture.application = new QCoreApplication(*argc, *argv);
    QDir(fixture.home->path()).mkpath(QStringLiteral("Meridel"));
    fixture.file = fixture.home->path() + QStringLiteral("/Meridel/Pontis.conf");
    fixture.settings = Settings();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    {
        QFile file(Shared().file);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            std::abort();
        file.write(bytes);
    }
    RegistrySettings& settings = *Shared().settings;
    settings.loadValues();
    const QString text = QString::fromUtf8(bytes);
    for (int i = 0; i < settings.count(); ++i) {
        RegistryValue& item = settings.item(i);
        // A value read is one of its type, and its text parses back.
        const QString shown = item.asString();
        try {
            item.setText(shown);
        } catch (const Error&) {
            std::abort();
        }
        try {
            item.setText(text);
        } catch (const Error& error) {
            if (error.message().size() > 1000 + text.size())
                std::abort();
        }
    }
    return 0;
}
