#pragma once

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

namespace quorra::test {

// What a strict reader of RTF finds in a stream: its control words and the texts of its table
// rows, or why it is not valid.
struct RtfContent {
    QString error; // empty when the stream is valid
    QSet<QString> controlWords;
    QList<QStringList> rows;
    int headerRows = 0; // rows marked to repeat at the top of each page
    int pageBreaks = 0; // sections that start on a new page
};

// Reads a Windows-1252 RTF stream: checks that groups balance and close at its end, decodes
// \'hh and \uN (with one replacement character), skips the font table and the information
// group, and collects the text of each cell of each row.
RtfContent ReadRtf(const QByteArray& rtf);

} // namespace quorra::test
