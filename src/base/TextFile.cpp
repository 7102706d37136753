#include "base/TextFile.h"

#include "base/Error.h"
#include "base/FileErrorText.h"
#include "base/Windows1252.h"

#include <QFile>
#include <QSaveFile>

namespace quorra {

std::optional<QStringList> ReadTextLines(const QString& path) {
    QFile file(path);
    if (!file.exists())
        return std::nullopt;
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.")
                        .arg(path, FileErrorText(file)));
    }
    QString text = DecodeWindows1252(file.readAll());
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

void WriteTextLines(const QString& path, const QStringList& lines) {
    QString text;
    for (const QString& line : lines)
        text += line + QLatin1String("\r\n");
    const auto bytes = EncodeWindows1252(text);
    if (!bytes) {
        throw Error(QStringLiteral("O arquivo \"%1\" não pode guardar o caractere \"%2\".")
                        .arg(path, FirstCharacterOutsideWindows1252(text)));
    }
    WriteFileAtomically(path, *bytes);
}

QByteArray ReadFileWhole(const QString& path, qint64 maxBytes, const QString& kindOfFile) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.")
                        .arg(path, FileErrorText(file)));
    }
    constexpr qint64 kMegabyte = 1024 * 1024;
    if (file.size() > maxBytes) {
        throw Error(QStringLiteral("O arquivo \"%1\" tem %2 MB e não é um %3 (o máximo é %4 MB).")
                        .arg(path)
                        .arg(file.size() / kMegabyte)
                        .arg(kindOfFile)
                        .arg(maxBytes / kMegabyte));
    }
    // Read after the size check: a read bounded by the limit would reserve the whole limit.
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.")
                        .arg(path, FileErrorText(file)));
    }
    return bytes;
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes) {
    QSaveFile file(path);
    // Unbuffered, so that a short write (a full disk) shows in the count written: a buffered
    // flush can report success after writing only part of the file.
    bool written = file.open(QIODevice::WriteOnly | QIODevice::Unbuffered);
    QString reason = FileErrorText(file);
    if (written && file.write(bytes) != bytes.size()) {
        written = false;
        reason = file.error() == QFileDevice::NoError
                     ? QStringLiteral("a gravação ficou incompleta (disco cheio?)")
                     : FileErrorText(file);
    }
    if (written && !file.commit()) {
        written = false;
        reason = FileErrorText(file);
    }
    if (!written) {
        throw Error(
            QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2").arg(path, reason));
    }
}

} // namespace quorra
