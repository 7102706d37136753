#pragma once

#include "core/update/ProgramVersion.h"
#include "core/update/ReleaseSignature.h"
#include "support/TestHttpServer.h"

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QTemporaryDir>

namespace quorra::test {

// The calculator's folder with an installed "quorra" and a download server that publishes a
// newer one in a signed release manifest. Both calculators are small scripts that leave a mark
// naming their version when they start.
class UpdaterFixture {
public:
    UpdaterFixture();

    QString folder() const { return m_folder.path() + QLatin1Char('/'); }
    QString path(const QString& name) const { return folder() + name; }
    QByteArray content(const QString& name) const;
    void write(const QString& name, const QByteArray& content, bool executable = false) const;

    static QByteArray calculator(const QByteArray& version);
    // Waits (running the event loop) until a calculator has left its mark; empty after a while
    // without one.
    QByteArray waitForStartedVersion() const;

    // Publishes bytes as the newer calculator, listed in the signed manifest as listedContent.
    void publish(const QByteArray& bytes, const QByteArray& listedContent);
    // The manifest's text for version and the files (name, content), written here by hand.
    static QByteArray manifestText(const ProgramVersion& version,
                                   const QList<QPair<QString, QByteArray>>& files);
    // Serves text as the manifest under "/programa/", signed with keys.secretKey.
    void publishManifest(const QByteArray& text);
    // The build part of this build's version plus one.
    static ProgramVersion newerVersion();
    // Stores LinkExe where pontis reads it.
    void storeSettings(const QString& linkExe) const;

    TestHttpServer server;
    ReleaseKeyPair keys;
    const QByteArray oldCalculator = calculator("antiga");
    const QByteArray newCalculator = calculator("nova");

private:
    QTemporaryDir m_folder;
};

} // namespace quorra::test
