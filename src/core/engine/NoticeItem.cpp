#include "core/engine/NoticeItem.h"

#include "base/TextHelpers.h"
#include "core/database/Database.h"
#include "core/database/RowStore.h"
#include "core/engine/ItemBase.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/NightPremiumItem.h"
#include "core/engine/OvertimeItem.h"
#include "core/engine/PeriodChoices.h"
#include "core/engine/StatementServices.h"
#include "core/engine/ThirteenthSalaryItem.h"
#include "core/engine/Twelfths.h"
#include "core/engine/VacationItem.h"

#include <algorithm>

namespace quorra {

namespace {

QString NoticeTable() {
    return QStringLiteral("TAB_AVISO_PREVIO");
}

// The case's notice row; a case without one reads as a row whose columns are all empty.
Row CaseNotice(const Database& database, qint64 caseId) {
    return CaseItemRow(database, NoticeTable(), caseId);
}

} // namespace

QDate NoticeItem::referenceWindowStart(const QDate& contractStart, const QDate& dismissal) {
    const QDate twelveMonths = QDate(dismissal.year(), dismissal.month(), 1).addMonths(-11);
    return std::max(twelveMonths, contractStart);
}

Money NoticeItem::calculateNotice(const Row& caseRecord) {
    StatementServices& services = m_sources.services;
    Row notice = CaseNotice(m_sources.database, caseRecord.integer(u"PROCESSO_ID"));
    const BaseChoice choice = BaseChoice::fromRow(notice);
    ItemBase base(m_sources, caseRecord, choice.rest, QStringLiteral("Aviso Prévio"));
    const qint64 caseId = base.caseId();
    const QDate dismissal = base.contractEnd();
    const bool courtPractice = base.reflexRule() == ReflexRule::CourtPractice;
    const ReflexWindow window =
        courtPractice ? NoticeReflexWindow(base.contractStart(), dismissal)
                      : base.window(referenceWindowStart(base.contractStart(), dismissal),
                                    dismissal, dismissal);

    OvertimeReflexDetail overtime;
    NightReflexDetail night;
    const Money amount =
        base.referenceMonthBase(choice, window, dismissal, dismissal.year(), &overtime, &night);

    const auto days = static_cast<long double>(notice.integer(u"QUANTIDADE_DIAS"));
    const Money due = Money::fromCount(days * static_cast<long double>(amount.units()) / 30.0L);
    const double factor = services.monthIndex(dismissal.month(), dismissal.year(), caseId);
    const Money total = Money::fromCount(static_cast<long double>(due.units()) * factor);

    if (!notice.isNull(u"PROCESSO_ID")) { // the case has a notice row
        StoreReflexDetails(notice, true, overtime, night);
        notice.setMoney(u"VALOR_DEVIDO", total);
        StoreReflexWindow(notice, courtPractice, window);
        RowStore(m_sources.database).update(notice);
    }
    services.setStatementColumn(dismissal.year(), dismissal.month(), &StatementMonth::notice, due,
                                caseId);
    return total;
}

Money NoticeItem::noticeTotal(qint64 caseId) {
    return FirstItemColumn(m_sources.database, NoticeTable(), QStringLiteral("VALOR_DEVIDO"),
                           caseId);
}

QString NoticeProjectionText(bool onThirteenth, bool onVacation, int days) {
    QString subject;
    if (onThirteenth && onVacation) {
        subject = QStringLiteral("o 13º Salário e Férias,\r"
                                 "os períodos de 13º Salário e Férias serão gerados");
    } else if (onThirteenth) {
        subject = QStringLiteral("o 13º Salário,\ro período de 13º Salário será gerado");
    } else if (onVacation) {
        subject = QStringLiteral("Férias,\ro período de Férias será gerado");
    } else {
        return {};
    }
    return QStringLiteral("Devido a incidência do aviso prévio sobre %1 "
                          "automaticamente\r(Adição ou Exclusão de %2 Mês(es) ).")
        .arg(subject)
        .arg(NoticeProjectionMonths(days));
}

QString KeptChoicesText(const QStringList& gonePeriods) {
    QString text = QStringLiteral("\rOs períodos que permanecem mantêm as suas marcações.");
    if (!gonePeriods.isEmpty())
        text +=
            QStringLiteral("\rPeríodos excluídos: %1.").arg(gonePeriods.join(QStringLiteral(", ")));
    return text;
}

QString NoticeItem::removeNoticePeriod(bool thirteenthTicked, bool vacationTicked,
                                       const QDate& contractEnd, const QDate& contractStart,
                                       qint64 caseId) {
    Database& database = m_sources.database;
    StatementServices& services = m_sources.services;
    const Row notice = CaseNotice(database, caseId);
    const bool onThirteenth = thirteenthTicked && IsYes(notice.text(u"IND_REFLEXO_13_SALARIO"));
    const bool onVacation = vacationTicked && IsYes(notice.text(u"IND_REFLEXO_FERIAS"));
    QString message = NoticeProjectionText(onThirteenth, onVacation,
                                           static_cast<int>(notice.integer(u"QUANTIDADE_DIAS")));

    // The rows the notice projected onto are regenerated without it, all or nothing; the
    // periods that remain keep the user's choices.
    Transaction transaction(database);
    services.deleteCaseRows(QStringLiteral("tab_aviso_previo"), caseId);
    QStringList gone;
    if (onThirteenth) {
        const PeriodChoices choices(database, CaseTable(u"TAB_13_SALARIO"), caseId);
        services.deleteCaseRows(QStringLiteral("tab_13_salario"), caseId);
        m_thirteenth.createThirteenthDefaults(caseId);
        gone << choices.restore();
    }
    if (onVacation) {
        const PeriodChoices choices(database, CaseTable(u"TAB_FERIAS"), caseId);
        services.deleteCaseRows(QStringLiteral("tab_ferias"), caseId);
        m_vacation.createVacationDefaults(contractEnd, contractStart, caseId);
        gone << choices.restore();
    }
    transaction.commit();
    return message.isEmpty() ? message : message + KeptChoicesText(gone);
}

} // namespace quorra
