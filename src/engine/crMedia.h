#pragma once

#include "shell/Money.h"

#include <QDate>

namespace quorra {

class TdmComuns;

// What StatementAverage averages: amount columns, one hours column or one hour-value column
// (callers pass one kind at a time), and the one-sixth add-on of the weekly paid rest.
struct AverageParts {
    bool fixedSalary = false;
    bool salaryDifference = false;
    bool variableSalary = false;
    bool dayOvertimeHours = false;       // NUMERO_MEDIO_HE_DIURNO
    bool dayOvertimeHourValue = false;   // SALARIO_HE_DIURNO
    bool nightOvertimeHours = false;     // NUMERO_MEDIO_HE_NOTURNO
    bool nightOvertimeHourValue = false; // SALARIO_HE_NOTURNO
    bool nightHours = false;             // NUMERO_MEDIO_HN
    bool nightHourPremium = false;       // SALARIO_HORA_NOTURNO
    bool unhealthy = false;
    bool hazard = false;
    bool oneSixth = false;
};

// Averages over a range of statement months.
class TdmMedia {
public:
    explicit TdmMedia(TdmComuns& comuns)
        : m_comuns(comuns) {}

    Money StatementAverage(qint64 caseId, const QDate& start, const QDate& end,
                           const AverageParts& parts);

private:
    TdmComuns& m_comuns;
};

} // namespace quorra
