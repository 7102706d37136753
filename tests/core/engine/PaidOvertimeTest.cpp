#include "core/engine/PaidOvertime.h"

#include "base/Error.h"
#include "core/engine/EarningsFixture.h"

namespace quorra::test {
namespace {

// A case from January to December 2005 with a fixed salary of 2,200.00: an hour of 10.00 at the
// divisor 220, a day overtime hour of 15.00 and a night one of 18.00. One period from March to
// June owes 20 day and 5 night hours a month; the hours paid are
//   day:   March 30 (10 beyond), April 12 (8 short), May 0, June 25 (5 beyond): 67 of 80;
//   night: April 5, May 8 (3 beyond): 13 of 20.
class PaidOvertimeTest : public EarningsFixture {
protected:
    void SetUp() override {
        insertContract(QDate(2005, 1, 1), QDate(2005, 12, 31), QDate(2006, 1, 1), Amount("2200"));
    }

    Row period(const QString& paid, const QString& monthByMonth) const {
        Row row = periodRow(QStringLiteral("TAB_HORAS_EXTRAS"), 2005, 3, 6);
        row.setInteger(u"SEQUENCIAL", 1);
        row.setInteger(u"IND_DIVISOR_HORA", 220);
        row.setDecimal(u"PERCENTUAL", 50);
        row.setDecimal(u"ACRESCIMO_NOTURNO", 20);
        row.setText(u"IND_APENAS_ADICIONAL", QStringLiteral("N"));
        row.setText(u"IND_SALARIO_FIXO", QStringLiteral("S"));
        row.setDecimal(u"NUMERO_MEDIO_DIURNO", 20);
        row.setDecimal(u"NUMERO_MEDIO_NOTURNO", 5);
        row.setText(u"HORAS_PAGAS", paid);
        row.setText(u"IND_DEDUCAO_MES_A_MES", monthByMonth);
        return row;
    }

    struct Claimed {
        std::array<qint64, 4> dayHours;   // hundredths, March to June
        std::array<qint64, 4> nightHours; // hundredths
        std::array<const char*, 4> amounts;
        const char* total;
    };

    void expectClaimed(const Claimed& expected) {
        openStatement();
        const Money total = modules.overtime.calculateOvertime(kCase);
        for (int i = 0; i < 4; ++i) {
            const StatementMonth& row = month(2005, 3 + i);
            EXPECT_EQ(row.dayOvertimeHours, expected.dayHours[i]) << "month " << 3 + i;
            EXPECT_EQ(row.nightOvertimeHours, expected.nightHours[i]) << "month " << 3 + i;
            EXPECT_EQ(row.overtime, Amount(expected.amounts[i])) << "month " << 3 + i;
        }
        EXPECT_EQ(total, Amount(expected.total));
    }

    static inline const QString kPaid =
        QStringLiteral("03/2005=30; 04/2005=12/5;05/2005=0/8;06/2005=25");
};

// Globally (OJ 415): 80 − 67 = 13 day hours and 20 − 13 = 7 night hours are claimed. Each month
// first deducts its own hours (day 0, 8, 20, 0; night 5, 0, 0, 5), then the 15 day hours paid
// beyond March and June clear April's 8 and 7 of May's 20, and the 3 night hours paid beyond in
// May 3 of March's 5. Amounts: March 2 × 18 = 36, May 13 × 15 = 195, June 5 × 18 = 90.
TEST_F(PaidOvertimeTest, DeductsThePaidHoursOverThePeriodByDefault) {
    store(period(kPaid, QString()));
    expectClaimed({{0, 0, 1300, 0}, {200, 0, 0, 500}, {"36", "0", "195", "90"}, "321"});
}

// Month by month each month deducts only its own: day 0, 8, 20, 0 and night 5, 0, 0, 5.
// Amounts: March 5 × 18 = 90, April 8 × 15 = 120, May 20 × 15 = 300, June 90.
TEST_F(PaidOvertimeTest, DeductsEachMonthsPaidHoursAloneWhenAsked) {
    store(period(kPaid, QStringLiteral("S")));
    expectClaimed({{0, 800, 2000, 0}, {500, 0, 0, 500}, {"90", "120", "300", "90"}, "600"});
}

// Without paid hours every month claims its hours due: 20 × 15 + 5 × 18 = 390.
TEST_F(PaidOvertimeTest, APeriodWithoutPaidHoursClaimsEveryHourDue) {
    store(period(QString(), QString()));
    expectClaimed(
        {{2000, 2000, 2000, 2000}, {500, 500, 500, 500}, {"390", "390", "390", "390"}, "1560"});
}

TEST_F(PaidOvertimeTest, AHostileOrMisplacedPaidHoursTextStopsTheRunWithItsMessage) {
    const std::pair<const char*, const char*> cases[] = {
        {"03/2005=30;xx", "Horas extras pagas: \"xx\" não é um mês com horas válido (use "
                          "mm/aaaa=diurnas/noturnas, por exemplo 03/2019=10,50/2)."},
        {"07/2005=1", "Horas extras pagas: o mês 07/2005 está fora do período 03/2005 a 06/2005."},
    };
    openStatement();
    for (const auto& [text, message] : cases) {
        database.execute(QStringLiteral("DELETE FROM TAB_HORAS_EXTRAS"));
        store(period(QString::fromUtf8(text), QString()));
        EXPECT_EQ(CalculationMessage([&] { modules.overtime.calculateOvertime(kCase); }),
                  QString::fromUtf8(message));
    }
}

// The text a case file carries is read strictly: anything but "mm/aaaa=hours[/hours]" entries is
// refused with the entry named, whatever its length or characters.
TEST(PaidOvertimeText, ReadsWellFormedEntriesAndRefusesEverythingElse) {
    const auto parsed = PaidOvertime::parse(QStringLiteral(" 04/2019 = 2/0,5 ;; 03/2019=10,50"));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(*parsed, (std::vector<PaidOvertime::Month>{{2019, 3, 1050, 0}, {2019, 4, 200, 50}}));
    EXPECT_EQ(PaidOvertime::text(*parsed), QStringLiteral("03/2019=10,5;04/2019=2/0,5"));
    EXPECT_EQ(PaidOvertime::parse(QString())->size(), 0U);

    const QString refused[] = {
        QStringLiteral("13/2019=1"),
        QStringLiteral("03/19=1"),
        QStringLiteral("03/2019=-1"),
        QStringLiteral("03/2019=1,234"),
        QStringLiteral("03/2019=10000"),
        QStringLiteral("03/2019=1/2/3"),
        QStringLiteral("03/2019="),
        QStringLiteral("03/2019=1e3"),
        QStringLiteral("03/2019=1;03/2019=2"),
        QStringLiteral("03/2019=1") + QString(4000, QLatin1Char(' ')),
        QStringLiteral("03/2019=\u0000"),
        QStringLiteral("03/2019=١٢"),
    };
    for (const QString& text : refused) {
        QString error;
        EXPECT_FALSE(PaidOvertime::parse(text, &error).has_value()) << text.toStdString();
        EXPECT_TRUE(error.startsWith(QStringLiteral("Horas extras pagas: "))) << text.toStdString();
    }
}

} // namespace
} // namespace quorra::test
