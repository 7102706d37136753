// The escaping of texts in an RTF stream: whatever the text, the stream is 7-bit, holds no brace
// of its own, and reads back to the text (every character of the code page by \'hh, the others by
// \uN).
#include "base/Windows1252.h"
#include "core/reports/RtfWriter.h"

#include <cstdint>
#include <cstdlib>

using namespace quorra;

namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    std::abort();
}

// Reads the text back from the stream a text() call wrote (after the control word's space).
QString Decode(const QByteArray& rtf) {
    QString text;
    for (qsizetype i = 0; i < rtf.size();) {
        const char c = rtf[i];
        if (static_cast<unsigned char>(c) >= 0x80 || c == '{' || c == '}')
            std::abort();
        if (c != '\\') {
            text += QLatin1Char(c);
            ++i;
            continue;
        }
        const QByteArray rest = rtf.mid(i + 1);
        if (rest.startsWith('\\') || rest.startsWith('{') || rest.startsWith('}')) {
            text += QLatin1Char(rest[0]);
            i += 2;
        } else if (rest.startsWith("tab ")) {
            text += QLatin1Char('\t');
            i += 5;
        } else if (rest.startsWith("line ")) {
            text += QLatin1Char('\n');
            i += 6;
        } else if (rest.startsWith('\'') && rest.size() >= 3) {
            const char byte = static_cast<char>(HexValue(rest[1]) * 16 + HexValue(rest[2]));
            text += DecodeWindows1252(QByteArray(1, byte));
            i += 4;
        } else if (rest.startsWith('u')) {
            const qsizetype mark = rest.indexOf('?');
            if (mark < 0)
                std::abort();
            bool ok = false;
            const int value = rest.mid(1, mark - 1).toInt(&ok);
            if (!ok || value < -32768 || value > 32767)
                std::abort();
            text += QChar(static_cast<char16_t>(static_cast<qint16>(value)));
            i += 1 + mark + 1;
        } else {
            std::abort();
        }
    }
    return text;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The input as UTF-16 code units, so that every code unit (lone surrogates included) occurs.
    const QString text(reinterpret_cast<const QChar*>(data), static_cast<qsizetype>(size / 2));
    RtfWriter writer;
    writer.controlWord("f", 0);
    const qsizetype start = writer.data().size() + (text.isEmpty() ? 0 : 1);
    writer.text(text);
    if (Decode(writer.data().mid(start)) != text)
        std::abort();
    return 0;
}
