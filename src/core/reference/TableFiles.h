#pragma once

#include "core/reference/TableFileFormat.h"

#include <QString>
#include <vector>

namespace quorra {

class Database;
class Feedback;

enum class ImportMode { Merge, Replace };

// Merges the records of a table file into its table: a record whose key exists replaces that
// row's values, any other record becomes a new row. Replace empties the table first. The whole
// file is read and checked (ReadTableFileRecords) before the table is touched, and stored as
// one unit of work: a file that cannot be read, is empty, short or implausible stops with a
// message naming the file and the record, and the table stays as it was. Status
// "Atualizando : <table>"; the gauge runs over the records.
void ImportTableFile(Database& database, const TableFileFormat& format, const QString& path,
                     ImportMode mode, Feedback& feedback);

struct TableFileImport {
    const TableFileFormat* format;
    QString path;
};

// ImportTableFile for several files at once: every file is read and checked whole before any
// table is touched, and all are stored in one unit of work, so one bad file leaves every table
// as it was. quorra-cli tables import and the update check both import through it.
void ImportTableFiles(Database& database, const std::vector<TableFileImport>& files,
                      ImportMode mode, Feedback& feedback);

// Writes the whole table as its table file, replacing path only when the file is complete.
void ExportTableFile(const Database& database, const TableFileFormat& format, const QString& path);

} // namespace quorra
