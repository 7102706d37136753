#pragma once

#include <QString>
#include <QStringList>
#include <vector>

// The column catalogue: every table of the database with its columns, types and key. It drives
// the creation statements, the typed reads and writes of rows and the text conversion of the
// case files.
namespace quorra {

enum class ColumnType {
    Identifier, // DECIMAL(18): the case identifier
    Integer,    // 32-bit
    SmallInt,   // 16-bit
    Char,       // CHAR(n), nearly always an S/N flag
    Varchar,    // varchar(n)
    Date,
    Timestamp,
    Money,   // ten-thousandths of the currency unit
    Float,   // double
    Decimal, // DECIMAL(p, s), stored as an integer count of 10^-s
};

struct ColumnDef {
    QString name;
    ColumnType type;
    int size = 0;  // characters of Char and Varchar, digits of Decimal
    int scale = 0; // decimals of Decimal
};

struct TableDef {
    QString name;
    QString title; // as in the status text "Criando Tabelas - <title>."
    std::vector<ColumnDef> columns;
    QStringList key; // empty for a table without a primary key

    // Index of the column, compared without regard to letter case; -1 when absent.
    int indexOf(QStringView column) const;
    // Builds the hash table indexOf looks names up in and the list of the column names (the
    // catalogue's tables have both; a table without them is searched column by column and its
    // list made when a statement needs it).
    void buildColumnIndex();
    const ColumnDef& column(QStringView name) const; // throws Error when absent
    bool hasKey() const { return !key.isEmpty(); }

    std::vector<int> columnSlots; // open addressing over the names' hashes; -1 is a free slot
    QString columnList;           // "A, B, C": every column in order, as statements name them
    // The statements of RowStore, made once with the catalogue (see the functions below).
    QString insertStatement;
    QString updateStatement;
    QString caseRowsStatement;
    std::vector<int> keyColumns; // the columns of key, in its order
};

// "A, B, C": the table's columns in order.
QString ColumnListOf(const TableDef& table);
// " ORDER BY K1, K2" by the key, or by the order of insertion for a table without one.
QString OrderClauseOf(const TableDef& table);
// The statements a table's rows go through, those of the catalogue's tables made once:
// "INSERT INTO T (A, B, C) VALUES (?, ?, ?)";
QString InsertStatementOf(const TableDef& table);
// "UPDATE T SET A = ?, B = ?, C = ? WHERE K1 = ? AND K2 = ?" (a table with a key);
QString UpdateStatementOf(const TableDef& table);
// "SELECT A, B, C FROM T WHERE PROCESSO_ID = ? ORDER BY K1, K2" (a case table).
QString CaseRowsStatementOf(const TableDef& table);
// The columns of the table's key in its order.
std::vector<int> KeyColumnsOf(const TableDef& table);

// The 21 case tables in the order of the case table list: dropping, case-file export and the
// check of imported element names.
const std::vector<const TableDef*>& CaseTableList();
// The same tables in the order in which they are created.
const std::vector<TableDef>& CaseTablesInCreationOrder();
// A case table by name, without regard to letter case; nullptr when it is not one.
const TableDef* FindCaseTable(QStringView name);
// Whether a table name of SQLite (any letter case) names a case table.
bool IsCaseTableName(const char* name);
// Throws Error when name is not a case table.
const TableDef& CaseTable(QStringView name);

// The reference tables shipped with the program; never dropped.
const std::vector<TableDef>& ReferenceTableDefs();
const TableDef& ReferenceTable(QStringView name);

// "CREATE TABLE name (...)" with the storage types of the database and the key clause.
QString CreateTableStatement(const TableDef& table);

} // namespace quorra
