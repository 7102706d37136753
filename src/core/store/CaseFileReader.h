#pragma once

#include "core/database/RowStore.h"

#include <QString>
#include <QStringView>
#include <map>
#include <optional>

namespace quorra {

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
    // the file. A column the table does not have is reported with a message and drops the row,
    // as does a row of another case than the first case record's; the import goes on. Throws
    // Error, naming the file, the line and the table, when a value does not fit its column, a
    // key column is empty or the key already exists.
    void importCaseRow(const TableDef& table, QStringView rowText, int line);
    // Drops, with a message per table, the rows stored before the case record that belong to
    // another case.
    void dropRowsOfOtherCases();
    int storedRows(const TableDef& table) const;
    int droppedRows() const { return m_dropped; }

private:
    Database& m_database;
    UserPrompts& m_prompts;
    QString m_path;
    std::map<const TableDef*, RowInserter> m_inserters;
    std::map<const TableDef*, int> m_stored;
    std::optional<qint64> m_caseId;
    int m_dropped = 0;
};

// Replaces the content of the case tables by the case of the file ("importCaseFile" up to the
// point where the case is shown): checks the encoding and the root element, empties the case
// tables (created at the program's start) and imports every table element, as one unit of work.
// Throws Error with the message for the user; the case tables are then as they were before, and the
// file is only read. Returns the number of rows dropped with a message (an unknown column, a row
// of another case): a caller must not write the case over that file without telling the user.
int ImportCaseFileRows(Database& database, const QString& path, UserPrompts& prompts,
                       StatusSink& status);

} // namespace quorra
