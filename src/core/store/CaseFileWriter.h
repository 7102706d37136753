#pragma once

#include <QByteArray>
#include <QString>

namespace quorra {

class Database;

// The case file of a case: "<PROCESSO>", one element per row of every case table in the order
// of the case table list, one line per column that is not null, "</PROCESSO>"; Windows-1252,
// CR LF after every line, numbers and dates in Brazilian form.
QByteArray CaseFileBytes(const Database& database, qint64 caseId);

// Writes the case file at path, replacing the file there only once the new one is complete.
// Throws Error (naming the file) when the file cannot be written; the previous file then stays
// as it was.
void WriteCaseFile(const Database& database, const QString& path, qint64 caseId);
// WriteCaseFile, then the path enters the recent-files list of the program folder.
void ExportCaseFile(const Database& database, const QString& path, qint64 caseId,
                    const QString& programFolder);

} // namespace quorra
