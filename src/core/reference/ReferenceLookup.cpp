#include "core/reference/ReferenceLookup.h"

#include "base/Calendar.h"
#include "core/database/Database.h"

#include <QSqlQuery>

namespace quorra {

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// The row of a monthly table for (year, month), or nullptr. Asked for month after month in a
// run, the statement is kept compiled; the caller finishes it after reading the row.
QSqlQuery* MonthRow(const Database& database, const QString& sql, int year, int month) {
    QSqlQuery& query = database.cachedStatement(sql);
    query.bindValue(0, year);
    query.bindValue(1, month);
    Database::execute(query);
    if (query.next())
        return &query;
    query.finish();
    return nullptr;
}

} // namespace

std::optional<double> ReferenceLookup::dailyIndex(const QDate& date, int seriesCode) const {
    const QVariant value = m_database.scalar(
        QStringLiteral("SELECT Indice FROM DIARIO WHERE Data = ? AND CodIndice = ?"),
        {date.toString(kDateFormat), seriesCode});
    if (!value.isValid())
        return std::nullopt;
    return value.toDouble();
}

std::optional<QDate> ReferenceLookup::latestIndexDate() const {
    const QVariant value =
        m_database.scalar(QStringLiteral("SELECT max(Data) FROM DIARIO WHERE CodIndice = 1"));
    if (value.isNull())
        return std::nullopt;
    return QDate::fromString(value.toString(), kDateFormat);
}

std::optional<double> ReferenceLookup::minimumWage(int year, int month) const {
    const QVariant value = m_database.scalar(
        QStringLiteral("SELECT SalMin FROM VALORES WHERE Mes = ? AND Ano = ?"), {month, year});
    if (!value.isValid())
        return std::nullopt;
    return value.toDouble();
}

std::optional<InssBands> ReferenceLookup::inssBands(int year, int month) const {
    QSqlQuery* const row =
        MonthRow(m_database,
                 QStringLiteral("SELECT LimiteMinimo, Limite1, Percentual1, Limite2, Percentual2, "
                                "Limite3, Percentual3, Limite4, Percentual4, Limite5, Percentual5 "
                                "FROM FAIXASINSS WHERE Ano = ? AND Mes = ?"),
                 year, month);
    if (!row)
        return std::nullopt;
    QSqlQuery& query = *row;
    InssBands bands;
    bands.year = year;
    bands.month = month;
    bands.minimumLimit = query.value(0).toDouble();
    for (int i = 0; i < 5; ++i) {
        bands.limits[static_cast<size_t>(i)] = query.value(1 + 2 * i).toDouble();
        bands.rates[static_cast<size_t>(i)] = query.value(2 + 2 * i).toDouble();
    }
    query.finish();
    return bands;
}

std::optional<IncomeTaxBands> ReferenceLookup::incomeTaxBands(int year, int month) const {
    QSqlQuery* const row = MonthRow(
        m_database,
        QStringLiteral("SELECT LimiteMinimo, Limite1, Percentual1, Deducao1, Limite2, "
                       "Percentual2, Deducao2, Limite3, Percentual3, Deducao3, PercentualMaximo, "
                       "DeducaoMaximo, DeducaoDependente, DeducaoDaBase "
                       "FROM FAIXASIR WHERE Ano = ? AND Mes = ?"),
        year, month);
    if (!row)
        return std::nullopt;
    QSqlQuery& query = *row;
    IncomeTaxBands bands;
    bands.year = year;
    bands.month = month;
    bands.exemptionLimit = query.value(0).toDouble();
    for (int i = 0; i < 3; ++i) {
        bands.limits[static_cast<size_t>(i)] = query.value(1 + 3 * i).toDouble();
        bands.rates[static_cast<size_t>(i)] = query.value(2 + 3 * i).toDouble();
        bands.deductions[static_cast<size_t>(i)] = query.value(3 + 3 * i).toDouble();
    }
    bands.topRate = query.value(10).toDouble();
    bands.topDeduction = query.value(11).toDouble();
    bands.dependantDeduction = query.value(12).toDouble();
    bands.baseDeduction = query.value(13).toDouble();
    query.finish();
    return bands;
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
