/*
 * Test support for earnings calculations. It builds a program database with the case tables and a
 * correction index, and gives tests one case, kCase, to fill. Rows are made with newRow or
 * periodRow, which set PROCESSO_ID to kCase, and are written with store. insertCase writes the
 * case record and passes the contract dates to the statement services, so call it before
 * openStatement. month() then reads months of that session. Amount turns decimal text into Money
 * without floating point.
 */
#include "core/engine/EarningsFixture.h"

#include "base/Error.h"
#include "core/database/RowStore.h"
#include "core/store/CaseTables.h"

#include <algorithm>
#include <string_view>

namespace quorra::test {

// Builds one integer of whole digits followed by decimal digits, then scales it to four decimal
// places. For example, "423.08" gives count 42308, and two more places make 4230800 units. "-200"
// gives 2000000 units, then negated.
Money Amount(const char* decimal) {
    const std::string_view text = decimal ? decimal : "";
    const bool negative = text.starts_with('-');
    qint64 count = 0;
    int wholeDigits = 0;
    int decimals = -1; // no point yet
    // An empty text or a lone "-" fails before the loop runs.
    bool valid = text.size() > (negative ? 1u : 0u);
    for (size_t i = negative ? 1 : 0; valid && i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && decimals < 0 && wholeDigits > 0) {
            decimals = 0;
        } else if (c >= '0' && c <= '9' && decimals < 0 && wholeDigits < 14) {
            count = count * 10 + (c - '0');
            ++wholeDigits;
        } else if (c >= '0' && c <= '9' && decimals >= 0 && decimals < 4) {
            count = count * 10 + (c - '0');
            ++decimals;
        } else {
            valid = false;
        }
    }
    // decimals == 0 means the text ends in a point, as in "5.". A leading point is already
    // rejected at the '.' branch, because it needs a whole digit first.
    if (!valid || decimals == 0) {
        ADD_FAILURE() << "Amount(\"" << text
                      << "\") is not a decimal amount with at most four decimals";
        return Money();
    }
    // Pads to four decimals. "0.5" has one decimal, so it is multiplied by 10 three times, giving
    // 5000.
    for (int place = std::max(decimals, 0); place < 4; ++place)
        count *= 10;
    return Money::fromUnits(negative ? -count : count);
}

EarningsFixture::EarningsFixture()
    : database(program.database())
    , modules(database, clock)
    , services(modules.statementServices) {
    // Status output from creating the tables goes to this local sink and is discarded.
    StatusSink quiet;
    CreateCaseTables(database, quiet);
    // Adds index 100 on the first day of each month from January 2000 through December 2010, 132
    // dates in all.
    for (QDate day(2000, 1, 1); day.year() <= 2010; day = day.addMonths(1))
        program.insertIndex(day, 100.0);
}

Row EarningsFixture::insertCase(const QDate& start, const QDate& end, const QDate& update,
                                Money salary, const QString& unit) {
    Row row(CaseTable(u"TAB_PROCESSO"));
    row.setInteger(u"PROCESSO_ID", kCase);
    row.setInteger(u"NUMERO", kCase);
    row.setDate(u"DATA_INICIO_PACTO", start);
    row.setDate(u"DATA_FIM_PACTO", end);
    row.setDate(u"DATA_ATUALIZACAO", update);
    row.setMoney(u"SALARIO_FIXO", salary);
    row.setText(u"UNIDADE_SALARIO_FIXO", unit);
    // Every CALCULA_* column of the table is set to "N". A test must switch items on itself.
    for (const ColumnDef& column : row.table().columns) {
        if (column.name.startsWith(QLatin1String("CALCULA_")))
            row.setText(column.name, QStringLiteral("N"));
    }
    store(row);
    // A first-of-month update date inside 2000–2010 already has index 100 from the constructor. An
    // update date on the 1st outside those years gets no index here.
    if (update.day() != 1)
        program.insertIndex(update, 100.0);
    services.setContractStart(start);
    services.setContractEnd(end);
    return row;
}

void EarningsFixture::insertHistory(int year, int month, Money fixed, const QString& unit,
                                    Money variable, Money paradigm, const QString& paradigmUnit) {
    Row row = newRow(QStringLiteral("TAB_VARIACAO_SALARIAL"));
    row.setInteger(u"ANO", year);
    row.setInteger(u"MES", month);
    row.setMoney(u"SALARIO_FIXO", fixed);
    row.setText(u"UNIDADE_SALARIO_FIXO", unit);
    row.setMoney(u"SALARIO_VARIAVEL", variable);
    row.setMoney(u"PARADIGMA", paradigm);
    row.setText(u"UNIDADE_PARADIGMA", paradigmUnit);
    store(row);
}

// Starts at the first of the start month, so partial months are included. 10/03/2004 to 15/05/2004
// gives March, April and May.
void EarningsFixture::insertHistoryRange(const QDate& start, const QDate& end, Money fixed) {
    for (QDate d(start.year(), start.month(), 1); d <= end; d = d.addMonths(1))
        insertHistory(d.year(), d.month(), fixed);
}

void EarningsFixture::insertContract(const QDate& start, const QDate& end, const QDate& update,
                                     Money salary) {
    insertCase(start, end, update, salary);
    insertHistoryRange(start, end, salary);
}

// Only CalculationError is caught. Any other exception propagates out of this call.
QString EarningsFixture::CalculationMessage(const std::function<void()>& work) {
    try {
        work();
    } catch (const CalculationError& error) {
        return error.message();
    }
    return {};
}

Row EarningsFixture::newRow(const QString& table) const {
    Row row(CaseTable(table));
    row.setInteger(u"PROCESSO_ID", kCase);
    return row;
}

Row EarningsFixture::periodRow(const QString& table, int year, int firstMonth,
                               int lastMonth) const {
    Row row = newRow(table);
    row.setInteger(u"ANO_INICIAL", year);
    row.setInteger(u"MES_INICIAL", firstMonth);
    row.setInteger(u"ANO_FINAL", year);
    row.setInteger(u"MES_FINAL", lastMonth);
    row.setText(u"IND_APENAS_REFLEXO", QStringLiteral("N"));
    return row;
}

void EarningsFixture::store(const Row& row) {
    RowStore(database).insert(row);
}

std::vector<Row> EarningsFixture::rows(const QString& table) const {
    return RowStore(database).caseRows(CaseTable(table), kCase);
}

void EarningsFixture::openStatement() {
    // Replaces any earlier session. It relies on insertCase having set the contract dates on
    // services.
    session = std::make_unique<StatementSession>(services, kCase, feedback);
}

StatementMonth& EarningsFixture::month(int year, int month) {
    StatementMonth* row = services.findStatementMonth(year, month);
    // The expectation records the failure. The throw then ends the test instead of dereferencing
    // null.
    EXPECT_NE(row, nullptr) << month << "/" << year;
    if (!row)
        throw std::runtime_error("no statement month");
    return *row;
}

} // namespace quorra::test
