#pragma once

#include "base/Money.h"

#include <QString>
#include <map>
#include <optional>
#include <vector>

namespace quorra {

class Row;

// One month of the monthly statement (a row of TAB_DEMONSTRATIVO_MENSAL). Money columns start
// at 0; the other columns start empty. Hour counts are hundredths (DECIMAL(6, 2)) and rates
// ten-thousandths of a percent (DECIMAL(7, 4)).
struct StatementMonth {
    int ano = 0;
    int mes = 0;
    std::optional<QString> indApenasReflexoHe;
    std::optional<QString> indApenasReflexoAn;
    std::optional<QString> indApenasReflexoAi;
    std::optional<QString> indApenasReflexoAp;
    std::optional<QString> indApenasReflexoRsr;
    Money salarioFixo;
    Money salarioVariavel;
    std::optional<double> indiceCm;
    Money salario;
    Money avisoPrevio;
    Money decimoTerceiroSalario;
    Money vacation;
    Money horaExtra;
    std::optional<qint64> numeroMedioHeDiurno;
    Money salarioHeDiurno;
    std::optional<qint64> numeroMedioHeNoturno;
    Money salarioHeNoturno;
    Money fgts;
    Money inss;
    std::optional<qint64> aliquotaInss;
    Money inssEmpregador;
    std::optional<qint64> aliquotaInssEmpregador;
    Money inssRat;
    std::optional<qint64> aliquotaInssRat;
    Money inssTerceiros;
    std::optional<qint64> aliquotaInssTerceiros;
    Money nightPremium;
    std::optional<qint64> numeroMedioHn;
    Money salarioHoraNoturno;
    Money unhealthyPremium;
    Money hazardPremium;
    Money outrosCredito;
    Money outrosDebito;
    Money weeklyRest;
    Money diferencaSalarial;

    int key() const { return ano * 12 + mes; }
};

// A money column of the statement, for the services that read or write one column.
using StatementColumn = Money StatementMonth::*;

// The statement of one case, months by year-month key.
class Statement {
public:
    StatementMonth* find(int year, int month);
    const StatementMonth* find(int year, int month) const;
    // Appends a new month with every money column at 0.
    StatementMonth& append(int year, int month);
    void clear() { m_months.clear(); }
    bool isEmpty() const { return m_months.empty(); }

    // Months in key order.
    std::vector<const StatementMonth*> months() const;
    std::vector<StatementMonth*> months();
    // Months whose key lies in [firstKey, lastKey], in key order.
    std::vector<const StatementMonth*> monthsBetween(int firstKey, int lastKey) const;

    // Sum over the months of the column times INDICE_CM, rounded to currency once at the end;
    // months without INDICE_CM are left out.
    Money correctedSum(StatementColumn column) const;

private:
    std::map<int, StatementMonth> m_months;
};

StatementMonth StatementMonthFromRow(const Row& row);
Row StatementMonthToRow(const StatementMonth& month, qint64 caseId);

} // namespace quorra
