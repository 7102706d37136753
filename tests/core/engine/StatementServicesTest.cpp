#include "base/Calendar.h"
#include "base/Error.h"
#include "base/ProgramFolder.h"
#include "core/engine/EarningsFixture.h"

namespace quorra::test {
namespace {

class StatementServicesTest : public EarningsFixture {};

TEST_F(StatementServicesTest, CorrectionFactorIsTheIndexRatioToNinePlaces) {
    program.insertIndex(QDate(2005, 3, 1), 100.0);
    program.insertIndex(QDate(2009, 6, 10), 123.456789123);
    EXPECT_DOUBLE_EQ(
        services.correctionFactor(1, QDate(2005, 3, 1), QDate(2009, 6, 10), Amount("1")),
        1.234567891);
    EXPECT_EQ(services.correctionFactor(1, QDate(2005, 3, 1), QDate(2009, 6, 10), Money()), 0.0);
}

// What a session read of the reference tables serves the next sessions until a reference table
// may have changed: a row written through this connection, a commit of another connection to
// the same file, a table emptied at once (which its writer notes).
TEST_F(StatementServicesTest, ReferenceValuesAreReadAgainOnceATableMayHaveChanged) {
    insertContract(QDate(2005, 3, 1), QDate(2005, 5, 31), QDate(2009, 6, 10), Amount("1000"));
    program.insertIndex(QDate(2005, 3, 1), 100.0);
    program.insertIndex(QDate(2009, 6, 10), 150.0);
    const auto factorInSession = [&] {
        openStatement();
        const double factor =
            services.correctionFactor(1, QDate(2005, 3, 1), QDate(2009, 6, 10), Amount("1"));
        session.reset();
        return factor;
    };
    const QString updateIndex =
        QStringLiteral("UPDATE DIARIO SET Indice = ? WHERE Data = '2009-06-10'");
    EXPECT_DOUBLE_EQ(factorInSession(), 1.5);
    EXPECT_DOUBLE_EQ(factorInSession(), 1.5);

    database.execute(updateIndex, {120.0});
    EXPECT_DOUBLE_EQ(factorInSession(), 1.2);

    {
        Database other(DataDirectory(program.folder()));
        other.execute(updateIndex, {130.0});
    }
    EXPECT_DOUBLE_EQ(factorInSession(), 1.3);

    database.execute(QStringLiteral("DELETE FROM DIARIO"));
    database.noteReferenceTableEmptied();
    EXPECT_EQ(CalculationMessage(factorInSession),
              QStringLiteral("Não Existe Índice para a data : 01/03/2005."));
}

TEST_F(StatementServicesTest, MissingIndexNamesTheDay) {
    EXPECT_EQ(CalculationMessage([&] {
                  services.correctionFactor(1, QDate(1999, 3, 1), QDate(2005, 1, 1), Amount("1"));
              }),
              QStringLiteral("Não Existe Índice para a data : 01/03/1999."));
}

TEST_F(StatementServicesTest, MissingMinimumWageNamesTheMonthUnpadded) {
    EXPECT_EQ(CalculationMessage([&] { services.minimumWage(3, 2005); }),
              QStringLiteral("Não Existe Salário Mínimo para a data informada(3/2005)."));
}

TEST_F(StatementServicesTest, MonthInMinimumWagesNeedsTheWageOfTheMonth) {
    insertCase(QDate(2005, 1, 10), QDate(2005, 4, 20), QDate(2005, 7, 1), Amount("2"),
               QStringLiteral("M"));
    insertHistory(2005, 1, Amount("2"), QStringLiteral("M"));
    insertHistory(2005, 2, Amount("2"), QStringLiteral("M"));
    program.insertMinimumWage(2005, 1, 0.0);
    openStatement();
    EXPECT_EQ(CalculationMessage([&] { services.ensureStatementMonth(QDate(2005, 1, 1), kCase); }),
              QStringLiteral("Não Existe Salário Mínimo para a data informada(1/2005)."));
    EXPECT_EQ(CalculationMessage([&] { services.ensureStatementMonth(QDate(2005, 2, 1), kCase); }),
              QStringLiteral("Não Existe Salário Mínimo para a data informada(2/2005)."));
}

TEST_F(StatementServicesTest, DaysInMonth) {
    struct Case {
        int month;
        int year;
        int days;
    };
    for (const Case& c : {Case{7, 2005, 31}, Case{4, 2005, 30}, Case{2, 2004, 29},
                          Case{2, 2005, 28}, Case{13, 2005, 0}, Case{0, 2005, 0}})
        EXPECT_EQ(StatementServices::daysInMonth(c.month, c.year), c.days)
            << c.month << "/" << c.year;
}

// The months from a start day to an end day are those adding a month at a time reaches, the
// day moving back to a shorter month's last and staying there, as QDate::addMonths moves it.
TEST_F(StatementServicesTest, MonthsFromStartToEndMoveTheDayAsAddingAMonthMovesIt) {
    insertContract(QDate(2005, 12, 1), QDate(2008, 12, 31), QDate(2009, 1, 1), Amount("1000"));
    openStatement();
    const struct {
        QDate start;
        QDate end;
    } spans[] = {
        {QDate(2008, 1, 31), QDate(2008, 3, 15)}, // 29/02, then 29/03 is after the 15th
        {QDate(2008, 1, 31), QDate(2008, 3, 29)},
        {QDate(2007, 1, 31), QDate(2007, 3, 28)},  // 28/02/2007, 28/03
        {QDate(2007, 11, 30), QDate(2008, 2, 29)}, // across the year
        {QDate(2006, 12, 31), QDate(2008, 2, 27)},
        {QDate(2008, 6, 15), QDate(2008, 6, 14)}, // end before start
        {QDate(2008, 1, 1), QDate(2008, 1, 1)},
        {QDate(), QDate(2008, 1, 1)},
        {QDate(2008, 1, 1), QDate()},
    };
    for (const auto& span : spans) {
        std::vector<int> expected;
        for (QDate d = span.start; d.isValid() && d <= span.end; d = d.addMonths(1))
            expected.push_back(YearMonthKey(d.year(), d.month()));
        services.statement().clear();
        services.ensureStatementMonths(span.end, span.start, kCase);
        std::vector<int> built;
        for (const StatementMonth* month : services.statement().months())
            built.push_back(YearMonthKey(month->year, month->month));
        EXPECT_EQ(built, expected) << span.start.toString(Qt::ISODate).toStdString() << " to "
                                   << span.end.toString(Qt::ISODate).toStdString();
    }
}

TEST_F(StatementServicesTest, MonthBaseAddsTheChosenColumnsAndTheSixth) {
    insertCase(QDate(2005, 1, 10), QDate(2005, 6, 20), QDate(2005, 7, 1), Amount("1000"));
    insertHistory(2005, 3, Amount("1000"), QStringLiteral("V"), Amount("50"), Amount("1200"));
    openStatement();
    MonthBaseParts parts;
    parts.fixedSalary = true;
    parts.salaryDifference = true;
    parts.oneSixth = true;
    EXPECT_EQ(services.monthBase(kCase, QDate(2005, 3, 1), parts), Amount("1400"));
    parts.variableSalary = true;
    parts.oneSixth = false;
    EXPECT_EQ(services.monthBase(kCase, QDate(2005, 3, 1), parts), Amount("1250"));
}

TEST_F(StatementServicesTest, MonthRowTakesPayFromTheHistory) {
    insertCase(QDate(2005, 1, 10), QDate(2005, 4, 20), QDate(2005, 7, 1), Amount("2"),
               QStringLiteral("M"));
    program.insertMinimumWage(2005, 3, 300.0);
    program.insertMinimumWage(2005, 4, 350.0);
    program.insertMinimumWage(2005, 6, 400.0);
    insertHistory(2005, 3, Amount("2"), QStringLiteral("M"), Amount("10"), Amount("500"));
    insertHistory(2005, 4, Amount("2"), QStringLiteral("M"), Amount("0"), Amount("3"),
                  QStringLiteral("M"));
    openStatement();

    // Two minimum wages of 300.00; a paradigm below the fixed salary gives no difference.
    EXPECT_EQ(services.ensureStatementMonth(QDate(2005, 3, 1), kCase), Amount("600"));
    EXPECT_EQ(month(2005, 3).salaryDifference, Money());
    EXPECT_EQ(month(2005, 3).variableSalary, Amount("10"));
    // Three minimum wages against two.
    services.ensureStatementMonth(QDate(2005, 4, 1), kCase);
    EXPECT_EQ(month(2005, 4).salaryDifference, Amount("350"));
    // After the dismissal: the dismissal month's pay in the minimum wage of the month itself.
    EXPECT_EQ(services.ensureStatementMonth(QDate(2005, 6, 1), kCase), Amount("800"));
}

TEST_F(StatementServicesTest, MonthsAfterAMidMonthUpdateDateAreNotCorrected) {
    insertContract(QDate(2005, 1, 10), QDate(2005, 4, 20), QDate(2005, 3, 15), Amount("1000"));
    program.insertIndex(QDate(2005, 3, 15), 120.0);
    openStatement();
    EXPECT_DOUBLE_EQ(services.monthIndex(2, 2005, kCase), 1.2);
    EXPECT_DOUBLE_EQ(services.monthIndex(3, 2005, kCase), 1.0);
    EXPECT_DOUBLE_EQ(services.monthIndex(4, 2005, kCase), 1.0);
}

TEST_F(StatementServicesTest, MonthWithoutHistoryStopsTheRun) {
    insertCase(QDate(2005, 1, 10), QDate(2005, 4, 20), QDate(2005, 7, 1), Amount("1000"));
    insertHistory(2005, 1, Amount("1000"));
    openStatement();
    EXPECT_EQ(CalculationMessage([&] { services.ensureStatementMonth(QDate(2005, 2, 1), kCase); }),
              QStringLiteral("Variação Salarial não encontrada."));
}

TEST_F(StatementServicesTest, SetStatementColumnLeavesAMissingMonthAlone) {
    insertContract(QDate(2005, 1, 10), QDate(2005, 4, 20), QDate(2005, 7, 1), Amount("1000"));
    openStatement();
    services.ensureStatementMonth(QDate(2005, 2, 1), kCase);
    services.setStatementColumn(2005, 3, &StatementMonth::salary, Amount("5"), kCase);
    services.setStatementColumn(2005, 2, &StatementMonth::salary, Amount("7"), kCase);
    EXPECT_EQ(services.findStatementMonth(2005, 3), nullptr);
    EXPECT_EQ(month(2005, 2).salary, Amount("7"));
}

TEST_F(StatementServicesTest, MonthZeroIsNoMonth) {
    insertContract(QDate(2005, 1, 10), QDate(2005, 4, 20), QDate(2005, 7, 1), Amount("1000"));
    openStatement();
    services.ensureStatementMonth(QDate(2004, 12, 1), kCase);
    // Month 0 of 2005 shares its key with December 2004; it must not find it.
    EXPECT_EQ(services.findStatementMonth(2005, 0), nullptr);
    EXPECT_THROW(services.requireStatementMonth(2005, 0), CalculationError);
}

} // namespace
} // namespace quorra::test
