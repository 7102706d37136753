/*
 * Tests how weekly shift rows become minutes of work, night work and overtime, and how those rows
 * are checked, copied and replaced in the case tables. Each WorkShift holds a start, an end and a
 * break in HHMM form, plus seven day flags. ComputeWeeklySchedule turns the shifts and
 * ScheduleOptions into per-day figures, a week total and a monthly projection. ScheduleOptions
 * carries the night window, the reduced-hour flag and an optional OvertimeRule. The store tests go
 * through CaseFixture rows in TAB_JT_EXTRA and TAB_JT_NOTURNO and compare the stored columns as
 * text.
 */
#include "core/entry/WorkSchedule.h"

#include "core/entry/WorkScheduleStore.h"
#include "support/CaseFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

// Seven day flags; the first flag feeds result.days[0], so kMondayOnly leaves days 1 to 6 empty.
constexpr std::array<bool, 7> kEveryDay = {true, true, true, true, true, true, true};
constexpr std::array<bool, 7> kMondayOnly = {true, false, false, false, false, false, false};

// Night window start and end in HHMM, plus the reduced-hour flag, with no overtime rule, so only
// worked and night minutes are produced.
ScheduleOptions Night(int start, int end, bool reduced) {
    return {start, end, reduced, std::nullopt};
}

// Takes the options by value and returns a copy with the rule set, so one night window can be
// reused with several thresholds.
ScheduleOptions WithOvertime(ScheduleOptions options, bool weekly, int threshold, int ceiling) {
    options.overtime = OvertimeRule{weekly, threshold, ceiling};
    return options;
}

struct ShiftCase {
    const char* name;
    WorkShift shift;
    ScheduleOptions options;
    int worked;
    int night;
};

TEST(WeeklySchedule, MeasuresEachShiftAgainstTheNightWindow) {
    // Worked examples: 2000 to 200 gives 360 worked and 240 night (2200 to 200). A 200 break is
    // two hours, so 600 minus 120 leaves 480. With the reduced hour, the whole night's 420 night
    // minutes become 480 and worked grows by the same 60, to 540. An end of 0 is read as midnight,
    // giving 480 worked and 120 night, while 0 to 0 gives nothing rather than a full day.
    const ShiftCase cases[] = {
        {"evening into the night", {2000, 200, 0, kMondayOnly}, Night(2200, 500, false), 360, 240},
        {"after midnight, second day of the night",
         {100, 600, 0, kMondayOnly},
         Night(2200, 500, false),
         300,
         240},
        {"daytime", {800, 1800, 0, kMondayOnly}, Night(2200, 500, false), 600, 0},
        {"whole night", {2200, 600, 0, kMondayOnly}, Night(2200, 500, false), 480, 420},
        {"whole night, reduced hour",
         {2200, 600, 0, kMondayOnly},
         Night(2200, 500, true),
         540,
         480},
        {"night window not crossing midnight",
         {2300, 300, 0, kMondayOnly},
         Night(0, 500, false),
         240,
         180},
        {"break taken from the worked time",
         {800, 1800, 200, kMondayOnly},
         Night(2200, 500, false),
         480,
         0},
        {"empty row", {0, 0, 0, kMondayOnly}, Night(2200, 500, true), 0, 0},
        {"ending at midnight", {1600, 0, 0, kMondayOnly}, Night(2200, 500, false), 480, 120},
    };
    for (const ShiftCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A one-element span over the case's shift; only days[0] can be filled, so days[1] must
        // equal a default ScheduleFigures.
        const WeeklySchedule result = ComputeWeeklySchedule(std::span(&c.shift, 1), c.options);
        EXPECT_EQ(result.days[0].worked, c.worked);
        EXPECT_EQ(result.days[0].night, c.night);
        EXPECT_EQ(result.week.worked, c.worked);
        EXPECT_EQ(result.days[1], ScheduleFigures{});
    }
}

TEST(WeeklySchedule, WholeNightEveryDaySumsTheWeek) {
    const WorkShift shift{2200, 600, 0, kEveryDay};
    const WeeklySchedule result =
        ComputeWeeklySchedule(std::span(&shift, 1), Night(2200, 500, true));
    for (const ScheduleFigures& day : result.days)
        EXPECT_EQ(day, (ScheduleFigures{540, 480, 0, 0}));
    // Seven days: 7 x 540 = 3780 worked and 7 x 480 = 3360 night.
    EXPECT_EQ(result.week, (ScheduleFigures{3780, 3360, 0, 0}));
}

TEST(WeeklySchedule, FortyFourHourTemplateGivesTheMonthlyFigures) {
    // Template 3 holds the 44-hour week that ATemplateReplacesTheWeek stores: weekdays 800 to 1800
    // with a 200 break, and a 800 to 1200 day.
    const ScheduleTemplate week = *ScheduleTemplateAt(3);
    const ScheduleOptions night = Night(2200, 500, false);

    const WeeklySchedule exact =
        ComputeWeeklySchedule(week.shifts, WithOvertime(night, true, 44, 0));
    EXPECT_EQ(exact.week, (ScheduleFigures{2640, 0, 0, 0}));
    EXPECT_EQ(exact.month.worked, 11315); // 2640 x 4.286 = 11315.04
    // 11315 minutes / 60 = 188.583..., shown with two decimals and a comma.
    EXPECT_EQ(MonthlyHoursText(exact.month.worked), QStringLiteral("188,58"));
    // days[5] is the short 800 to 1200 day: 240 minutes.
    EXPECT_EQ(exact.days[5].worked, 240);
    EXPECT_EQ(exact.days[0].dayOvertime, 0);

    const WeeklySchedule forty =
        ComputeWeeklySchedule(week.shifts, WithOvertime(night, true, 40, 0));
    // The weekly threshold of 40 hours is 2400 minutes, so 2640 - 2400 = 240 minutes of day
    // overtime for the week.
    EXPECT_EQ(forty.week.dayOvertime, 240);
    EXPECT_EQ(forty.week.nightOvertime, 0);
    EXPECT_EQ(forty.month.dayOvertime, 1029); // 240 x 4.286 = 1028.64
    // 1029 / 60 = 17.15 hours.
    EXPECT_EQ(MinutesAsHours(forty.month.dayOvertime), 17.15L);
    // The weekly rule leaves the days without overtime.
    for (const ScheduleFigures& day : forty.days)
        EXPECT_EQ(day.dayOvertime, 0);
}

struct SplitCase {
    const char* name;
    WorkShift shift;
    OvertimeRule rule;
    int dayOvertime;
    int nightOvertime;
};

TEST(WeeklySchedule, DailyOvertimeSplitsDayAndNightWithinTheBand) {
    // With a daily rule, overtime is the stretch of the shift between the threshold hour and the
    // ceiling hour (0 means no ceiling). Each of its minutes counts as night overtime if it lies
    // in the night window and as day overtime otherwise. For example, 1000 to 2300 with 8 and 10
    // gives overtime from 1800 to 2000, all daytime, so the 2200 to 2300 night part lies beyond
    // the band. 1800 to 500 gives overtime from 0200 to 0500, all night.
    const SplitCase cases[] = {
        {"12-hour day capped at the 2-hour band",
         {700, 1900, 0, kMondayOnly},
         {false, 8, 10},
         120,
         0},
        {"12-hour day without a ceiling", {700, 1900, 0, kMondayOnly}, {false, 8, 0}, 240, 0},
        {"within the threshold", {800, 1600, 0, kMondayOnly}, {false, 8, 0}, 0, 0},
        {"night shift: overtime is night overtime",
         {1800, 500, 0, kMondayOnly},
         {false, 8, 0},
         0,
         180},
        {"night part larger than the overtime", {1400, 200, 0, kMondayOnly}, {false, 8, 0}, 0, 240},
        {"mostly daytime beyond the ceiling: no night overtime",
         {1000, 2300, 0, kMondayOnly},
         {false, 8, 10},
         120,
         0},
        {"threshold 0: every minute is overtime",
         {800, 1200, 0, kMondayOnly},
         {false, 0, 0},
         240,
         0},
    };
    for (const SplitCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScheduleOptions options = Night(2200, 500, false);
        options.overtime = c.rule;
        // Each case replaces the whole overtime rule on a fresh copy of the night options, so no
        // rule leaks from one case into the next.
        const WeeklySchedule result = ComputeWeeklySchedule(std::span(&c.shift, 1), options);
        EXPECT_EQ(result.days[0].dayOvertime, c.dayOvertime);
        EXPECT_EQ(result.days[0].nightOvertime, c.nightOvertime);
        EXPECT_EQ(result.week.dayOvertime, c.dayOvertime);
        EXPECT_EQ(result.week.nightOvertime, c.nightOvertime);
    }
}

TEST(WeeklySchedule, MonthlyMinutesRoundHalvesToEven) {
    // 250 x 4.286 = 1071.5 and 750 x 4.286 = 3214.5; ties go to the even minute, unlike 240, which
    // rounds 1028.64 up.
    EXPECT_EQ(MonthlyMinutes(250), 1072); // 1071.5 exactly: to the even minute
    EXPECT_EQ(MonthlyMinutes(750), 3214); // 3214.5 exactly
    EXPECT_EQ(MonthlyMinutes(240), 1029);
    EXPECT_EQ(MonthlyMinutes(0), 0);
    EXPECT_EQ(MonthlyHoursText(0), QString());
}

TEST(WeeklySchedule, NightPeriodAndBreakChecks) {
    // Start and end are HHMM; 0 and 0 are accepted, while an hour past 23 or minutes past 59 name
    // the failing column.
    EXPECT_EQ(ValidateNightPeriod(2200, 500), std::nullopt);
    EXPECT_EQ(ValidateNightPeriod(0, 0), std::nullopt);
    EXPECT_EQ(ValidateNightPeriod(2500, 500),
              (RecordFailure{QStringLiteral("Entrada noturna inválida!"),
                             QStringLiteral("ENTRADA_NOTURNO")}));
    EXPECT_EQ(ValidateNightPeriod(2200, 560),
              (RecordFailure{QStringLiteral("Saída noturna inválida!"),
                             QStringLiteral("SAIDA_NOTURNO")}));
    EXPECT_EQ(ValidateNightPeriod(2400, 500)->field, QStringLiteral("ENTRADA_NOTURNO"));

    Row row(CaseTable(u"TAB_JT_EXTRA"));
    row.setInteger(u"ENTRADA", 800);
    row.setInteger(u"SAIDA", 1800);
    row.setInteger(u"INTERVALO", 1000);
    // 800 to 1800 is 600 minutes, and INTERVALO 1000 is also 600 minutes, so a break equal to the
    // worked time fails; 959 (599 minutes) passes.
    EXPECT_EQ(CheckShiftBreak(row),
              (RecordFailure{QStringLiteral("Intervalo maior ou igual ao tempo trabalhado!"),
                             QStringLiteral("INTERVALO")}));
    row.setInteger(u"INTERVALO", 959);
    EXPECT_EQ(CheckShiftBreak(row), std::nullopt);
    row.setInteger(u"ENTRADA", 2200);
    row.setInteger(u"SAIDA", 600);
    row.setInteger(u"INTERVALO", 800);
    // 2200 to 600 is 480 minutes across midnight, and an 800 break equals it, so a failure is
    // returned.
    EXPECT_TRUE(CheckShiftBreak(row)); // the next morning's end counts
}

TEST(WeeklySchedule, TemplatesAndTheirOptions) {
    // Template indices start at 1; 0 and negatives give no template.
    EXPECT_EQ(ScheduleTemplateAt(0), std::nullopt);
    EXPECT_EQ(ScheduleTemplateAt(-1), std::nullopt);
    const ScheduleTemplate thirty = *ScheduleTemplateAt(1);
    EXPECT_FALSE(thirty.overtime.weekly);
    EXPECT_EQ(thirty.overtime.thresholdHours, 6);
    // Template 1's shifts alone sum to 30 hours; the night options add no overtime here.
    const WeeklySchedule week = ComputeWeeklySchedule(thirty.shifts, Night(2200, 500, false));
    EXPECT_EQ(week.week.worked, 30 * 60);
    EXPECT_EQ(
        ComputeWeeklySchedule(ScheduleTemplateAt(2)->shifts, Night(2200, 500, false)).week.worked,
        40 * 60);
}

TEST(WorkScheduleStore, TheNightWeekStartsAsACopyOfTheOvertimeWeek) {
    CaseFixture fixture;
    fixture.insert("TAB_JT_EXTRA", {{"ENTRADA_NOTURNO", "2200"}, {"JORNADA_EXTRA", "8"}});
    fixture.insert("TAB_JT_EXTRA", {{"ENTRADA", "800"},
                                    {"SAIDA", "1800"},
                                    {"INTERVALO", "200"},
                                    {"IND_SEGUNDA", "S"},
                                    {"IND_TERCA", "N"},
                                    {"ENTRADA_NOTURNO", "2200"},
                                    {"SAIDA_NOTURNO", "500"},
                                    {"IND_REDUCAO_HORA", "S"}});
    fixture.insert("TAB_JT_EXTRA", {{"ENTRADA", "2200"}, {"SAIDA", "600"}, {"IND_SABADO", "S"}});
    fixture.insert("TAB_JT_NOTURNO", {{"ENTRADA_NOTURNO", "2200"}});

    // The copy brings across ENTRADA, SAIDA, the day flags, ENTRADA_NOTURNO and IND_REDUCAO_HORA
    // of the two shift rows, but not INTERVALO, as the expected text shows. The night table's lone
    // ENTRADA_NOTURNO row does not stop the copy.
    EXPECT_TRUE(CopyOvertimeWeekToNight(fixture.database(), CaseFixture::kCase));
    const QStringList expected = {
        QStringLiteral("ENTRADA=800 SAIDA=1800 INTERVALO= IND_SEGUNDA=S IND_TERCA=N "
                       "IND_SABADO= ENTRADA_NOTURNO=2200 IND_REDUCAO_HORA=S"),
        QStringLiteral("ENTRADA=2200 SAIDA=600 INTERVALO= IND_SEGUNDA= IND_TERCA= IND_SABADO=S "
                       "ENTRADA_NOTURNO= IND_REDUCAO_HORA=")};
    const auto night = [&] {
        return fixture.stored("TAB_JT_NOTURNO",
                              {"ENTRADA", "SAIDA", "INTERVALO", "IND_SEGUNDA", "IND_TERCA",
                               "IND_SABADO", "ENTRADA_NOTURNO", "IND_REDUCAO_HORA"});
    };
    EXPECT_EQ(night(), expected);
    // A night week of its own is kept.
    EXPECT_FALSE(CopyOvertimeWeekToNight(fixture.database(), CaseFixture::kCase));
    EXPECT_EQ(night(), expected);
}

TEST(WorkScheduleStore, ATemplateReplacesTheWeek) {
    CaseFixture fixture;
    fixture.insert("TAB_JT_EXTRA", {{"ENTRADA", "700"}, {"SAIDA", "1900"}});
    // The single 700 to 1900 row is replaced by the template's two rows; the short day's INTERVALO
    // stays blank.
    ReplaceScheduleWeek(fixture.database(), CaseTable(u"TAB_JT_EXTRA"), CaseFixture::kCase,
                        ScheduleTemplateAt(3)->shifts);
    EXPECT_EQ(fixture.stored("TAB_JT_EXTRA",
                             {"ENTRADA", "SAIDA", "INTERVALO", "IND_SEXTA", "IND_SABADO"}),
              (QStringList{
                  QStringLiteral("ENTRADA=800 SAIDA=1800 INTERVALO=200 IND_SEXTA=S IND_SABADO=N"),
                  QStringLiteral("ENTRADA=800 SAIDA=1200 INTERVALO= IND_SEXTA=N IND_SABADO=S")}));
}

} // namespace
} // namespace quorra::test
