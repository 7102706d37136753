#pragma once

#include "core/network/HttpClient.h"
#include "core/update/ProgramVersion.h"

#include <QByteArray>
#include <QString>
#include <vector>

// The signed list of what a release publishes: its version and, for every file (the calculator,
// each table file), its name, size and SHA-256. The publisher writes it with "quorra-cli release
// sign" beside "calcinfo.txt" as "manifesto.txt", with its detached signature
// "manifesto.txt.sig". The calculator and pontis trust a downloaded file only when the verified
// manifest lists it with its exact size and hash, and take the version from the manifest only.
//
// The text, one field per blank, every line ended by "\n" (no "\r", no empty line):
//   QUORRA-MANIFESTO 1
//   versao 1.0.5.3
//   arquivo quorra 41234567 <64 lower-case hex digits>
//   arquivo FaixasINSS.dat 9600 <...>
// The header first, the version second, then from 1 to kMaxReleaseFiles files with distinct
// names (letters, digits, ".", "_" and "-", not starting with "."), sizes in plain decimal.
namespace quorra {

struct ReleaseFile {
    QString name;
    qint64 size = 0;
    QByteArray sha256; // 64 lower-case hex digits
};

struct ReleaseManifest {
    ProgramVersion version;
    std::vector<ReleaseFile> files;

    // The entry of that exact name, or nullptr.
    const ReleaseFile* file(const QString& name) const;
};

// "manifesto.txt".
QString ManifestName();

constexpr qint64 kMaxManifestSize = 16 * 1024;
constexpr int kMaxReleaseFiles = 64;
// The largest file a release may list: the calculator's own limit.
constexpr qint64 kMaxReleaseFileSize = 512LL * 1024 * 1024;

// "1.0.5.3".
QString VersionText(const ProgramVersion& version);
// Negative, zero or positive as a is older than, the same as or newer than b, part by part.
int CompareVersions(const ProgramVersion& a, const ProgramVersion& b);
// Reads "1.0.5.3" strictly (four parts of at most four digits, no sign, no leading zeros);
// false when text is not such a version.
bool ParseVersionText(const QByteArray& text, ProgramVersion& version);

// The manifest's text.
QByteArray WriteReleaseManifest(const ReleaseManifest& manifest);
// Reads a manifest's text strictly: any line out of place or malformed is refused. Throws Error
// naming the line.
ReleaseManifest ParseReleaseManifest(const QByteArray& text);

// The entry of path's file as the publisher lists it: its name, size and SHA-256. Throws Error
// when the file cannot be read.
ReleaseFile DescribeReleaseFile(const QString& path, const QString& name);

// Refuses (Error, in Portuguese, ending with what was left unchanged) a downloaded file at path
// that the manifest does not list under name, or whose size or SHA-256 differs from its entry.
void CheckAgainstManifest(const ReleaseManifest& manifest, const QString& name, const QString& path,
                          const QString& unchanged);

// The largest download to accept for name: its listed size, or nothing for a file the manifest
// does not list (which is refused before it is fetched).
qint64 ListedSize(const ReleaseManifest& manifest, const QString& name);

// Fetches location + "manifesto.txt" and its signature into folder, verifies the signature
// against publicKey and reads the manifest into manifest. Returns the transfer that failed
// (connection, timeout, abort, server error on the manifest itself), or a completed result with
// the manifest filled. Throws Error, in Portuguese, when the manifest cannot be trusted: no key
// in the build, no signature, a signature that does not verify, or a malformed text.
TransferResult DownloadReleaseManifest(HttpClient& http, const QString& location,
                                       const QString& folder, const QByteArray& publicKey,
                                       ReleaseManifest& manifest,
                                       const HttpClient::Progress& progress = {});

} // namespace quorra
