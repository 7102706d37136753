// The reports of the longest contracts: both calculation reports of a case with a 35-year
// statement, read from the case tables and written as PDF (the target is under a second) and
// as RTF.
#include "base/Feedback.h"
#include "core/database/Database.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/reports/CaseReportData.h"
#include "core/reports/CaseReports.h"
#include "core/reports/PdfReport.h"
#include "core/reports/RtfReport.h"
#include "core/store/CaseTables.h"

#include <QDate>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace quorra;

namespace {

constexpr qint64 kCaseId = 123;
constexpr int kMonths = 35 * 12;

Money Amount(qint64 cents) {
    return Money::fromUnits(cents * 100);
}

// A calculated case whose statement has every column of both passes filled for 420 months.
void WriteLongCase(Database& database) {
    StatusSink silent;
    CreateCaseTables(database, silent);
    Transaction transaction(database);
    Row record(CaseTable(u"TAB_PROCESSO"));
    record.setInteger(u"PROCESSO_ID", kCaseId);
    record.setInteger(u"NUMERO", kCaseId);
    record.setText(u"RECLAMANTE_PRINCIPAL", QStringLiteral("Reclamante de Longa Data"));
    record.setText(u"RECLAMADO_PRINCIPAL", QStringLiteral("Empresa Antiga Ltda."));
    record.setTimestamp(u"DATA_CALCULO", QDateTime(QDate(2026, 3, 23), QTime(10, 30)));
    for (const char* column : {"VALOR_SALARIO", "VALOR_FERIAS", "VALOR_HORAS_EXTRAS",
                               "TOTAL_CALCULO", "LIQUIDO_RECLAMANTE"})
        record.setMoney(QString::fromLatin1(column), Amount(123456789));
    RowStore(database).insert(record);

    RowInserter months(database, CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"));
    const QDate first(1990, 1, 1);
    for (int i = 0; i < kMonths; ++i) {
        const QDate month = first.addMonths(i);
        Row row(CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"));
        row.setInteger(u"PROCESSO_ID", kCaseId);
        row.setInteger(u"ANO", month.year());
        row.setInteger(u"MES", month.month());
        row.setReal(u"INDICE_CM", 1.0 + (kMonths - i) * 0.012345678);
        for (const char* column :
             {"SALARIO_FIXO", "SALARIO_VARIAVEL", "SALARIO", "AVISO_PREVIO",
              "DECIMO_TERCEIRO_SALARIO", "FERIAS", "FGTS", "INSS", "HORA_EXTRA", "NOTURNO",
              "INSALUBRIDADE", "PERICULOSIDADE", "OUTROS_CREDITO", "OUTROS_DEBITO"})
            row.setMoney(QString::fromLatin1(column), Amount(100000 + i * 137));
        months.insert(row);
    }
    transaction.commit();
}

// Reads the case's report data and writes both reports through write, once per iteration.
template <typename Write>
void BothReportsOf35Years(benchmark::State& state, ReportDestination destination,
                          const char* fileName, Write write) {
    QTemporaryDir folder;
    Database database(folder.path());
    WriteLongCase(database);
    const QString path = folder.filePath(QString::fromLatin1(fileName));
    for (auto _ : state) {
        const CaseReportData data = ReadCaseReportData(database, kCaseId);
        write(CaseReports(data, {true, true}, destination), path);
    }
}

void BothReportsOf35YearsAsPdf(benchmark::State& state) {
    BothReportsOf35Years(state, ReportDestination::PdfFile, "relatorio.pdf", WritePdfReport);
}
BENCHMARK(BothReportsOf35YearsAsPdf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

void BothReportsOf35YearsAsRtf(benchmark::State& state) {
    BothReportsOf35Years(state, ReportDestination::RtfFile, "relatorio.rtf", WriteRtfReport);
}
BENCHMARK(BothReportsOf35YearsAsRtf)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(7)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    // Fonts need a GUI application; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
