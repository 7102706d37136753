/*
 * Reads single rows of the reference tables (DIARIO, VALORES, FAIXASINSS, FAIXASIR) by date or by
 * year and month, turning a missing row into std::nullopt. The band reads go through ReadMonthRow,
 * which binds year and month and hands the first row to a reader. The readers take numbers by
 * column position through Number, so the column order of each SELECT must match the indices they
 * use.
 */
#include "core/reference/ReferenceLookup.h"

#include "base/Calendar.h"
#include "core/database/Database.h"
#include "core/database/SqlStatement.h"

#include <QSqlQuery>
#include <utility>

namespace quorra {

namespace {

// A number as the generic layer converts it: the stored real, or the conversion of whatever else
// a damaged table holds there.
double Number(const SqlStatement& row, int column) {
    // Falls back to the variant conversion so that a text or integer stored in a real column still
    // gives a number; text that is no number gives 0.
    return row.isReal(column) ? row.real(column) : row.variant(column).toDouble();
}

// The row of a monthly table for (year, month) read by readRow, or std::nullopt. Asked for
// month after month in a run, the statement is kept compiled.
template <typename ReadRow>
auto ReadMonthRow(const Database& database, const QString& sql, int year, int month,
                  ReadRow readRow)
    -> std::optional<decltype(readRow(std::declval<SqlStatement&>()))> {
    StatementUse row(database.statement(sql));
    // Year binds placeholder 0 and month placeholder 1, so the SQL must ask for Ano before Mes.
    row->bindInteger(0, year);
    row->bindInteger(1, month);
    // Only the first matching row is read; no row gives std::nullopt.
    if (!row->step())
        return std::nullopt;
    return readRow(*row);
}

constexpr const char* kInssBandColumns =
    "LimiteMinimo, Limite1, Percentual1, Limite2, Percentual2, "
    "Limite3, Percentual3, Limite4, Percentual4, Limite5, "
    "Percentual5";

// The bands of a row of FAIXASINSS read as "SELECT Mes, <kInssBandColumns>".
InssBands InssBandsOf(const SqlStatement& row, int year) {
    InssBands bands;
    bands.year = year;
    // The month comes from the row, not the request, because inssBandsOfYear reads many months
    // through this.
    bands.month = static_cast<int>(row.integer(0));
    bands.minimumLimit = Number(row, 1);
    for (int i = 0; i < 5; ++i) {
        // Column 0 is Mes and 1 LimiteMinimo; band i sits at 2 + 2i and 3 + 2i, so band 5 (i = 4)
        // reads columns 10 and 11.
        bands.limits[static_cast<size_t>(i)] = Number(row, 2 + 2 * i);
        bands.rates[static_cast<size_t>(i)] = Number(row, 3 + 2 * i);
    }
    return bands;
}

} // namespace

std::optional<double> ReferenceLookup::dailyIndex(const QDate& date, int seriesCode) const {
    StatementUse row(m_database.statement(
        QStringLiteral("SELECT Indice FROM DIARIO WHERE Data = ? AND CodIndice = ?")));
    row->bindText(0, DateStorageText(date));
    row->bindInteger(1, seriesCode);
    if (!row->step())
        return std::nullopt;
    return Number(*row, 0);
}

std::optional<QDate> ReferenceLookup::latestIndexDate() const {
    // max over no rows still yields one null value, hence the isNull test.
    const QVariant value =
        m_database.scalar(QStringLiteral("SELECT max(Data) FROM DIARIO WHERE CodIndice = 1"));
    if (value.isNull())
        return std::nullopt;
    return DateFromStorageText(value.toString());
}

std::optional<double> ReferenceLookup::minimumWage(int year, int month) const {
    const QVariant value = m_database.scalar(
        QStringLiteral("SELECT SalMin FROM VALORES WHERE Mes = ? AND Ano = ?"), {month, year});
    if (!value.isValid())
        return std::nullopt;
    return value.toDouble();
}

std::optional<InssBands> ReferenceLookup::inssBands(int year, int month) const {
    return ReadMonthRow(m_database,
                        QStringLiteral("SELECT Mes, %1 FROM FAIXASINSS WHERE Ano = ? AND Mes = ?")
                            .arg(QLatin1String(kInssBandColumns)),
                        year, month,
                        [&](const SqlStatement& row) { return InssBandsOf(row, year); });
}

std::vector<InssBands> ReferenceLookup::inssBandsOfYear(int year) const {
    StatementUse row(
        m_database.statement(QStringLiteral("SELECT Mes, %1 FROM FAIXASINSS WHERE Ano = ?")
                                 .arg(QLatin1String(kInssBandColumns))));
    row->bindInteger(0, year);
    std::vector<InssBands> months;
    while (row->step())
        months.push_back(InssBandsOf(*row, year));
    return months;
}

std::optional<IncomeTaxBands> ReferenceLookup::incomeTaxBands(int year, int month) const {
    return ReadMonthRow(
        m_database,
        QStringLiteral("SELECT LimiteMinimo, Limite1, Percentual1, Deducao1, Limite2, "
                       "Percentual2, Deducao2, Limite3, Percentual3, Deducao3, PercentualMaximo, "
                       "DeducaoMaximo, DeducaoDependente, DeducaoDaBase "
                       "FROM FAIXASIR WHERE Ano = ? AND Mes = ?"),
        year, month, [&](const SqlStatement& row) {
            IncomeTaxBands bands;
            bands.year = year;
            // The month is the request's, since this SELECT carries no Mes column.
            bands.month = month;
            bands.exemptionLimit = Number(row, 0);
            for (int i = 0; i < 3; ++i) {
                // After LimiteMinimo at 0, band i takes limit, rate and deduction at 1 + 3i, 2 +
                // 3i and 3 + 3i: the third band reads 7, 8 and 9, leaving 10 to 13 for the fixed
                // fields below.
                bands.limits[static_cast<size_t>(i)] = Number(row, 1 + 3 * i);
                bands.rates[static_cast<size_t>(i)] = Number(row, 2 + 3 * i);
                bands.deductions[static_cast<size_t>(i)] = Number(row, 3 + 3 * i);
            }
            bands.topRate = Number(row, 10);
            bands.topDeduction = Number(row, 11);
            bands.dependantDeduction = Number(row, 12);
            bands.baseDeduction = Number(row, 13);
            return bands;
        });
}

std::optional<YearMonth> ReferenceLookup::latestInssMonth() const {
    QSqlQuery query = m_database.execute(
        QStringLiteral("SELECT Ano, Mes FROM FAIXASINSS ORDER BY Ano DESC, Mes DESC LIMIT 1"));
    if (!query.next())
        return std::nullopt;
    return YearMonth{query.value(0).toInt(), query.value(1).toInt()};
}

QString TablesCoverageText(const ReferenceLookup& lookup) {
    const auto latest = lookup.latestInssMonth();
    if (!latest)
        return QStringLiteral("Tabelas atualizadas até —");
    return QStringLiteral("Tabelas atualizadas até %1 de %2.")
        .arg(MonthName(latest->month))
        .arg(latest->year);
}

} // namespace quorra
