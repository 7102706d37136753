#pragma once

#include "base/Money.h"
#include "core/database/Schema.h"
#include "core/database/SqlStatement.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariant>
#include <optional>
#include <variant>
#include <vector>

namespace quorra {

// One value of a column. Its meaning comes from the column type: integers, identifiers, Money
// (ten-thousandths) and decimals (counts of 10^-scale) are held as qint64.
using FieldValue = std::variant<std::monostate, qint64, double, QDate, QDateTime, QString>;

// One row of a table of the catalogue, with typed access by column name (any letter case).
// A read of a null column gives 0, the empty text or a null date.
class Row {
public:
    // The largest magnitude of a FLOAT column (a correction factor): the case file writes such a
    // value in full and reads it back.
    static constexpr double kMaxReal = 1e15;

    explicit Row(const TableDef& table);

    const TableDef& table() const { return *m_table; }
    const FieldValue& value(int index) const { return m_values[static_cast<size_t>(index)]; }
    void setValue(int index, FieldValue value);

    bool isNull(QStringView column) const;
    qint64 integer(QStringView column) const;
    Money money(QStringView column) const;
    // A Decimal column as a real number (12.5 for 12,50 in DECIMAL(6, 2)).
    long double decimal(QStringView column) const;
    // The stored count of a Decimal column (1250 for 12,50 in DECIMAL(6, 2)).
    qint64 scaled(QStringView column) const;
    double real(QStringView column) const;
    QDate date(QStringView column) const;
    QDateTime timestamp(QStringView column) const;
    QString text(QStringView column) const;

    void setNull(QStringView column);
    void setInteger(QStringView column, qint64 value);
    void setMoney(QStringView column, Money value);
    // Rounds a real number to the column's decimals, ties to even. Throws Error when it has more
    // digits than the column holds.
    void setDecimal(QStringView column, long double value);
    void setScaled(QStringView column, qint64 value);
    // Throws Error for a value that is not finite or beyond ±kMaxReal.
    void setReal(QStringView column, double value);
    void setDate(QStringView column, const QDate& value);
    void setTimestamp(QStringView column, const QDateTime& value);
    // An empty text is stored as null.
    void setText(QStringView column, const QString& value);

    // The value as the case file writes it (Brazilian conventions); empty for null.
    QString fileText(int index) const;
    // Sets a column from a case-file text; returns an error message when the column cannot take
    // the value (wrong form, out of range, a character outside Windows-1252).
    std::optional<QString> setFromFileText(int index, QStringView text);

    // The value as bound to a statement of the database, and back.
    QVariant storageValue(int index) const;
    void setFromStorage(int index, const QVariant& value);
    // The same through SQLite's own statements: binds the column at the statement's position,
    // and reads it from the statement's current row.
    void bindStorage(int index, SqlStatement& statement, int position) const;
    void setFromStatement(int index, const SqlStatement& statement, int column);

private:
    int require(QStringView column) const;

    const TableDef* m_table;
    std::vector<FieldValue> m_values;
};

} // namespace quorra
