#pragma once

#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

namespace quorra {

class Row;

// The overtime hours the employer already paid in the months of an overtime period, and how the
// claim deducts them from the hours due.
class PaidOvertime {
public:
    // The hours paid in one month, in hundredths of an hour.
    struct Month {
        int year = 0;
        int month = 0;
        qint64 dayHours = 0;
        qint64 nightHours = 0;

        bool operator==(const Month&) const = default;
    };

    // The months of a TAB_HORAS_EXTRAS.HORAS_PAGAS text: "mm/aaaa=diurnas/noturnas" entries
    // separated by ";" ("03/2019=10,50/2"; "/noturnas" may be left out for none), the hours
    // with at most two decimals after a comma or a point, each below 10,000. An empty text has
    // no month. A malformed entry, a month given twice or a text over the column's length gives
    // nullopt and error receives the message, in Portuguese, naming the entry.
    static std::optional<std::vector<Month>> parse(const QString& text, QString* error = nullptr);
    // The text parse reads back: the months in order, those without hours left out.
    static QString text(std::vector<Month> months);
    // Hours as typed: at most four integer digits and two decimals after a comma or a point.
    static std::optional<qint64> parseHours(const QString& text);
    // An amount of hours as the text shows it: "10,5", "2", "0,25".
    static QString hoursText(qint64 hundredths);

    // The hours claimed in each month: the hours due less the hours paid, never below zero.
    // Month by month each month deducts only its own paid hours. Otherwise (the global
    // deduction) the total paid is deducted from the total due: each month first deducts its
    // own paid hours, and what a month paid beyond its due hours is then deducted from the
    // remaining hours of the other months in their order, from the first. The claimed total is
    // then the total due less the total paid, or zero. due and paid have one entry per month.
    static std::vector<qint64> claimed(const std::vector<qint64>& due,
                                       const std::vector<qint64>& paid, bool monthByMonth);

    // The hours of one month of an overtime period, in hundredths.
    struct MonthHours {
        int year = 0;
        int month = 0;
        qint64 dueDay = 0;
        qint64 paidDay = 0;
        qint64 claimedDay = 0;
        qint64 dueNight = 0;
        qint64 paidNight = 0;
        qint64 claimedNight = 0;
    };
    // Every month of a TAB_HORAS_EXTRAS row: the average hours due (NUMERO_MEDIO_DIURNO and
    // _NOTURNO), the hours paid (HORAS_PAGAS) and the hours claimed, deducted month by month when
    // IND_DEDUCAO_MES_A_MES is "S", else globally. A row without paid hours claims its hours
    // due. nullopt, with the message in error, for a period that is not a range of months, a
    // paid-hours text parse refuses or paid hours in a month outside the period.
    static std::optional<std::vector<MonthHours>> periodHours(const Row& period,
                                                              QString* error = nullptr);
    // Whether the row deducts paid hours: a HORAS_PAGAS text that is not blank.
    static bool hasPaidHours(const Row& period);
};

} // namespace quorra
