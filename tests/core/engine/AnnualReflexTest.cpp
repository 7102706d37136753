#include "core/database/RowStore.h"
#include "core/engine/AnnualFixture.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

const QDate kStart(2003, 5, 10);
const QDate kDismissal(2005, 8, 20);

// The unhealthy-work premium on the minimum wage enters each base with the minimum wage of the
// item's own month: December or the dismissal month for the 13th salary, the last month of each
// acquisition period for vacation, the dismissal month for the notice.
class unhealthyReflex : public AnnualFixture {
protected:
    unhealthyReflex() {
        createCase(kStart, kDismissal, kDismissal);
        for (QDate month(2003, 5, 1); month <= QDate(2005, 8, 1); month = month.addMonths(1))
            program.insertMinimumWage(month.year(), month.month(), 250.0);
        program.insertMinimumWage(2004, 12, 260.0);
        program.insertMinimumWage(2005, 5, 280.0);
        program.insertMinimumWage(2005, 8, 300.0);
        record.setText(u"CALCULA_INSALUBRIDADE", QStringLiteral("S"));
        Row premium = newRow(QStringLiteral("TAB_INSALUBRIDADE"));
        premium.setInteger(u"GRAU", 2);
        premium.setText(u"BASE_CALCULO", QStringLiteral("M"));
        store(premium);
    }

    Money baseOf(const char16_t* table, const QString& condition) {
        return RowStore(database).select(CaseTable(table), condition).at(0).money(u"BASE_CALCULO");
    }
};

TEST_F(unhealthyReflex, TakesTheMinimumWageOfTheItemsMonth) {
    modules.thirteenthSalary.createThirteenthDefaults(kCase);
    modules.vacation.createVacationDefaults(kDismissal, kStart, kCase);
    database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET IND_CALCULA = 'S', "
                                    "SOBRE_INSALUBRIDADE = 'S'"));
    database.execute(QStringLiteral("UPDATE TAB_FERIAS SET IND_FERIAS = 'S', "
                                    "SOBRE_INSALUBRIDADE = 'S'"));
    Row notice = newRow(QStringLiteral("TAB_AVISO_PREVIO"));
    notice.setInteger(u"QUANTIDADE_DIAS", 30);
    notice.setText(u"SOBRE_SALARIO_FIXO", QStringLiteral("S"));
    notice.setText(u"SOBRE_INSALUBRIDADE", QStringLiteral("S"));
    store(notice);

    calculate([this](const Row& r) {
        modules.notice.calculateNotice(r);
        modules.thirteenthSalary.calculateThirteenth(r);
        return modules.vacation.calculateVacation(r);
    });

    // 20 % of the minimum wage on top of the fixed salary of 1,200.00 (factor 1 throughout).
    EXPECT_EQ(modules.notice.noticeTotal(kCase), Amount("1260"));
    EXPECT_EQ(baseOf(u"TAB_13_SALARIO", QStringLiteral("ANO = 2003")), Amount("1250"));
    EXPECT_EQ(baseOf(u"TAB_13_SALARIO", QStringLiteral("ANO = 2004")), Amount("1252"));
    EXPECT_EQ(baseOf(u"TAB_13_SALARIO", QStringLiteral("ANO = 2005")), Amount("1260"));
    EXPECT_EQ(baseOf(u"TAB_FERIAS", QStringLiteral("PERIODO_FINAL = '2004-05-09'")),
              Amount("1250"));
    EXPECT_EQ(baseOf(u"TAB_FERIAS", QStringLiteral("PERIODO_FINAL = '2005-05-09'")),
              Amount("1256"));
    EXPECT_EQ(baseOf(u"TAB_FERIAS", QStringLiteral("PERIODO_FINAL = '2005-08-20'")),
              Amount("1260"));
}

} // namespace
} // namespace quorra::test
