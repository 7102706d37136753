#pragma once

#include <QDate>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace quorra {

class Database;

// The INSS employee bands of one month. A band that does not exist has limit 0.
struct InssBands {
    int year = 0;
    int month = 0;
    double minimumLimit = 0;
    std::array<double, 5> limits{};
    std::array<double, 5> rates{}; // percent
};

// The monthly income-tax table of one month.
struct IncomeTaxBands {
    int year = 0;
    int month = 0;
    double exemptionLimit = 0;
    std::array<double, 3> limits{};
    std::array<double, 3> rates{}; // percent
    std::array<double, 3> deductions{};
    double topRate = 0;
    double topDeduction = 0;
    double dependantDeduction = 0;
    double baseDeduction = 0;
};

struct YearMonth {
    int year = 0;
    int month = 0;
};

// Reads of the reference tables by key. A missing row is std::nullopt; the caller reports it.
class ReferenceLookup {
public:
    explicit ReferenceLookup(const Database& database)
        : m_database(database) {}

    // The index of a series (1: monetary correction) on an exact date.
    std::optional<double> dailyIndex(const QDate& date, int seriesCode = 1) const;
    // The latest day of series 1.
    std::optional<QDate> latestIndexDate() const;
    // SalMin of a month; empty columns read as 0.
    std::optional<double> minimumWage(int year, int month) const;
    std::optional<InssBands> inssBands(int year, int month) const;
    // The bands of every month of a year the table holds, in no particular order.
    std::vector<InssBands> inssBandsOfYear(int year) const;
    std::optional<IncomeTaxBands> incomeTaxBands(int year, int month) const;
    // The latest month of the INSS bands: how far the tables reach.
    std::optional<YearMonth> latestInssMonth() const;

private:
    const Database& m_database;
};

// "Tabelas atualizadas até Março de 2009." from the latest month of the INSS bands;
// "Tabelas atualizadas até —" when the table is empty.
QString TablesCoverageText(const ReferenceLookup& lookup);

} // namespace quorra
