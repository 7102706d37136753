/*
 * Parses RTF one byte at a time, tracking group depth, to validate the stream and collect what the
 * tests compare. Text goes into the current cell until \cell moves it into the row, and \row moves
 * the row into the result. \trhdr and \sbkpage are counted, and text inside the font table and
 * information groups is dropped.
 */
#include "core/reports/RtfReader.h"

#include "base/Windows1252.h"

namespace quorra::test {

RtfContent ReadRtf(const QByteArray& rtf) {
    RtfContent content;
    if (!rtf.startsWith("{\\rtf1")) {
        content.error = QStringLiteral("no {\\rtf1 at the start");
        return content;
    }
    int depth = 0;
    int skipDepth = 0; // depth of a group whose text is not document text, 0 when none
    bool closed = false;
    QString cell;
    QStringList row;
    // All text, from plain bytes and from decoded escapes alike, passes here, so skipped groups
    // drop it in one place.
    const auto addText = [&](const QString& text) {
        if (skipDepth == 0)
            cell += text;
    };
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        // Once the outer group has closed, only line breaks may follow.
        if (closed && c != '\r' && c != '\n') {
            content.error = QStringLiteral("text after the last group at %1").arg(i);
            return content;
        }
        if (c == '{') {
            ++depth;
        } else if (c == '}') {
            // The skipped group ends at the brace that closes it, checked at its own depth before
            // depth is decremented.
            if (depth == skipDepth)
                skipDepth = 0;
            if (--depth == 0)
                closed = true;
            if (depth < 0) {
                content.error = QStringLiteral("unbalanced } at %1").arg(i);
                return content;
            }
        } else if (c == '\r' || c == '\n') {
            // CR and LF in RTF only break up the stream and are not document text.
            continue;
        } else if (c != '\\') {
            addText(QString(QChar::fromLatin1(c)));
        } else if (i + 1 < rtf.size() && !QChar::fromLatin1(rtf[i + 1]).isLetter()) {
            const char symbol = rtf[++i];
            if (symbol == '\'') {
                bool ok = false;
                // \'hh takes the next two characters as hex. "\'c1" yields one byte, decoded
                // through Windows-1252, and i += 2 then skips the two digits.
                const int byte = rtf.mid(i + 1, 2).toInt(&ok, 16);
                if (!ok) {
                    content.error = QStringLiteral("bad \\' escape at %1").arg(i);
                    return content;
                }
                addText(DecodeWindows1252(QByteArray(1, static_cast<char>(byte))));
                i += 2;
            } else if (symbol == '\\' || symbol == '{' || symbol == '}') {
                addText(QString(QChar::fromLatin1(symbol)));
            } else {
                content.error = QStringLiteral("unknown control symbol \\%1").arg(symbol);
                return content;
            }
        } else {
            // A control word is a run of letters, then an optional '-' and digits as its
            // parameter. "\cellx2880" is word "cellx" with parameter 2880, and with no digits
            // toInt gives 0.
            qsizetype end = i + 1;
            while (end < rtf.size() && QChar::fromLatin1(rtf[end]).isLetter())
                ++end;
            const QString word = QString::fromLatin1(rtf.mid(i + 1, end - i - 1));
            qsizetype numberEnd = end;
            if (numberEnd < rtf.size() && rtf[numberEnd] == '-')
                ++numberEnd;
            while (numberEnd < rtf.size() && QChar::fromLatin1(rtf[numberEnd]).isDigit())
                ++numberEnd;
            const int parameter = rtf.mid(end, numberEnd - end).toInt();
            // i stops on the word's last character so the loop's ++i lands on the next one.
            i = numberEnd - 1;
            if (numberEnd < rtf.size() && rtf[numberEnd] == ' ')
                ++i; // the delimiter belongs to the word
            content.controlWords.insert(word);
            if (word == QLatin1String("fonttbl") || word == QLatin1String("info"))
                skipDepth = depth;
            else if (word == QLatin1String("u")) {
                addText(QString(QChar(char16_t(parameter))));
                ++i; // the replacement character for readers without Unicode
            } else if (word == QLatin1String("tab"))
                addText(QStringLiteral("\t"));
            else if (word == QLatin1String("line"))
                addText(QStringLiteral("\n"));
            else if (word == QLatin1String("cell")) {
                row << cell;
                cell.clear();
            } else if (word == QLatin1String("row")) {
                content.rows << row;
                row.clear();
            } else if (word == QLatin1String("trhdr"))
                ++content.headerRows;
            else if (word == QLatin1String("sbkpage"))
                ++content.pageBreaks;
        }
    }
    // A stream that ends inside its first group is invalid even if everything read so far was
    // valid.
    if (!closed)
        content.error = QStringLiteral("the first group is not closed");
    return content;
}

} // namespace quorra::test
