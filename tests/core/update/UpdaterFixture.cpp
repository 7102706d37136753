#include "core/update/UpdaterFixture.h"

#include "core/settings/ProgramSettings.h"
#include "core/update/ProgramFiles.h"
#include "support/TestSettings.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace quorra::test {

namespace {
const QString kMark = QStringLiteral("iniciado.txt");
}

UpdaterFixture::UpdaterFixture()
    : keys(GenerateReleaseKeys()) {
    ClearProgramSettings();
    write(CalculatorExecutableName(), oldCalculator, true);
    publish(newCalculator, newCalculator);
    storeSettings(server.url(QStringLiteral("/programa/")));
}

QByteArray UpdaterFixture::calculator(const QByteArray& version) {
    return "#!/bin/sh\necho " + version + " > \"$(dirname \"$0\")/iniciado.txt\"\n";
}

QByteArray UpdaterFixture::content(const QString& name) const {
    QFile file(path(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void UpdaterFixture::write(const QString& name, const QByteArray& content, bool executable) const {
    QFile file(path(name));
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        throw std::runtime_error("cannot write a fixture file");
    file.close();
    if (executable)
        MakeExecutable(path(name));
}

QByteArray UpdaterFixture::waitForStartedVersion() const {
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        const QByteArray mark = content(kMark).trimmed();
        if (!mark.isEmpty())
            return mark;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(20);
    }
    return {};
}

void UpdaterFixture::publish(const QByteArray& bytes, const QByteArray& listedContent) {
    const QString name = CalculatorExecutableName();
    server.serve(QStringLiteral("/programa/") + name, bytes);
    publishManifest(manifestText(newerVersion(), {{name, listedContent}}));
}

QByteArray UpdaterFixture::manifestText(const ProgramVersion& version,
                                        const QList<QPair<QString, QByteArray>>& files) {
    QByteArray text = QByteArrayLiteral("QUORRA-MANIFESTO 1\nversao ") +
                      QByteArray::number(version.major) + '.' + QByteArray::number(version.minor) +
                      '.' + QByteArray::number(version.release) + '.' +
                      QByteArray::number(version.build) + '\n';
    for (const auto& [name, content] : files) {
        text += "arquivo " + name.toLatin1() + ' ' + QByteArray::number(content.size()) + ' ' +
                QCryptographicHash::hash(content, QCryptographicHash::Sha256).toHex() + '\n';
    }
    return text;
}

void UpdaterFixture::publishManifest(const QByteArray& text) {
    server.serve(QStringLiteral("/programa/manifesto.txt"), text);
    server.serve(QStringLiteral("/programa/manifesto.txt.sig"),
                 SignRelease(text, keys.secretKey) + "\n");
}

ProgramVersion UpdaterFixture::newerVersion() {
    ProgramVersion version = OwnVersion();
    ++version.build;
    return version;
}

void UpdaterFixture::storeSettings(const QString& linkExe) const {
    RegistrySettings settings = UpdaterSettings();
    settings.loadValues();
    settings.item(setting::LinkExe).setString(linkExe);
    settings.saveValues();
}

} // namespace quorra::test
