/*
 * Wraps libsodium's Ed25519 detached signatures: each entry point first starts the library, keys
 * and signatures enter and leave as base64, and Decoded turns a malformed base64 argument into an
 * empty array that the callers treat as a refusal.
 */
#include "core/update/ReleaseSignature.h"

#include "base/Error.h"

#include <sodium.h>

namespace quorra {

namespace {

void InitSodium() {
    // sodium_init returns a negative value only on failure and may be called again once the
    // library is started, so calling it at every entry point is harmless.
    if (sodium_init() < 0)
        throw Error(QStringLiteral("A biblioteca de assinaturas não pôde ser iniciada."));
}

// The bytes of a base64 text, or an empty array when it is not base64 of the expected size.
QByteArray Decoded(const QByteArray& text, size_t expectedSize) {
    const auto decoded =
        QByteArray::fromBase64Encoding(text.trimmed(), QByteArray::AbortOnBase64DecodingErrors);
    // Every expected size is non-zero, so an empty result can only mean wrong base64 or a key or
    // signature of the wrong length.
    if (!decoded || static_cast<size_t>(decoded.decoded.size()) != expectedSize)
        return {};
    return decoded.decoded;
}

const unsigned char* Bytes(const QByteArray& bytes) {
    return reinterpret_cast<const unsigned char*>(bytes.constData());
}

} // namespace

ReleaseKeyPair GenerateReleaseKeys() {
    InitSodium();
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    QByteArray secretKey(crypto_sign_SECRETKEYBYTES, '\0');
    crypto_sign_keypair(reinterpret_cast<unsigned char*>(publicKey.data()),
                        reinterpret_cast<unsigned char*>(secretKey.data()));
    ReleaseKeyPair pair{publicKey.toBase64(), secretKey.toBase64()};
    // The raw secret bytes are cleared once their base64 copy is in pair.
    sodium_memzero(secretKey.data(), static_cast<size_t>(secretKey.size()));
    return pair;
}

QByteArray SignRelease(const QByteArray& content, const QByteArray& secretKey) {
    InitSodium();
    QByteArray key = Decoded(secretKey, crypto_sign_SECRETKEYBYTES);
    if (key.isEmpty())
        throw Error(QStringLiteral("A chave secreta de assinatura não é válida."));
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char*>(signature.data()), nullptr,
                         Bytes(content), static_cast<unsigned long long>(content.size()),
                         Bytes(key));
    sodium_memzero(key.data(), static_cast<size_t>(key.size()));
    return signature.toBase64();
}

bool VerifyRelease(const QByteArray& content, const QByteArray& signature,
                   const QByteArray& publicKey) {
    InitSodium();
    const QByteArray key = Decoded(publicKey, crypto_sign_PUBLICKEYBYTES);
    const QByteArray raw = Decoded(signature, crypto_sign_BYTES);
    // A malformed key or signature gives false before libsodium is called; the verify call returns
    // 0 only for a valid signature.
    if (key.isEmpty() || raw.isEmpty())
        return false;
    return crypto_sign_verify_detached(Bytes(raw), Bytes(content),
                                       static_cast<unsigned long long>(content.size()),
                                       Bytes(key)) == 0;
}

} // namespace quorra
