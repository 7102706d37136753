// The publisher's side of an update: a key pair, a signed executable, the announced version.
#include "core/update/ProgramVersion.h"
#include "core/update/ReleaseSignature.h"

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
    QFile file(executable);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray("\x7f"
                          "ELF calculadora",
                          16)
                   .repeated(500));
    file.close();
    const CliRun sign = Cli({QStringLiteral("release"), QStringLiteral("sign"),
                             QStringLiteral("--secret-key"), secretKey, executable});
    ASSERT_EQ(sign.exitCode, 0) << sign.err.toStdString();
    EXPECT_EQ(sign.out, (executable + QStringLiteral(".sig")).toUtf8());
    const QByteArray signature = Content(executable + QStringLiteral(".sig"));
    EXPECT_TRUE(VerifyRelease(Content(executable), signature, publicKey));
    EXPECT_FALSE(VerifyRelease(Content(executable) + "x", signature, publicKey));

    const CliRun version = Cli({QStringLiteral("release"), QStringLiteral("version")});
    EXPECT_EQ(version.out, QByteArray::number(OwnVersionNumber()));
}

} // namespace
} // namespace quorra
