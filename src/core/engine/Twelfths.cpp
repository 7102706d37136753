#include "core/engine/Twelfths.h"

#include "base/Calendar.h"
#include "base/Error.h"
#include "base/TextHelpers.h"
#include "core/database/Row.h"
#include "core/engine/ItemSupport.h"

#include <algorithm>
#include <cmath>

namespace quorra {

int CountedMonths::countInYear(int year) const {
    const int from = std::max(firstKey, YearMonthKey(year, 1));
    const int to = std::min(endKey, YearMonthKey(year + 1, 1));
    return std::max(0, to - from);
}

CountedMonths CountMonths(const QDate& first, const QDate& last) {
    const int firstMonth = YearMonthKey(first.year(), first.month());
    const int lastMonth = YearMonthKey(last.year(), last.month());
    return {first.day() <= 15 ? firstMonth : firstMonth + 1,
            last.day() >= 16 ? lastMonth + 1 : lastMonth};
}

int NoticeProjectionMonths(int days) {
    // nearbyint rounds in the current mode, which the program keeps at nearest-even.
    return static_cast<int>(std::nearbyint(static_cast<double>(days) / 30.0));
}

int CaseNoticeProjection(const Database& database, qint64 caseId, const QString& reflexColumn) {
    const Row notice = CaseItemRow(database, QStringLiteral("TAB_AVISO_PREVIO"), caseId);
    if (!IsYes(notice.text(reflexColumn)))
        return 0;
    return NoticeProjectionMonths(static_cast<int>(notice.integer(u"QUANTIDADE_DIAS")));
}

void RequireContractDates(const QString& item, const QDate& contractStart,
                          const QDate& contractEnd) {
    if (!contractStart.isValid() || !contractEnd.isValid()) {
        throw CalculationError(
            QStringLiteral("%1: o Início do Pacto e a Dispensa devem ser informados.").arg(item));
    }
}

void RequireContractPeriod(const QString& item, const QDate& contractStart,
                           const QDate& contractEnd) {
    RequireContractDates(item, contractStart, contractEnd);
    if (contractEnd < contractStart) {
        throw CalculationError(
            QStringLiteral("%1: a data da Dispensa deve ser MAIOR que o Início do Pacto.")
                .arg(item));
    }
}

} // namespace quorra
