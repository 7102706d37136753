#include "core/update/ReleaseManifest.h"

#include "base/Error.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorra {
namespace {

const QByteArray kHash(64, 'a');
const QByteArray kGood = "QUORRA-MANIFESTO 1\n"
                         "versao 1.0.5.3\n"
                         "arquivo quorra 41234567 " +
                         kHash +
                         "\n"
                         "arquivo FaixasINSS.dat 9600 " +
                         QByteArray(64, '0') + "\n";

TEST(ReleaseManifestTest, ReadsWhatItWritesAndFindsFilesByTheirExactName) {
    const ReleaseManifest manifest = ParseReleaseManifest(kGood);
    EXPECT_EQ(VersionText(manifest.version), QStringLiteral("1.0.5.3"));
    ASSERT_EQ(manifest.files.size(), 2U);
    ASSERT_NE(manifest.file(QStringLiteral("quorra")), nullptr);
    EXPECT_EQ(manifest.file(QStringLiteral("quorra"))->size, 41234567);
    EXPECT_EQ(manifest.file(QStringLiteral("quorra"))->sha256, kHash);
    EXPECT_EQ(manifest.file(QStringLiteral("faixasinss.dat")), nullptr);
    EXPECT_EQ(WriteReleaseManifest(manifest), kGood);
}

// A manifest is untrusted until its signature verifies, and read strictly after: every line
// out of place is refused, naming its line.
TEST(ReleaseManifestTest, RefusesEveryMalformedLine) {
    const QByteArray head = "QUORRA-MANIFESTO 1\nversao 1.0.5.3\n";
    const QByteArray file = "arquivo quorra 10 " + kHash + "\n";
    const std::vector<std::pair<QByteArray, QString>> cases = {
        {"", QStringLiteral("linha 1: o texto não termina com uma quebra de linha")},
        {"\n", QStringLiteral("linha 1: falta o cabeçalho")},
        {kGood.chopped(1), QStringLiteral("linha 4: o texto não termina")},
        {"QUORRA-MANIFESTO 2\nversao 1.0.5.3\n" + file, QStringLiteral("linha 1: falta")},
        {"QUORRA-MANIFESTO 1\r\nversao 1.0.5.3\n" + file, QStringLiteral("linha 1: falta")},
        {"QUORRA-MANIFESTO 1\n", QStringLiteral("linha 2: falta a versão")},
        {head, QStringLiteral("linha 3: nenhum arquivo listado")},
        {"QUORRA-MANIFESTO 1\nversao 1.0.5\n" + file, QStringLiteral("linha 2: esperava")},
        {"QUORRA-MANIFESTO 1\nversao 1.0.05.3\n" + file, QStringLiteral("linha 2: esperava")},
        {"QUORRA-MANIFESTO 1\nversao 1.0.5.-3\n" + file, QStringLiteral("linha 2: esperava")},
        {"QUORRA-MANIFESTO 1\nversao 1.0.5.99999\n" + file, QStringLiteral("linha 2: esperava")},
        {"QUORRA-MANIFESTO 1\nversao  1.0.5.3\n" + file, QStringLiteral("linha 2: esperava")},
        {"QUORRA-MANIFESTO 1\n" + file + "versao 1.0.5.3\n", QStringLiteral("linha 2: esperava")},
        {head + file + "\n", QStringLiteral("linha 4: esperava")},
        {head + file + "versao 1.0.5.4\n", QStringLiteral("linha 4: esperava")},
        {head + "arquivo quorra 10 " + kHash + " extra\n", QStringLiteral("linha 3: esperava")},
        {head + "arquivo quorra 10 " + kHash + "\r\n", QStringLiteral("linha 3: SHA-256")},
        {head + "arquivo ../quorra 10 " + kHash + "\n", QStringLiteral("linha 3: nome")},
        {head + "arquivo .quorra 10 " + kHash + "\n", QStringLiteral("linha 3: nome")},
        {head + "arquivo quorra\\x 10 " + kHash + "\n", QStringLiteral("linha 3: nome")},
        {head + "arquivo " + QByteArray(65, 'q') + " 10 " + kHash + "\n",
         QStringLiteral("linha 3: nome")},
        {head + "arquivo quorra -10 " + kHash + "\n", QStringLiteral("linha 3: tamanho")},
        {head + "arquivo quorra 010 " + kHash + "\n", QStringLiteral("linha 3: tamanho")},
        {head + "arquivo quorra 536870913 " + kHash + "\n", QStringLiteral("linha 3: tamanho")},
        {head + "arquivo quorra 99999999999999999999 " + kHash + "\n",
         QStringLiteral("linha 3: tamanho")},
        {head + "arquivo quorra 10 " + QByteArray(64, 'A') + "\n",
         QStringLiteral("linha 3: SHA-256")},
        {head + "arquivo quorra 10 " + kHash.left(63) + "\n", QStringLiteral("linha 3: SHA-256")},
        {head + file + "arquivo QUORRA 10 " + kHash + "\n",
         QStringLiteral("linha 4: o arquivo \"QUORRA\" aparece duas vezes")},
        {head + "arquivo quorra 10 " + kHash + "\n" + QByteArray(kMaxManifestSize, '#') + "\n",
         QStringLiteral("linha 1: passa de 16384 bytes")},
    };
    for (const auto& [text, expected] : cases) {
        try {
            ParseReleaseManifest(text);
            ADD_FAILURE() << "accepted: " << text.left(200).toStdString();
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(expected))
                << error.message().toStdString() << " / " << expected.toStdString();
            EXPECT_TRUE(error.message().endsWith(QStringLiteral("; nada foi atualizado.")));
        }
    }
    QByteArray many = head;
    for (int i = 0; i <= kMaxReleaseFiles; ++i)
        many += "arquivo f" + QByteArray::number(i) + " 1 " + kHash + "\n";
    EXPECT_THROW(ParseReleaseManifest(many), Error);
}

TEST(ReleaseManifestTest, ComparesVersionsPartByPart) {
    const std::vector<std::tuple<ProgramVersion, ProgramVersion, int>> cases = {
        {{1, 0, 5, 3}, {1, 0, 5, 3}, 0},  {{1, 0, 5, 3}, {1, 0, 5, 4}, -1},
        {{1, 1, 0, 0}, {1, 0, 10, 0}, 1}, {{2, 0, 0, 0}, {1, 99, 99, 99}, 1},
        {{0, 9, 9, 9}, {1, 0, 0, 0}, -1},
    };
    for (const auto& [a, b, order] : cases)
        EXPECT_EQ(CompareVersions(a, b), order) << VersionText(a).toStdString();
}

} // namespace
} // namespace quorra
