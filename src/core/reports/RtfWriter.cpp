#include "core/reports/RtfWriter.h"

#include "base/Windows1252.h"

namespace quorra {

void RtfWriter::beginGroup() {
    m_data += '{';
    m_afterControlWord = false;
}

void RtfWriter::endGroup() {
    m_data += '}';
    m_afterControlWord = false;
}

void RtfWriter::controlWord(const char* name) {
    m_data += '\\';
    m_data += name;
    m_afterControlWord = true;
}

void RtfWriter::controlWord(const char* name, int parameter) {
    controlWord(name);
    m_data += QByteArray::number(parameter);
}

void RtfWriter::hexData(const QByteArray& bytes) {
    const QByteArray hex = bytes.toHex();
    for (qsizetype at = 0; at < hex.size(); at += 128) {
        lineBreak();
        m_data += hex.mid(at, 128);
    }
    lineBreak();
}

void RtfWriter::lineBreak() {
    m_data += "\r\n"; // also ends a control word before it
    m_afterControlWord = false;
}

void RtfWriter::text(QStringView text) {
    static const char kHex[] = "0123456789abcdef";
    if (text.isEmpty())
        return;
    if (m_afterControlWord)
        m_data += ' '; // the delimiter of the control word, swallowed by the reader
    m_afterControlWord = false;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u'\\' || u == u'{' || u == u'}') {
            m_data += '\\';
            m_data += static_cast<char>(u);
        } else if (u == u'\t') {
            m_data += "\\tab ";
        } else if (u == u'\n') {
            m_data += "\\line ";
        } else if (u >= 0x20 && u < 0x7F) {
            m_data += static_cast<char>(u);
        } else if (const auto byte = EncodeWindows1252(QStringView(&c, 1)); byte && u >= 0xA0) {
            // A character of the code page above ASCII (its C1 controls are not characters).
            const auto b = static_cast<unsigned char>(byte->at(0));
            m_data += "\\'";
            m_data += kHex[b >> 4];
            m_data += kHex[b & 0xF];
        } else {
            // \u takes a signed 16-bit value; "?" is what readers without Unicode show.
            m_data += "\\u";
            m_data += QByteArray::number(static_cast<qint16>(u));
            m_data += '?';
        }
    }
}

} // namespace quorra
