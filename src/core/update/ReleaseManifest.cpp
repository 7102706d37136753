/*
 * Reads and writes the publisher's release manifest and checks downloaded files against it.
 * ParseReleaseManifest accepts only the exact layout, using the character checks in the anonymous
 * namespace and throwing Error through Refuse with the line number. DownloadReleaseManifest
 * verifies the signature over the stored bytes before parsing and only then fills the caller's
 * manifest. CheckAgainstManifest and ListedSize look entries up by exact name: the listed size
 * bounds a download, and the size and SHA-256 decide whether it is kept.
 */
#include "core/update/ReleaseManifest.h"

#include "base/Error.h"
#include "base/FileErrorText.h"
#include "core/update/ProgramFiles.h"
#include "core/update/ReleaseSignature.h"

#include <QCryptographicHash>
#include <QFile>
#include <QSet>

namespace quorra {

namespace {

const QByteArray kHeader = QByteArrayLiteral("QUORRA-MANIFESTO 1");
const QByteArray kVersionTag = QByteArrayLiteral("versao");
const QByteArray kFileTag = QByteArrayLiteral("arquivo");
constexpr int kMaxNameLength = 64;
constexpr int kMaxVersionPartDigits = 4;
constexpr int kSha256HexDigits = 64;

// Plain decimal digits without a leading zero (but "0" itself), at most maxDigits of them.
bool IsPlainNumber(const QByteArray& text, int maxDigits) {
    // "0" and "1053" pass, while "01", "" and "+5" fail; the length is checked first, so an
    // overlong text is refused without scanning it.
    if (text.isEmpty() || text.size() > maxDigits || (text.size() > 1 && text.front() == '0'))
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
            return false;
    }
    return true;
}

bool IsFileName(const QByteArray& text) {
    // A leading "." is refused, so "." and ".." can never be listed; only letters, digits, ".",
    // "_" and "-" may follow, so "/" and "\" never pass.
    if (text.isEmpty() || text.size() > kMaxNameLength || text.front() == '.')
        return false;
    for (const char c : text) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                             (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '-';
        if (!allowed)
            return false;
    }
    return true;
}

bool IsSha256(const QByteArray& text) {
    if (text.size() != kSha256HexDigits)
        return false;
    for (const char c : text) {
        // Upper-case hex is refused, matching the lower-case text toHex gives in Sha256Of, so
        // hashes compare byte for byte.
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f')))
            return false;
    }
    return true;
}

// Never returns: each refusal ends parsing with an Error naming the line, counted from 1.
[[noreturn]] void Refuse(int line, const QString& what) {
    throw Error(QStringLiteral("O manifesto da versão publicada é inválido (linha %1: %2); nada "
                               "foi atualizado.")
                    .arg(line)
                    .arg(what));
}

QByteArray Sha256Of(QFile& file) {
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // A read failure yields an empty hash, which DescribeReleaseFile turns into an Error.
    if (!hash.addData(&file))
        return {};
    return hash.result().toHex();
}

QByteArray ReadBounded(const QString& path, qint64 largest) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.")
                        .arg(path, FileErrorText(file)));
    }
    // The size is checked before readAll, so a file over largest is refused without being read
    // into memory.
    if (file.size() > largest) {
        throw Error(QStringLiteral("O arquivo \"%1\" passa de %2 bytes.").arg(path).arg(largest));
    }
    return file.readAll();
}

} // namespace

const ReleaseFile* ReleaseManifest::file(const QString& name) const {
    // Linear search by exact, case-sensitive name; the pointer is valid only while files is
    // unchanged.
    for (const ReleaseFile& entry : files) {
        if (entry.name == name)
            return &entry;
    }
    return nullptr;
}

QString ManifestName() {
    return QStringLiteral("manifesto.txt");
}

QString VersionText(const ProgramVersion& version) {
    return QStringLiteral("%1.%2.%3.%4")
        .arg(version.major)
        .arg(version.minor)
        .arg(version.release)
        .arg(version.build);
}

int CompareVersions(const ProgramVersion& a, const ProgramVersion& b) {
    const int left[] = {a.major, a.minor, a.release, a.build};
    const int right[] = {b.major, b.minor, b.release, b.build};
    for (int i = 0; i < 4; ++i) {
        if (left[i] != right[i])
            return left[i] < right[i] ? -1 : 1;
    }
    return 0;
}

bool ParseVersionText(const QByteArray& text, ProgramVersion& version) {
    const QList<QByteArray> parts = text.split('.');
    if (parts.size() != 4)
        return false;
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        if (!IsPlainNumber(parts[i], kMaxVersionPartDigits))
            return false;
        values[i] = parts[i].toInt();
    }
    version = {values[0], values[1], values[2], values[3]};
    return true;
}

QByteArray WriteReleaseManifest(const ReleaseManifest& manifest) {
    QByteArray text = kHeader + '\n';
    // Lines are built in the order and spacing ParseReleaseManifest expects; names go out as
    // Latin-1.
    text += kVersionTag + ' ' + VersionText(manifest.version).toLatin1() + '\n';
    for (const ReleaseFile& entry : manifest.files) {
        text += kFileTag + ' ' + entry.name.toLatin1() + ' ' + QByteArray::number(entry.size) +
                ' ' + entry.sha256 + '\n';
    }
    return text;
}

ReleaseManifest ParseReleaseManifest(const QByteArray& text) {
    if (text.size() > kMaxManifestSize)
        Refuse(1, QStringLiteral("passa de %1 bytes").arg(kMaxManifestSize));
    if (!text.endsWith('\n'))
        Refuse(static_cast<int>(text.count('\n')) + 1,
               QStringLiteral("o texto não termina com uma quebra de linha"));
    QList<QByteArray> lines = text.split('\n');
    lines.removeLast(); // the empty piece after the final "\n"
    ReleaseManifest manifest;
    QSet<QString> names;
    // A "\r" or an empty line fails its pattern: an empty line splits into one empty field, and a
    // trailing "\r" spoils the header or lengthens the hash field.
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int number = static_cast<int>(i) + 1;
        const QByteArray& line = lines[i];
        const QList<QByteArray> fields = line.split(' ');
        if (i == 0) {
            if (line != kHeader)
                Refuse(
                    number,
                    QStringLiteral("falta o cabeçalho \"%1\"").arg(QString::fromLatin1(kHeader)));
            continue;
        }
        if (i == 1) {
            if (fields.size() != 2 || fields[0] != kVersionTag ||
                !ParseVersionText(fields[1], manifest.version))
                Refuse(number, QStringLiteral("esperava \"versao\" e uma versão como 1.0.5.3"));
            continue;
        }
        if (fields.size() != 4 || fields[0] != kFileTag)
            Refuse(number, QStringLiteral("esperava \"arquivo\", nome, tamanho e SHA-256"));
        if (!IsFileName(fields[1]))
            Refuse(number, QStringLiteral("nome de arquivo inválido"));
        // At most 10 digits keeps toLongLong in range before the comparison with
        // kMaxReleaseFileSize.
        if (!IsPlainNumber(fields[2], 10) || fields[2].toLongLong() > kMaxReleaseFileSize)
            Refuse(number, QStringLiteral("tamanho inválido"));
        if (!IsSha256(fields[3]))
            Refuse(number, QStringLiteral("SHA-256 inválido"));
        const QString name = QString::fromLatin1(fields[1]);
        // Duplicates are found on the lower-cased name, so "quorra" and "Quorra" cannot both be
        // listed, although file() matches names exactly.
        if (names.contains(name.toLower()))
            Refuse(number, QStringLiteral("o arquivo \"%1\" aparece duas vezes").arg(name));
        // Checked before the entry is added, so the 65th file line is refused and the first 64 are
        // kept.
        if (static_cast<int>(manifest.files.size()) >= kMaxReleaseFiles)
            Refuse(number, QStringLiteral("mais de %1 arquivos").arg(kMaxReleaseFiles));
        names.insert(name.toLower());
        manifest.files.push_back({name, fields[2].toLongLong(), fields[3]});
    }
    if (lines.size() < 2)
        Refuse(static_cast<int>(lines.size()) + 1, QStringLiteral("falta a versão"));
    if (manifest.files.empty())
        Refuse(static_cast<int>(lines.size()) + 1, QStringLiteral("nenhum arquivo listado"));
    return manifest;
}

ReleaseFile DescribeReleaseFile(const QString& path, const QString& name) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.")
                        .arg(path, FileErrorText(file)));
    }
    // Size and hash come from the same open handle; a hash failure gets the same message as an
    // open failure.
    const QByteArray hash = Sha256Of(file);
    if (hash.isEmpty()) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.")
                        .arg(path, FileErrorText(file)));
    }
    return {name, file.size(), hash};
}

void CheckAgainstManifest(const ReleaseManifest& manifest, const QString& name, const QString& path,
                          const QString& unchanged) {
    // An unlisted name is refused before anything is read; the size is compared before the
    // SHA-256, so a truncated file is reported by its byte count.
    const ReleaseFile* entry = manifest.file(name);
    if (!entry) {
        throw Error(QStringLiteral("O arquivo \"%1\" não consta do manifesto assinado da versão "
                                   "publicada; %2.")
                        .arg(name, unchanged));
    }
    const ReleaseFile received = DescribeReleaseFile(path, name);
    if (received.size != entry->size) {
        throw Error(QStringLiteral("O arquivo \"%1\" recebido tem %2 bytes e o manifesto "
                                   "assinado diz %3; %4.")
                        .arg(name)
                        .arg(received.size)
                        .arg(entry->size)
                        .arg(unchanged));
    }
    if (received.sha256 != entry->sha256) {
        throw Error(QStringLiteral("O conteúdo do arquivo \"%1\" recebido não confere com o "
                                   "manifesto assinado (SHA-256); %2.")
                        .arg(name, unchanged));
    }
}

qint64 ListedSize(const ReleaseManifest& manifest, const QString& name) {
    const ReleaseFile* entry = manifest.file(name);
    // Zero for an unlisted name, so a caller must refuse that name before using this as a download
    // limit.
    return entry ? entry->size : 0;
}

TransferResult DownloadReleaseManifest(HttpClient& http, const QString& location,
                                       const QString& folder, const QByteArray& publicKey,
                                       ReleaseManifest& manifest,
                                       const HttpClient::Progress& progress) {
    // Without a key nothing could be verified, so the run stops before any transfer.
    if (publicKey.isEmpty()) {
        throw Error(QStringLiteral("Este programa foi construído sem a chave pública do "
                                   "publicador; nada foi atualizado."));
    }
    const QString name = ManifestName();
    const QString signatureName = SignatureNameOf(name);
    TransferResult text =
        http.download(QUrl(location + name), folder + name, kMaxManifestSize, progress);
    // A connection, timeout, abort or server failure on the manifest is returned as it is, with
    // manifest left untouched.
    if (!text.completed())
        return text;
    TransferResult signature = http.download(QUrl(location + signatureName), folder + signatureName,
                                             kMaxSignatureSize, progress);
    // A missing or oversized signature counts as no signature and is refused, while a connection
    // failure or abort on it is returned like one on the manifest.
    if (signature.outcome == TransferResult::Outcome::HttpFailure ||
        signature.outcome == TransferResult::Outcome::TooLarge) {
        throw Error(QStringLiteral("O manifesto da versão publicada não está assinado (%1); nada "
                                   "foi atualizado.")
                        .arg(signature.failureText()));
    }
    if (!signature.completed())
        return signature;
    // Both files are read back from where they were just written, each within its limit, and the
    // signature is checked over those exact bytes before any of them is parsed.
    const QByteArray content = ReadBounded(folder + name, kMaxManifestSize);
    if (!VerifyRelease(content, ReadBounded(folder + signatureName, kMaxSignatureSize),
                       publicKey)) {
        throw Error(QStringLiteral("A assinatura do manifesto da versão publicada não confere com "
                                   "a do publicador; nada foi atualizado."));
    }
    manifest = ParseReleaseManifest(content);
    return text;
}

} // namespace quorra
