#include "core/reference/ConsultationQueries.h"

#include "core/database/Database.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/reference/MonthlySeries.h"

#include <QSqlQuery>
#include <algorithm>
#include <map>

namespace quorra {

namespace {

constexpr int kOpenEnd = 30000;

std::vector<Row> LatestFirst(std::vector<Row> rows) {
    std::reverse(rows.begin(), rows.end());
    return rows;
}

int FieldNumber(const QString& text) {
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

int MonthKey(const QString& month, const QString& year, int whenEmpty) {
    if (month.trimmed().isEmpty() && year.trimmed().isEmpty())
        return whenEmpty;
    return FieldNumber(year) * 12 + FieldNumber(month);
}

const TableDef& MonthlySeriesTable() {
    static const TableDef table = [] {
        TableDef series;
        series.name = MonthlySeriesTableName();
        series.columns = {{QStringLiteral("Ano"), ColumnType::SmallInt},
                          {QStringLiteral("Mes"), ColumnType::SmallInt},
                          {QStringLiteral("IPCAE"), ColumnType::Float},
                          {QStringLiteral("IPCA"), ColumnType::Float},
                          {QStringLiteral("SELIC"), ColumnType::Float},
                          {QStringLiteral("TR"), ColumnType::Float},
                          {QStringLiteral("TAXA_LEGAL"), ColumnType::Float}};
        series.key = {QStringLiteral("Ano"), QStringLiteral("Mes")};
        series.buildColumnIndex();
        return series;
    }();
    return table;
}

} // namespace

const QString& MonthlySeriesTableName() {
    static const QString name = QStringLiteral("SERIES_MENSAIS");
    return name;
}

std::vector<Row> MonthlySeriesRows(const Database& database, int fromKey, int toKey) {
    const TableDef& table = MonthlySeriesTable();
    std::map<int, Row> months; // by key, so that the latest comes last
    QSqlQuery query = database.execute(
        QStringLiteral("SELECT CodIndice, Data, Indice FROM DIARIO WHERE CodIndice BETWEEN ? AND ? "
                       "AND substr(Data, 9, 2) = '01'"),
        {static_cast<int>(MonthlySeries::IpcaE), static_cast<int>(MonthlySeries::LegalRate)});
    while (query.next()) {
        const QDate day = QDate::fromString(query.value(1).toString(), Qt::ISODate);
        if (!day.isValid())
            continue;
        const int key = day.year() * 12 + day.month();
        if (key < fromKey || key > toKey)
            continue;
        auto [month, added] = months.try_emplace(key, table);
        if (added) {
            month->second.setInteger(u"Ano", day.year());
            month->second.setInteger(u"Mes", day.month());
        }
        // The columns after Ano and Mes follow the series codes in their order.
        const int column = 2 + query.value(0).toInt() - static_cast<int>(MonthlySeries::IpcaE);
        month->second.setValue(column, query.value(2).toDouble());
    }
    std::vector<Row> rows;
    for (auto it = months.rbegin(); it != months.rend(); ++it)
        rows.push_back(std::move(it->second));
    return rows;
}

std::vector<Row> DailyIndexRows(const Database& database, const QDate& start, const QDate& end) {
    return LatestFirst(RowStore(database).select(
        ReferenceTable(u"DIARIO"), QStringLiteral("CodIndice = 1 AND Data >= ? AND Data <= ?"),
        {start.toString(Qt::ISODate), end.toString(Qt::ISODate)}));
}

std::vector<Row> MonthlyRows(const Database& database, const QString& table, int fromKey,
                             int toKey) {
    if (table == MonthlySeriesTableName())
        return MonthlySeriesRows(database, fromKey, toKey);
    return LatestFirst(RowStore(database).select(
        ReferenceTable(table), QStringLiteral("Ano * 12 + Mes >= ? AND Ano * 12 + Mes <= ?"),
        {fromKey, toKey}));
}

std::variant<IndexPeriod, QString> IndexPeriodFor(const QDate& start, const QDate& end,
                                                  const QDate& today) {
    IndexPeriod period{start.isValid() ? start : QDate(1900, 1, 1),
                       end.isValid() ? end : today.addDays(60)};
    if (period.end < period.start) {
        if (end.isValid())
            return QStringLiteral("Período Final deve ser maior ou igual ao Período Inicial.");
        period.end = period.start;
    }
    return period;
}

std::optional<QDate> LatestIndexDay(const Database& database, const QDate& upTo) {
    const QVariant day = database.scalar(
        QStringLiteral("SELECT max(Data) FROM DIARIO WHERE CodIndice = 1 AND Data <= ?"),
        {upTo.toString(Qt::ISODate)});
    if (day.isNull())
        return std::nullopt;
    return QDate::fromString(day.toString(), Qt::ISODate);
}

QDate InitialIndexStart(const QDate& latestIndexDay) {
    return latestIndexDay.addDays(-11);
}

std::variant<MonthKeyRange, QString> MonthRangeFor(const QString& initialMonth,
                                                   const QString& initialYear,
                                                   const QString& finalMonth,
                                                   const QString& finalYear) {
    const MonthKeyRange range{MonthKey(initialMonth, initialYear, 0),
                              MonthKey(finalMonth, finalYear, kOpenEnd)};
    if (range.toKey < range.fromKey)
        return QStringLiteral("Mês/Ano Final deve ser maior ou igual ao Mês/Ano Inicial.");
    return range;
}

QDate InitialBandMonth(const QDate& today) {
    const QDate day = today.addDays(-365);
    return QDate(day.year(), day.month(), 1);
}

} // namespace quorra
