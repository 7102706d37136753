#pragma once

#include <QByteArray>
#include <QStringView>

namespace quorra {

// Writes the syntax of a Rich Text Format stream: groups, control words and text. Text is
// escaped for a stream in the Windows-1252 code page: "\", "{" and "}" are quoted, characters of
// the code page above ASCII become \'hh and any other character \uN with "?" for readers that
// do not know Unicode (the stream must declare \uc1).
class RtfWriter {
public:
    void beginGroup();
    void endGroup();
    // "\name" or "\nameN".
    void controlWord(const char* name);
    void controlWord(const char* name, int parameter);
    // A line break in the stream, which readers ignore; it keeps the file readable in a diff.
    void lineBreak();
    // Text after a control word is set apart from it by the space that ends the word.
    void text(QStringView text);
    // Binary data of a picture as hexadecimal digits, in lines of 128.
    void hexData(const QByteArray& bytes);

    // The stream written so far.
    const QByteArray& data() const { return m_data; }

private:
    QByteArray m_data;
    bool m_afterControlWord = false;
};

} // namespace quorra
