/*
 * Runs the calculation of one case. Each item that the case record flags is calculated in a fixed
 * order by its module, and the results are combined into the case's total and the claimant's net.
 * The Step table pairs each item's flag, status text, total column, effect on the totals and
 * calculation. runCalculation walks that table inside one transaction, after deleting the case's
 * monthly statement rows, opening a StatementSession, setting the contract dates and checking the
 * rates. After the steps, the INSS parts are read back from the case's TAB_INSS row, the
 * transaction is committed, and all totals are written to the case record.
 */
#include "core/engine/CalculationRun.h"

#include "base/Clock.h"
#include "base/Feedback.h"
#include "base/TextHelpers.h"
#include "core/database/Database.h"
#include "core/engine/DataModules.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/MonthlyCorrection.h"
#include "core/engine/StatementServices.h"
#include "core/store/CaseRecord.h"

#include <QDateTime>
#include <algorithm>
#include <functional>

namespace quorra {

namespace {

// How a step's total enters the run's totals.
enum class Effect {
    Added,      // to the total claimed (and so to the net)
    Subtracted, // from the total claimed
    Apart,      // neither: the INSS, whose parts the run adds itself
    NetOnly,    // subtracted from the claimant's net only: the income tax
};

// One item of the run. flag and totalColumn are column names of the case record, and calculate
// returns the item's total.
struct Step {
    const char16_t* flag;
    QString status;
    const char16_t* totalColumn;
    Effect effect;
    std::function<Money()> calculate;
};

} // namespace

void CalculationRun::checkRates(const Row& caseRecord) {
    MonthlyCorrection* correction = m_modules.statementServices.monthlyCorrection();
    const QDate start = caseRecord.date(u"DATA_INICIO_PACTO");
    const QDate end = caseRecord.date(u"DATA_FIM_PACTO");
    // Without a monthly correction, or without both contract dates, no rates are checked.
    if (!correction || !start.isValid() || !end.isValid())
        return;
    // Every month of the contract needs the latest rates: a missing one stops the run here,
    // before any item has written a result.
    const bool taxed = IsYes(caseRecord.text(u"CALCULA_IR"));
    // Starting from the first day of the start month covers partial months. A contract from 15 Nov
    // 2020 to 3 Feb 2021 asks for Nov, Dec, Jan and Feb, since 1 Feb is not after 3 Feb.
    for (QDate month(start.year(), start.month(), 1); month <= end; month = month.addMonths(1)) {
        correction->factors(month.year(), month.month());
        if (taxed)
            correction->taxableIndex(month.year(), month.month());
    }
}

void CalculationRun::runCalculation(Row& caseRecord, Feedback& feedback) {
    const qint64 caseId = caseRecord.integer(u"PROCESSO_ID");
    const QDate start = caseRecord.date(u"DATA_INICIO_PACTO");
    const QDate end = caseRecord.date(u"DATA_FIM_PACTO");
    DataModules& m = m_modules;

    // The items run in the order of this table, and totals[i] always belongs to steps[i]. The
    // lambdas capture locals by reference, which is valid because the table lives only within this
    // call.
    const std::vector<Step> steps = {
        {u"CALCULA_SALARIO", QStringLiteral("Calculando Salário."), u"VALOR_SALARIO", Effect::Added,
         [&] { return m.salary.calculateSalary(caseId); }},
        {u"CALCULA_INSALUBRIDADE", QStringLiteral("Calculando Insalubridade."),
         u"VALOR_INSALUBRIDADE", Effect::Added,
         [&] { return m.unhealthyPremium.calculateUnhealthyPremium(caseId); }},
        {u"CALCULA_PERICULOSIDADE", QStringLiteral("Calculando Periculosidade."),
         u"VALOR_PERICULOSIDADE", Effect::Added,
         [&] { return m.hazardPremium.calculateHazardPremium(caseId); }},
        {u"CALCULA_HORAS_EXTRAS", QStringLiteral("Calculando Horas Extras."), u"VALOR_HORAS_EXTRAS",
         Effect::Added, [&] { return m.overtime.calculateOvertime(caseId); }},
        {u"CALCULA_NOTURNO", QStringLiteral("Calculando Adicional Noturno."), u"VALOR_NOTURNO",
         Effect::Added, [&] { return m.nightPremium.calculateNightPremium(caseId); }},
        {u"CALCULA_OUTROS_CRED", QStringLiteral("Calculando Outros (Crédito)."),
         u"VALOR_OUTROS_CRED", Effect::Added,
         [&] { return m.otherEntries.calculateOtherCredits(caseId); }},
        {u"CALCULA_OUTROS_DEB", QStringLiteral("Calculando Outros (Débito)."), u"VALOR_OUTROS_DEB",
         Effect::Subtracted, [&] { return m.otherEntries.calculateOtherDebits(caseId); }},
        {u"CALCULA_AVISO_PREVIO", QStringLiteral("Calculando Aviso Prévio."), u"VALOR_AVISO_PREVIO",
         Effect::Added, [&] { return m.notice.calculateNotice(caseRecord); }},
        {u"CALCULA_13_SALARIO", QStringLiteral("Calculando 13º Salário."), u"VALOR_13_SALARIO",
         Effect::Added, [&] { return m.thirteenthSalary.calculateThirteenth(caseRecord); }},
        {u"CALCULA_FERIAS", QStringLiteral("Calculando Férias."), u"VALOR_FERIAS", Effect::Added,
         [&] { return m.vacation.calculateVacation(caseRecord); }},
        {u"CALCULA_RSR", QStringLiteral("Calculando Repouso Semanal Remunerado."), u"VALOR_RSR",
         Effect::Added, [&] { return m.weeklyRest.calculateWeeklyRest(caseId, start, end); }},
        {u"CALCULA_FGTS", QStringLiteral("Calculando FGTS."), u"VALOR_FGTS", Effect::Added,
         [&] { return m.fgts.calculateFgts(caseId, start, end, ReflexRuleOf(caseRecord)); }},
        {u"CALCULA_MULTAS", QStringLiteral("Calculando Multas."), u"VALOR_MULTAS", Effect::Added,
         [&] { return m.fines.calculateFines(caseRecord); }},
        {u"CALCULA_JUROS", QStringLiteral("Calculando Juros."), u"VALOR_JUROS", Effect::Added,
         [&] { return m.interest.calculateInterest(caseRecord); }},
        {u"CALCULA_INSS", QStringLiteral("Calculando INSS."), u"VALOR_INSS_TOTAL", Effect::Apart,
         [&] { return m.inss.calculateInss(caseId); }},
        {u"CALCULA_IR", QStringLiteral("Calculando Imposto de Renda."), u"VALOR_IR",
         Effect::NetOnly, [&] { return m.incomeTax.calculateIncomeTax(caseRecord); }},
    };

    // The run's writes form one unit of work that is kept also when an error ends the run: what
    // was written until then stays, and the error goes on to the user with its message.
    Transaction transaction(m.database);
    // An item that is skipped keeps its default-constructed Money, and that value is still written
    // to its column at the end.
    std::vector<Money> totals(steps.size());
    Money total;
    Money incomeTax;
    try {
        feedback.showStatus(QStringLiteral("Excluindo Demonstrativo Mensal."));
        m.statementServices.deleteCaseRows(QStringLiteral("tab_demonstrativo_mensal"), caseId);
        // The session opens only after the old monthly rows of the case are deleted.
        StatementSession session(m.statementServices, caseId, feedback);
        m.statementServices.setContractStart(start);
        m.statementServices.setContractEnd(end);
        checkRates(caseRecord);
        const QDateTime now = m_clock.now();
        // Milliseconds are dropped, so a time of 10:15:30.250 is stored as 10:15:30.000.
        // DATA_CALCULO stays set on the record even if a later step fails.
        caseRecord.setTimestamp(u"DATA_CALCULO", now.addMSecs(-now.time().msec()));

        for (size_t i = 0; i < steps.size(); ++i) {
            const Step& step = steps[i];
            if (!IsYes(caseRecord.text(step.flag)))
                continue;
            feedback.showStatus(step.status);
            totals[i] = step.calculate();
            switch (step.effect) {
            case Effect::Added:
                total += totals[i];
                break;
            case Effect::Subtracted:
                total -= totals[i];
                break;
            case Effect::Apart:
                break;
            case Effect::NetOnly:
                // Only the income tax has this effect, so the assignment takes its single total.
                incomeTax = totals[i];
                break;
            }
            feedback.advanceProgress();
            feedback.processPendingEvents();
        }
        // Closing inside the try means a failure to close goes through the same commit-and-rethrow
        // path as a failed step.
        session.close();
    } catch (...) {
        try {
            // Committing keeps the rows that were written before the failure.
            transaction.commit();
        } catch (...) {
            // The run's own error is the one the user must see.
        }
        throw;
    }

    // For example, salary 1000, other debits 200 and income tax 50 give a total of 800 and a net
    // of 750. An employee INSS of 80 lowers the net to 670, while employer 200, RAT 20 and third
    // parties 58 raise the total to 1078.
    Money net = total - incomeTax;
    Money inssEmployee;
    Money inssEmployer;
    Money inssRat;
    Money inssThirdParties;
    if (IsYes(caseRecord.text(u"CALCULA_INSS"))) {
        // The INSS step's own total was left apart, so its parts are read from the TAB_INSS row
        // that the step wrote.
        const Row inss = CaseItemRow(m.database, QStringLiteral("TAB_INSS"), caseId);
        inssEmployee = inss.money(u"VALOR_INSS");
        inssEmployer = inss.money(u"VALOR_INSS_EMPREGADOR");
        inssRat = inss.money(u"VALOR_INSS_RAT");
        inssThirdParties = inss.money(u"VALOR_INSS_TERCEIROS");
        net -= inssEmployee;
        total += inssEmployer + inssRat + inssThirdParties;
    }
    // Deductions larger than the claim leave a net of zero rather than a negative one.
    net = std::max(net, Money());
    // The commit comes after the TAB_INSS read, so that read falls inside the same unit of work.
    transaction.commit();

    // The total columns of the record change only when the run gets this far; a run that throws
    // leaves them as they were.
    for (size_t i = 0; i < steps.size(); ++i)
        caseRecord.setMoney(steps[i].totalColumn, totals[i]);
    // The employee part is written to VALOR_INSS_RECLAMANTE, while the other three parts keep the
    // column names they have in TAB_INSS.
    caseRecord.setMoney(u"VALOR_INSS_RECLAMANTE", inssEmployee);
    caseRecord.setMoney(u"VALOR_INSS_EMPREGADOR", inssEmployer);
    caseRecord.setMoney(u"VALOR_INSS_RAT", inssRat);
    caseRecord.setMoney(u"VALOR_INSS_TERCEIROS", inssThirdParties);
    caseRecord.setMoney(u"TOTAL_CALCULO", total);
    caseRecord.setMoney(u"LIQUIDO_RECLAMANTE", net);
    feedback.completeProgress();
    feedback.showStatus(QStringLiteral("Cálculo completo."));
}

} // namespace quorra
