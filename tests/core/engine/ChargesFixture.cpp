#include "core/engine/ChargesFixture.h"

#include "core/database/RowStore.h"

#include <utility>

namespace quorra::test {

void ChargesFixture::insertContract(const QDate& start, const QDate& end, const QDate& update,
                                    Money salary) {
    insertCase(start, end, update, salary);
    insertHistoryRange(start, end, salary);
}

Row ChargesFixture::caseRecord() const {
    return stored(QStringLiteral("TAB_PROCESSO"));
}

void ChargesFixture::setCaseText(QStringView column, const QString& value) {
    Row record = caseRecord();
    record.setText(column, value);
    RowStore(database).update(record);
}

void ChargesFixture::computeItems(std::initializer_list<const char16_t*> flags) {
    Row record = caseRecord();
    choose(record, flags);
    RowStore(database).update(record);
}

void ChargesFixture::choose(Row& row, std::initializer_list<const char16_t*> columns) {
    for (const char16_t* column : columns)
        row.setText(column, QStringLiteral("S"));
}

Row ChargesFixture::stored(const QString& table) const {
    return rows(table).at(0);
}

void ChargesFixture::insertTotal(const QString& table, QStringView column, Money value) {
    Row row = newRow(table);
    for (const auto& [key, number] : {std::pair{u"ANO", 2004}, std::pair{u"MES", 1}}) {
        if (row.table().indexOf(key) >= 0)
            row.setInteger(key, number);
    }
    row.setMoney(column, value);
    store(row);
}

void ChargesFixture::insertInssBands(int year, int month, const std::array<double, 5>& limits,
                                     const std::array<double, 5>& rates) {
    database.execute(
        QStringLiteral("INSERT INTO FAIXASINSS (Ano, Mes, LimiteMinimo, Limite1, Percentual1, "
                       "Limite2, Percentual2, Limite3, Percentual3, Limite4, Percentual4, "
                       "Limite5, Percentual5) VALUES (?, ?, 0, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {year, month, limits[0], rates[0], limits[1], rates[1], limits[2], rates[2], limits[3],
         rates[3], limits[4], rates[4]});
}

void ChargesFixture::insertIncomeTaxBands(int year, int month, double exemptionLimit,
                                          const std::array<double, 3>& limits,
                                          const std::array<double, 3>& rates,
                                          const std::array<double, 3>& deductions, double topRate,
                                          double topDeduction) {
    database.execute(
        QStringLiteral("INSERT INTO FAIXASIR (Ano, Mes, LimiteMinimo, Limite1, Percentual1, "
                       "Deducao1, Limite2, Percentual2, Deducao2, Limite3, Percentual3, "
                       "Deducao3, PercentualMaximo, DeducaoMaximo, DeducaoDependente, "
                       "DeducaoDaBase) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 0, 0)"),
        {year, month, exemptionLimit, limits[0], rates[0], deductions[0], limits[1], rates[1],
         deductions[1], limits[2], rates[2], deductions[2], topRate, topDeduction});
}

void ChargesFixture::closeStatement() {
    if (session)
        session->close();
    session.reset();
}

} // namespace quorra::test
