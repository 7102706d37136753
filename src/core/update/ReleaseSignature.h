#pragma once

#include <QByteArray>
#include <QString>

// Ed25519 signatures of published executables. The publisher signs each release with a secret
// key kept outside the repository; pontis installs an executable only when its detached
// signature verifies against the publisher's public key. Keys and signatures travel as base64
// text (one line).
namespace quorra {

struct ReleaseKeyPair {
    QByteArray publicKey; // base64
    QByteArray secretKey; // base64
};

// A detached signature is one line of base64; anything much longer is not one.
constexpr qint64 kMaxSignatureSize = 1024;

ReleaseKeyPair GenerateReleaseKeys();

// The detached signature of content as base64. Throws Error for a malformed secret key.
QByteArray SignRelease(const QByteArray& content, const QByteArray& secretKey);

// True only when signature (base64, surrounding blanks allowed) is the signature of content by
// the holder of publicKey (base64). A malformed key or signature does not verify.
bool VerifyRelease(const QByteArray& content, const QByteArray& signature,
                   const QByteArray& publicKey);

} // namespace quorra
