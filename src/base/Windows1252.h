#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

// Case files and the program's small text files are written in the Windows-1252 code page.
namespace quorra {

QString DecodeWindows1252(QByteArrayView bytes);
// std::nullopt when the text holds a character that Windows-1252 cannot represent.
std::optional<QByteArray> EncodeWindows1252(QStringView text);
// Appends the text in Windows-1252; false, with bytes as they were, when the text holds a
// character that Windows-1252 cannot represent.
bool AppendWindows1252(QByteArray& bytes, QStringView text);
// The first character of text that Windows-1252 cannot represent, or a null QChar.
QChar FirstCharacterOutsideWindows1252(QStringView text);

} // namespace quorra
