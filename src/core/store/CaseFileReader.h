#pragma once

#include "core/database/RowStore.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <map>
#include <optional>

namespace quorra {

// A case of 35 years writes about 1 MB; a file far beyond that is no case file, and reading it
// whole would only exhaust the memory.
inline constexpr qint64 kMaxCaseFileBytes = 64 * 1024 * 1024;

// The bytes of a case file, at most kMaxCaseFileBytes; throws Error naming the file otherwise.
QByteArray ReadCaseFileBytes(const QString& path);

class Database;
class StatusSink;
class UserPrompts;
struct TableDef;

// Appends rows of one case file to the case tables, one table element at a time
// ("importCaseRow"), keeping one prepared insert per table for the whole file.
class CaseRowImporter {
public:
    CaseRowImporter(Database& database, UserPrompts& prompts, QString path);

    // Stores the row described by the content of one table element, which starts on line of
    // the file. A column the table does not have (written by a later version) is skipped and the
    // row keeps the columns it knows. A row of another case than the first case record's is
    // dropped with a message; the import goes on. Throws Error, naming the file, the line and
    // the table, when a value does not fit its column, a key column is empty or the key already
    // exists.
    void importCaseRow(const TableDef& table, QStringView rowText, int line);
    // Drops, with a message per table, the rows stored before the case record that belong to
    // another case.
    void dropRowsOfOtherCases();
    int storedRows(const TableDef& table) const;
    int droppedRows() const { return m_dropped; }
    // Notes what was skipped ("a tabela TAB_X"), once.
    void skip(const QString& what);
    int skippedCount() const { return m_skippedCount; }
    // One message naming what was skipped, if anything was.
    void reportSkipped() const;

private:
    Database& m_database;
    UserPrompts& m_prompts;
    QString m_path;
    static constexpr int kSkippedNamed = 10;
    QStringList m_skipped;
    int m_skippedCount = 0;
    std::map<const TableDef*, RowInserter> m_inserters;
    std::map<const TableDef*, int> m_stored;
    std::optional<qint64> m_caseId;
    int m_dropped = 0;
};

// Replaces the content of the case tables by the case of the file ("importCaseFile" up to the
// point where the case is shown): checks the encoding and the root element, empties the case
// tables (created at the program's start) and imports every table element, as one unit of work.
// Throws Error with the message for the user; the case tables are then as they were before, and the
// file is only read. Returns the number of rows dropped (a row of another case) and of unknown
// tables and columns skipped, each with a message: a caller must not write the case over that
// file without telling the user, or it would lose them.
int ImportCaseFileRows(Database& database, const QString& path, UserPrompts& prompts,
                       StatusSink& status);

} // namespace quorra
