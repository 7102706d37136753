/*
 * Tests the contract checks. ReadContractDates reads the start, end and update dates from the
 * fixture's case. CheckPeriod tests an initial and final month-year pair against the contract, and
 * CheckMonthInContract tests a single month-year. Months are compared, not days, and each failure
 * names the field to focus.
 */
#include "core/entry/PeriodChecks.h"

#include "core/database/Row.h"
#include "core/database/Schema.h"
#include "support/CaseFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

TEST(PeriodChecks, ThePeriodLiesInsideTheContractInItsOwnOrder) {
    CaseFixture fixture; // contract 15/03/2018 to 20/12/2019
    // The fixture's case has the contract dates 15/03/2018 to 20/12/2019 and the update date
    // 31/05/2020.
    const ContractDates contract = ReadContractDates(fixture.database(), CaseFixture::kCase);
    EXPECT_EQ(contract.start, QDate(2018, 3, 15));
    EXPECT_EQ(contract.end, QDate(2019, 12, 20));
    EXPECT_EQ(contract.update, QDate(2020, 5, 31));

    const QString beforeInitial =
        QStringLiteral("Mês/Ano Final deve ser maior que Mês/Ano Inicial.");
    const QString afterDismissal =
        QStringLiteral("Mês/Ano Final deve ser menor ou igual a data da Dispensa.");
    const QString beforeStart =
        QStringLiteral("Mês/Ano Inicial deve ser maior ou igual ao Início do Pacto.");
    // An empty message means the row is accepted, and field names the column that the failure
    // points to.
    struct Case {
        int initialYear, initialMonth, finalYear, finalMonth;
        QString message; // empty: accepted
        const char* field;
    };
    // 3/2018 is accepted although the contract starts on the 15th, because only the month counts.
    // 1/2020 fails because December 2019 is the last month. The case 2/2018 to 1/2017 breaks all
    // three rules and gets the final-before-initial message. The case 2/2018 to 1/2020 gets the
    // dismissal message over the start message. This fixes the order: order first, then dismissal,
    // then start.
    const Case cases[] = {
        {2018, 3, 2019, 12, {}, ""},
        {2019, 5, 2019, 5, {}, ""},
        {2019, 6, 2019, 5, beforeInitial, "MES_FINAL"},
        {2019, 1, 2020, 1, afterDismissal, "MES_FINAL"}, // the day would fit, the month does not
        {2018, 2, 2019, 12, beforeStart, "MES_INICIAL"},
        {2018, 2, 2017, 1, beforeInitial, "MES_FINAL"}, // the first failing check wins
        {2018, 2, 2020, 1, afterDismissal, "MES_FINAL"},
    };
    for (const Case& c : cases) {
        // A TAB_FGTS row is used because it has the four period columns that CheckPeriod reads.
        Row row(CaseTable(u"TAB_FGTS"));
        row.setInteger(u"ANO_INICIAL", c.initialYear);
        row.setInteger(u"MES_INICIAL", c.initialMonth);
        row.setInteger(u"ANO_FINAL", c.finalYear);
        row.setInteger(u"MES_FINAL", c.finalMonth);
        const auto failure = CheckPeriod(row, contract);
        if (c.message.isEmpty()) {
            EXPECT_EQ(failure, std::nullopt) << c.initialMonth << '/' << c.initialYear;
            continue;
        }
        ASSERT_TRUE(failure) << c.initialMonth << '/' << c.initialYear;
        EXPECT_EQ(failure->message, c.message);
        EXPECT_EQ(failure->field, QString::fromLatin1(c.field));
    }
}

TEST(PeriodChecks, AMonthLiesInsideTheContract) {
    // The update date is left empty because this check does not need it.
    const ContractDates contract{QDate(2018, 3, 15), QDate(2019, 12, 20), {}};
    const auto check = [&](int year, int month) {
        Row row(CaseTable(u"TAB_SALARIO"));
        row.setInteger(u"ANO", year);
        row.setInteger(u"MES", month);
        return CheckMonthInContract(row, contract);
    };
    // Both boundary months are accepted even though the contract dates fall mid-month.
    EXPECT_EQ(check(2018, 3), std::nullopt);
    EXPECT_EQ(check(2019, 12), std::nullopt);
    // A month after the end or before the start fails, and the failure points at MES.
    EXPECT_EQ(check(2020, 1),
              (RecordFailure{QStringLiteral("Mês/Ano deve ser menor ou igual a data da Dispensa."),
                             QStringLiteral("MES")}));
    EXPECT_EQ(check(2018, 2),
              (RecordFailure{QStringLiteral("Mês/Ano deve ser maior ou igual ao Início do Pacto."),
                             QStringLiteral("MES")}));
}

} // namespace
} // namespace quorra::test
