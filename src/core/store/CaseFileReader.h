#pragma once

#include "core/database/RowStore.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <map>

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

    // Stores the row described by the content of one table element. A column the table does
    // not have (written by a later version) is skipped and the row keeps the columns it knows.
    // Throws Error when a value does not fit its column or the key already exists.
    void importCaseRow(const TableDef& table, QStringView rowText);
    int storedRows(const TableDef& table) const;
    // Notes what was skipped ("a tabela TAB_X"), once.
    void skip(const QString& what);
    // One message naming everything skipped, if anything was.
    void reportSkipped();

private:
    Database& m_database;
    UserPrompts& m_prompts;
    QString m_path;
    QStringList m_skipped;
    std::map<const TableDef*, RowInserter> m_inserters;
    std::map<const TableDef*, int> m_stored;
};

// Replaces the content of the case tables by the case of the file ("importCaseFile" up to the
// point where the case is shown): checks the encoding and the root element, empties the case
// tables (created at the program's start) and imports every table element, as one unit of work.
// Throws Error with the message for the user; the case tables are then as they were before, and the
// file is only read.
void ImportCaseFileRows(Database& database, const QString& path, UserPrompts& prompts,
                        StatusSink& status);

} // namespace quorra
