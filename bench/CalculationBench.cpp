// A full calculation run over a 35-year contract with all sixteen items ticked: several
// overtime and night periods, a variable salary and a paradigm in some years, the fixed salary
// in minimum wages in others, a 13th salary for every year and every vacation period claimed.
#include "base/Clock.h"
#include "base/Feedback.h"
#include "core/comparison/CalculatedCase.h"
#include "core/comparison/CaseComparison.h"
#include "core/comparison/ComparisonReport.h"
#include "core/database/Database.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/engine/DataModules.h"
#include "core/store/CaseTables.h"

#include <QCoreApplication>
#include <QDate>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace quorra;

namespace {

// The one case of this file: NewRow stamps this PROCESSO_ID on every case row, so all tables
// describe the same case.
constexpr qint64 kCase = 1;
// Period starts a row whose first year is 1990 in March, this date's month; any other first year
// starts in January.
const QDate kStart(1990, 3, 10);
// Period ends a row whose last year is 2025 in February, this date's month; any other last year
// ends in December.
const QDate kEnd(2025, 2, 20);
// Correction date of the record and end of the interest period; FillReferenceTables gives it an
// index row of its own.
const QDate kUpdate(2025, 6, 2);

// Index, minimum wage and INSS bands for every month from 1989 to 2025; income-tax bands for
// the dismissal month.
void FillReferenceTables(Database& database) {
    // The reference tables are created before anything is inserted into them.
    for (const TableDef& table : ReferenceTableDefs())
        database.execute(CreateTableStatement(table));
    // All the monthly rows below go in one transaction, committed only after the income-tax bands.
    Transaction transaction(database);
    int n = 0;
    // Runs from 01/1989 to 12/2025, 444 months, with n counting them from 0. For example, 01/1990
    // has n = 12, so index 106.0 and minimum wage 112.
    for (QDate month(1989, 1, 1); month.year() <= 2025; month = month.addMonths(1), ++n) {
        database.execute(QStringLiteral("INSERT INTO DIARIO VALUES (1, ?, ?)"),
                         {month.toString(Qt::ISODate), 100.0 + n * 0.5});
        database.execute(QStringLiteral("INSERT INTO VALORES (Ano, Mes, SalMin) VALUES (?, ?, ?)"),
                         {month.year(), month.month(), 100.0 + n});
        // Only year and month are bound; every month gets the same band values.
        database.execute(QStringLiteral("INSERT INTO FAIXASINSS VALUES (?, ?, 0, 1000, 8, 2000, "
                                        "9, 3000, 11, 0, 0, 0, 0)"),
                         {month.year(), month.month()});
    }
    // 02/06/2025 is not the first of a month, so this row does not collide with the monthly row
    // for 01/06/2025.
    database.execute(QStringLiteral("INSERT INTO DIARIO VALUES (1, ?, 400)"),
                     {kUpdate.toString(Qt::ISODate)});
    // Income-tax bands exist only for 02/2025, the month of kEnd.
    database.execute(QStringLiteral("INSERT INTO FAIXASIR (Ano, Mes, LimiteMinimo, Limite1, "
                                    "Percentual1, Deducao1, Limite2, Percentual2, Deducao2, "
                                    "Limite3, Percentual3, Deducao3, PercentualMaximo, "
                                    "DeducaoMaximo) VALUES (2025, 2, 2000, 3000, 7.5, 150, 4000, "
                                    "15, 375, 5000, 22.5, 675, 27.5, 900)"));
    transaction.commit();
}

// Blank row of a case table with only PROCESSO_ID set.
Row NewRow(const QString& table) {
    Row row(CaseTable(table));
    row.setInteger(u"PROCESSO_ID", kCase);
    return row;
}

// Every flag column of the row whose name starts with one of the prefixes gets value.
void SetFlags(Row& row, std::initializer_list<const char*> prefixes, const QString& value) {
    // Only Char columns are flag columns here. A column that matches two prefixes is simply set
    // twice to the same value.
    for (const ColumnDef& column : row.table().columns) {
        if (column.type != ColumnType::Char)
            continue;
        for (const char* prefix : prefixes) {
            if (column.name.startsWith(QLatin1String(prefix)))
                row.setText(column.name, value);
        }
    }
}

// A sequence of 0 leaves SEQUENCIAL unset. For example, (1990, 1996) spans 03/1990 to 12/1996, and
// (2019, 2025) spans 01/2019 to 02/2025.
Row Period(const QString& table, int sequence, int firstYear, int lastYear) {
    Row row = NewRow(table);
    if (sequence > 0)
        row.setInteger(u"SEQUENCIAL", sequence);
    row.setInteger(u"ANO_INICIAL", firstYear);
    row.setInteger(u"MES_INICIAL", firstYear == kStart.year() ? kStart.month() : 1);
    row.setInteger(u"ANO_FINAL", lastYear);
    row.setInteger(u"MES_FINAL", lastYear == kEnd.year() ? kEnd.month() : 12);
    return row;
}

// An overtime or night-premium period on the whole pay of each month.
Row HourPeriod(const QString& table, int sequence, int firstYear, int lastYear) {
    Row row = Period(table, sequence, firstYear, lastYear);
    SetFlags(row, {"IND_SALARIO_", "IND_DIFERENCA_"}, QStringLiteral("S"));
    // IND_APENAS_REFLEXO matches neither prefix, so it is set on its own.
    row.setText(u"IND_APENAS_REFLEXO", QStringLiteral("N"));
    return row;
}

// Fills every case table and returns the inserted record, which each run copies. The record must
// be in the store before prepareSalaryHistory reads it, and the salary history must exist before
// the three updates below change it.
Row CreateCase(Database& database, DataModules& modules) {
    const RowStore store(database);
    Row record = NewRow(QStringLiteral("TAB_PROCESSO"));
    record.setInteger(u"NUMERO", kCase);
    record.setDate(u"DATA_INICIO_PACTO", kStart);
    record.setDate(u"DATA_FIM_PACTO", kEnd);
    record.setDate(u"DATA_ATUALIZACAO", kUpdate);
    record.setMoney(u"SALARIO_FIXO", Money::fromReal(3000));
    record.setText(u"UNIDADE_SALARIO_FIXO", QStringLiteral("V"));
    // The CALCULA_ prefix ticks every item flag of the record.
    SetFlags(record, {"CALCULA_"}, QStringLiteral("S"));
    store.insert(record);

    SalaryItem& salary = modules.salary;
    salary.prepareSalaryHistory(record);
    // Before 2000 the fixed salary is given in unit 'M' instead of the record's 'V'. The variable
    // salary (2005–2015) and the paradigm (2010–2020) overlap in 2010–2015.
    database.execute(QStringLiteral("UPDATE TAB_VARIACAO_SALARIAL SET SALARIO_FIXO = 30000, "
                                    "UNIDADE_SALARIO_FIXO = 'M' WHERE ANO < 2000"));
    database.execute(QStringLiteral("UPDATE TAB_VARIACAO_SALARIAL SET SALARIO_VARIAVEL = "
                                    "5000000 WHERE ANO BETWEEN 2005 AND 2015"));
    database.execute(QStringLiteral("UPDATE TAB_VARIACAO_SALARIAL SET PARADIGMA = 40000000 "
                                    "WHERE ANO BETWEEN 2010 AND 2020"));

    // The contract bounds are set on statementServices before the notice and any default rows are
    // created.
    modules.statementServices.setContractStart(kStart);
    modules.statementServices.setContractEnd(kEnd);
    Row notice = NewRow(QStringLiteral("TAB_AVISO_PREVIO"));
    SetFlags(notice, {"SOBRE_", "IND_"}, QStringLiteral("S"));
    notice.setInteger(u"QUANTIDADE_DIAS", 90);
    store.insert(notice);
    // createSalaryDefaults and createVacationDefaults both take the end date first, then the start
    // date.
    salary.createSalaryDefaults(kEnd, kStart, kCase);
    modules.thirteenthSalary.createThirteenthDefaults(kCase);
    modules.vacation.createVacationDefaults(kEnd, kStart, kCase);
    // Only the salary rows from 2024 on are calculated.
    database.execute(QStringLiteral("UPDATE TAB_SALARIO SET IND_CALCULA = 'S', "
                                    "SOBRE_SALARIO_VARIAVEL = 'S' WHERE ANO >= 2024"));
    // With no WHERE clause, every 13th-salary row is ticked.
    database.execute(QStringLiteral("UPDATE TAB_13_SALARIO SET IND_CALCULA = 'S', "
                                    "SOBRE_SALARIO_VARIAVEL = 'S', SOBRE_HORA_EXTRA = 'S', "
                                    "SOBRE_NOTURNO = 'S', SOBRE_INSALUBRIDADE = 'S', "
                                    "SOBRE_PERICULOSIDADE = 'S', SOBRE_RSR = 'S'"));
    database.execute(
        QStringLiteral("UPDATE TAB_FERIAS SET IND_FERIAS = 'S', IND_TERCO = 'S', "
                       "IND_REFERENCIA = 'M', SOBRE_SALARIO_VARIAVEL = 'S', "
                       "SOBRE_HORA_EXTRA = 'S', SOBRE_NOTURNO = 'S', SOBRE_RSR = 'S'"));

    // Six periods; 2004–2010, 2008–2012 and 2011–2018 overlap one another. Because sequence runs
    // from 1 to 6, PERCENTUAL runs from 60 to 110 and NUMERO_MEDIO_DIURNO from 21.5 to 26.5.
    const int overtimeYears[][2] = {{1990, 1996}, {1997, 2003}, {2004, 2010},
                                    {2008, 2012}, {2011, 2018}, {2019, 2025}};
    int sequence = 0;
    for (const auto& years : overtimeYears) {
        Row overtime =
            HourPeriod(QStringLiteral("TAB_HORAS_EXTRAS"), ++sequence, years[0], years[1]);
        overtime.setText(u"IND_APENAS_ADICIONAL", QStringLiteral("N"));
        overtime.setDecimal(u"PERCENTUAL", 50 + sequence * 10);
        overtime.setDecimal(u"ACRESCIMO_NOTURNO", 20);
        overtime.setDecimal(u"NUMERO_MEDIO_DIURNO", 20.5L + sequence);
        overtime.setDecimal(u"NUMERO_MEDIO_NOTURNO", 7.25L);
        store.insert(overtime);
    }
    // Three night periods, overlapping in 2000–2001, with ACRESCIMO_NOTURNO set to 25, 30 and 35.
    const int nightYears[][2] = {{1990, 2001}, {2000, 2012}, {2013, 2025}};
    sequence = 0;
    for (const auto& years : nightYears) {
        Row night = HourPeriod(QStringLiteral("TAB_NOTURNO"), ++sequence, years[0], years[1]);
        night.setDecimal(u"ACRESCIMO_NOTURNO", 20 + sequence * 5);
        night.setDecimal(u"NUMERO_MEDIO", 40.33L);
        store.insert(night);
    }
    // Sequence 0, spanning the whole contract from 03/1990 to 02/2025.
    Row unhealthy = Period(QStringLiteral("TAB_INSALUBRIDADE"), 0, kStart.year(), kEnd.year());
    unhealthy.setInteger(u"GRAU", 2);
    unhealthy.setText(u"BASE_CALCULO", QStringLiteral("M"));
    unhealthy.setText(u"IND_APENAS_REFLEXO", QStringLiteral("N"));
    store.insert(unhealthy);
    Row hazard = Period(QStringLiteral("TAB_PERICULOSIDADE"), 0, kStart.year(), kEnd.year());
    hazard.setDecimal(u"PERCENTUAL", 30);
    hazard.setText(u"IND_APENAS_REFLEXO", QStringLiteral("N"));
    store.insert(hazard);
    Row rest = NewRow(QStringLiteral("TAB_RSR"));
    SetFlags(rest, {"SOBRE_"}, QStringLiteral("S"));
    rest.setText(u"IND_APENAS_REFLEXO", QStringLiteral("N"));
    store.insert(rest);

    // Runs for 1995, 1998, …, 2024, ten years with one credit and one debit each June, 20 rows in
    // all.
    for (int year = 1995; year <= 2024; year += 3) {
        for (const char* table : {"TAB_OUTROS_CREDITO", "TAB_OUTROS_DEBITO"}) {
            Row entry = NewRow(QLatin1String(table));
            entry.setText(u"DESCRICAO", QStringLiteral("Lançamento %1").arg(year));
            entry.setInteger(u"ANO", year);
            entry.setInteger(u"MES", 6);
            entry.setMoney(u"VALOR", Money::fromReal(150.25L));
            store.insert(entry);
        }
    }

    Row fgts = Period(QStringLiteral("TAB_FGTS"), 0, kStart.year(), kEnd.year());
    SetFlags(fgts, {"IND_"}, QStringLiteral("S"));
    fgts.setInteger(u"TIPO_PERCENTUAL", 2);
    fgts.setInteger(u"TIPO_MULTA", 2);
    store.insert(fgts);
    Row inss = NewRow(QStringLiteral("TAB_INSS"));
    SetFlags(inss, {"IND_"}, QStringLiteral("S"));
    // Set after SetFlags, so this column ends as 'N' while every other IND_ column stays 'S'.
    inss.setText(u"IND_DESCONTAR_RECLAMADO", QStringLiteral("N"));
    inss.setInteger(u"TIPO_RECOLHIMENTO_RECLAMA", 1);
    inss.setDecimal(u"PERCENTUAL_EMPREGADOR", 20);
    inss.setDecimal(u"PERCENTUAL_RAT", 2);
    inss.setDecimal(u"PERCENTUAL_TERCEIROS", 5.8L);
    store.insert(inss);
    Row tax = NewRow(QStringLiteral("TAB_IR"));
    SetFlags(tax, {"IND_"}, QStringLiteral("S"));
    store.insert(tax);
    Row interest = NewRow(QStringLiteral("TAB_JUROS"));
    SetFlags(interest, {"IND_"}, QStringLiteral("S"));
    // Also overrides a flag that SetFlags has just set.
    interest.setText(u"METODO_JUROS", QStringLiteral("P"));
    // Interest runs from a day after the contract's end up to the correction date.
    interest.setDate(u"DATA_INICIO_JUROS", QDate(2025, 3, 14));
    interest.setDate(u"DATA_FIM_JUROS", kUpdate);
    store.insert(interest);
    Row fines = NewRow(QStringLiteral("TAB_MULTAS"));
    SetFlags(fines, {"IND_", "SOBRE_"}, QStringLiteral("S"));
    store.insert(fines);
    return record;
}

// The reference tables of FillReferenceTables and empty case tables.
void PrepareTables(Database& database) {
    // The reference tables are filled first, then the case tables are created empty.
    FillReferenceTables(database);
    StatusSink quiet;
    CreateCaseTables(database, quiet);
}

// On Linux ru_maxrss is in kilobytes, so dividing by 1024 gives megabytes. It is the peak of the
// whole process so far, including setup and any benchmark run before.
long PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

// Database, modules and case are built once, outside the timed loop.
void FullCalculation35Years(benchmark::State& state) {
    QTemporaryDir folder;
    Database database(folder.path());
    PrepareTables(database);
    SystemClock clock;
    DataModules modules(database, clock);
    const Row record = CreateCase(database, modules);
    Feedback feedback;
    for (auto _ : state) {
        // Each run works on a copy, so record enters every iteration unchanged.
        Row calculated = record;
        modules.run.runCalculation(calculated, feedback);
        // Using the total keeps the run from being optimised away.
        benchmark::DoNotOptimize(calculated.money(u"TOTAL_CALCULO"));
    }
    // Read once after all iterations of this run.
    state.counters["peak_rss_MB"] = static_cast<double>(PeakResidentMegabytes());
}
BENCHMARK(FullCalculation35Years)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The comparison of two calculated 35-year cases whose salary history differs in every month, so
// that every month of the statement differs: the differences with their reasons, laid out as
// the report.
void Compare35Years(benchmark::State& state) {
    // Same setup as FullCalculation35Years; the two calculations are also setup, and only the
    // comparison with its report is timed.
    QTemporaryDir folder;
    Database database(folder.path());
    PrepareTables(database);
    SystemClock clock;
    DataModules modules(database, clock);
    const Row record = CreateCase(database, modules);
    Feedback feedback;
    const RowStore store(database);
    // What "Calcular" keeps of a run: the totals and the time of the calculation.
    const auto calculate = [&] {
        // Unlike FullCalculation35Years, the result is written back to the case tables, where
        // ReadCalculatedCase reads it.
        Row calculated = record;
        modules.run.runCalculation(calculated, feedback);
        // A fixed calculation time makes the two runs differ in their salary history alone,
        // whatever the clock reads.
        calculated.setTimestamp(u"DATA_CALCULO", QDateTime(kUpdate, QTime(12, 0)));
        store.update(calculated);
    };
    calculate();
    // Case "A" is read before the salary history is changed.
    const CalculatedCase first = ReadCalculatedCase(database, kCase, QStringLiteral("A"));
    // Raises the fixed salary of every row of the salary history, so every month of the second run
    // differs.
    database.execute(QStringLiteral("UPDATE TAB_VARIACAO_SALARIAL SET SALARIO_FIXO = "
                                    "SALARIO_FIXO + 1000000"));
    calculate();
    const CalculatedCase second = ReadCalculatedCase(database, kCase, QStringLiteral("B"));
    for (auto _ : state) {
        // Compares the two cases and lays out the report in each iteration.
        const ReportDocument report = ComparisonReport(CompareCases(first, second));
        benchmark::DoNotOptimize(report.sections.size());
    }
    // The comparison is run once more, outside the timed loop, just to count the differing months.
    state.counters["months_differing"] =
        static_cast<double>(CompareCases(first, second).months.size());
}
BENCHMARK(Compare35Years)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(9)
    ->ReportAggregatesOnly();

} // namespace

// The Qt core application exists for the whole run of the benchmarks.
int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
