#pragma once

#include <QString>
#include <vector>

// The binary table files of the download server: "FaixasINSS.dat", "Diario.dat", "Valores.dat"
// and "FaixasIR2.dat". Fixed-size little-endian records without a header: signed 32-bit integers,
// IEEE 754 doubles, dates as doubles counting days since 30/12/1899.
namespace quorra {

class Database;
class Feedback;

enum class TableFileKind { FaixasInss, Diario, Valores, FaixasIr };

struct TableFileFormat {
    TableFileKind kind;
    QString fileName;  // as published: "Diario.dat"
    QString tableName; // the reference table it fills: "DIARIO"
    int recordSize;
};

const std::vector<TableFileFormat>& TableFileFormats();
const TableFileFormat& TableFileFormatOf(TableFileKind kind);
// The format whose file name matches the name of path, without regard to letter case.
const TableFileFormat* TableFileFormatForPath(const QString& path);

enum class ImportMode { Merge, Replace };

// Merges the records of a table file into its table: a record whose key exists replaces that
// row's values, any other record becomes a new row. Replace empties the table first. The whole
// file is one unit of work: a file that cannot be read or holds an impossible value stops with
// a message naming the file and leaves the table as it was. A trailing part shorter than one
// record is ignored. Status "Atualizando : <table>"; the gauge runs over the records.
void ImportTableFile(Database& database, const TableFileFormat& format, const QString& path,
                     ImportMode mode, Feedback& feedback);

// Writes the whole table as its table file, replacing path only when the file is complete.
void ExportTableFile(const Database& database, const TableFileFormat& format, const QString& path);

} // namespace quorra
