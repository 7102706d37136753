// The publisher's side of an update: a key pair, a signed release manifest, the announced
// version.
#include "core/update/ProgramVersion.h"
#include "core/update/ReleaseManifest.h"
#include "core/update/ReleaseSignature.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorra {
namespace {

struct CliRun {
    int exitCode;
    QByteArray out;
    QByteArray err;
};

CliRun Cli(const QStringList& arguments) {
    QProcess cli;
    cli.start(QStringLiteral(QUORRA_CLI), arguments);
    cli.waitForFinished(30000);
    return {cli.exitCode(), cli.readAllStandardOutput().trimmed(), cli.readAllStandardError()};
}

QByteArray Content(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(ReleaseCommandTest, SignsAReleaseThatVerifiesWithThePrintedPublicKey) {
    QTemporaryDir dir;
    const QString secretKey = dir.filePath(QStringLiteral("quorra-release.key"));
    const CliRun keygen = Cli({QStringLiteral("release"), QStringLiteral("keygen"),
                               QStringLiteral("--secret-key"), secretKey});
    ASSERT_EQ(keygen.exitCode, 0) << keygen.err.toStdString();
    const QByteArray publicKey = keygen.out;
    const QFile::Permissions permissions = QFile::permissions(secretKey);
    EXPECT_TRUE(permissions.testFlags(QFile::ReadOwner | QFile::WriteOwner));
    EXPECT_FALSE(permissions &
                 (QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther));
    EXPECT_FALSE(Content(secretKey).contains(publicKey));

    // A second key never replaces the first.
    const QByteArray firstKey = Content(secretKey);
    EXPECT_EQ(Cli({QStringLiteral("release"), QStringLiteral("keygen"),
                   QStringLiteral("--secret-key"), secretKey})
                  .exitCode,
              1);
    EXPECT_EQ(Content(secretKey), firstKey);

    const QString executable = dir.filePath(QStringLiteral("quorra"));
    const QString table = dir.filePath(QStringLiteral("Diario.dat"));
    for (const auto& [path, content] : {std::pair{executable, QByteArray("\x7f"
                                                                         "ELF calculadora",
                                                                         16)
                                                                  .repeated(500)},
                                        std::pair{table, QByteArray(48, '\1')}}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QString site = dir.filePath(QStringLiteral("site/programa"));
    const CliRun sign =
        Cli({QStringLiteral("release"), QStringLiteral("sign"), QStringLiteral("--secret-key"),
             secretKey, QStringLiteral("--version"), QStringLiteral("2.10.0.7"),
             QStringLiteral("--out"), site, executable, table});
    ASSERT_EQ(sign.exitCode, 0) << sign.err.toStdString();
    EXPECT_TRUE(sign.out.contains((executable + QStringLiteral(".sig")).toUtf8()));
    // The executable's own signature, which earlier programs check.
    const QByteArray signature = Content(executable + QStringLiteral(".sig"));
    EXPECT_TRUE(VerifyRelease(Content(executable), signature, publicKey));
    EXPECT_FALSE(VerifyRelease(Content(executable) + "x", signature, publicKey));

    // The manifest, signed, lists every file with its size and hash.
    const QByteArray manifestText = Content(site + QStringLiteral("/manifesto.txt"));
    EXPECT_TRUE(VerifyRelease(manifestText, Content(site + QStringLiteral("/manifesto.txt.sig")),
                              publicKey));
    const ReleaseManifest manifest = ParseReleaseManifest(manifestText);
    EXPECT_EQ(VersionText(manifest.version), QStringLiteral("2.10.0.7"));
    ASSERT_EQ(manifest.files.size(), 2U);
    EXPECT_EQ(manifest.files[0].name, QStringLiteral("quorra"));
    EXPECT_EQ(manifest.files[0].size, 8000);
    EXPECT_EQ(manifest.files[0].sha256,
              QCryptographicHash::hash(Content(executable), QCryptographicHash::Sha256).toHex());
    EXPECT_EQ(manifest.files[1].name, QStringLiteral("Diario.dat"));
    EXPECT_EQ(manifest.files[1].size, 48);
    // Earlier programs read the version from "calcinfo.txt", as one number.
    EXPECT_EQ(Content(site + QStringLiteral("/calcinfo.txt")), QByteArray("21007\n"));

    // What a manifest cannot hold is refused, and nothing is written.
    const QString spaced = dir.filePath(QStringLiteral("quorra velho"));
    QFile::copy(executable, spaced);
    const QString other = dir.filePath(QStringLiteral("outro"));
    for (const QStringList& arguments :
         {QStringList{spaced},
          QStringList{QStringLiteral("--version"), QStringLiteral("2.1"), executable},
          QStringList{executable, executable}}) {
        const CliRun refused = Cli(QStringList{QStringLiteral("release"), QStringLiteral("sign"),
                                               QStringLiteral("--secret-key"), secretKey,
                                               QStringLiteral("--out"), other} +
                                   arguments);
        EXPECT_NE(refused.exitCode, 0) << arguments.join(u' ').toStdString();
        EXPECT_FALSE(QFile::exists(other + QStringLiteral("/manifesto.txt")));
    }

    const CliRun version = Cli({QStringLiteral("release"), QStringLiteral("version")});
    EXPECT_EQ(version.out, QByteArray::number(OwnVersionNumber()));
}

} // namespace
} // namespace quorra
