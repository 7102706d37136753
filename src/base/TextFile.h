#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

// The program's small text files and case files: Windows-1252, CR LF line ends, written whole
// through a temporary file in the same folder, so that a failed write leaves the old file as
// it was.
namespace quorra {

// The lines of a text file (an empty last line dropped); std::nullopt when the file does not
// exist. Throws Error when it exists but cannot be read.
std::optional<QStringList> ReadTextLines(const QString& path);
// Throws Error, naming the file, when a line holds a character outside Windows-1252 or the
// file cannot be written.
void WriteTextLines(const QString& path, const QStringList& lines);
// The whole content of a file of at most maxBytes. Throws Error naming the file when it cannot be
// read, or when it is larger, as no kindOfFile ("arquivo de processo") is that large.
QByteArray ReadFileWhole(const QString& path, qint64 maxBytes, const QString& kindOfFile);
// Replaces the file by bytes; throws Error naming the file when that fails.
void WriteFileAtomically(const QString& path, const QByteArray& bytes);

} // namespace quorra
