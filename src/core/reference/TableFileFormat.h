#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

// The binary table files of the download server: "FaixasINSS.dat", "Diario.dat", "Valores.dat"
// and "FaixasIR2.dat". Fixed-size little-endian records without a header: signed 32-bit integers,
// IEEE 754 doubles, dates as doubles counting days since 30/12/1899.
namespace quorra {

enum class TableFileKind { FaixasInss, Diario, Valores, FaixasIr };

struct TableFileFormat {
    TableFileKind kind;
    QString fileName;  // as published: "Diario.dat"
    QString tableName; // the reference table it fills: "DIARIO"
    int recordSize;
    QStringList keys;    // the key columns: Ano and Mes, or CodIndice and Data
    QStringList reals;   // the real columns that follow, one after the other
    QString exportOrder; // the order of the published file
};

const std::vector<TableFileFormat>& TableFileFormats();
const TableFileFormat& TableFileFormatOf(TableFileKind kind);
// The format whose file name matches the name of path, without regard to letter case.
const TableFileFormat* TableFileFormatForPath(const QString& path);

// The largest table file read: the daily index of a century with a dozen series is a few MB.
constexpr qsizetype kMaxTableFileSize = 64 * 1024 * 1024;

// Decodes and checks a whole table file before anything is stored: its size is a whole number
// of records, the keys come in the published order without repeats, and every value is
// plausible for its table: dates and years from 1900 to 2199; the daily index of series 1, and
// of any other series with a day other than the first of a month, from 10^-6 to 10^9; a series
// whose records all fall on the first of a month holds monthly rates from -50 to 100 percent;
// percentages from 0 to 100; amounts from 0 to the money range; a minimum wage above 0; band
// limits rising, the unused bands (0) last.
// Returns the records as the values of the key and real columns (a Data as ISO text). Throws
// Error naming the file (path), the record and a short value, in Portuguese.
std::vector<QVariantList> ReadTableFileRecords(const TableFileFormat& format,
                                               const QByteArray& bytes, const QString& path);

} // namespace quorra
