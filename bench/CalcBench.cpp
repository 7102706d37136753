// The work of "quorra-cli calc" over 1,000 typical case files in one process, as the command
// does it: each file is opened as "&Abrir" opens it (with the check of its item tables),
// calculated as "&Calcular " calculates it, and written back in place (its previous form kept
// as a version), by one worker and by one worker per core side by side. A typical case: a
// five-year contract with eight items.
#include "base/Feedback.h"
#include "cli/CalcCommand.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/entry/ItemDefaults.h"
#include "core/store/CaseFileWriter.h"
#include "core/store/CaseTables.h"
#include "core/store/ProgramDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace quorra {
namespace {

constexpr int kCases = 1000;
constexpr qint64 kCaseId = 4711;

// The case record of the typical case: 10/03/2015 to 14/02/2020, eight items ticked.
Row TypicalCaseRecord() {
    Row record(CaseTable(u"TAB_PROCESSO"));
    for (const ColumnDef& column : record.table().columns) {
        if (column.type == ColumnType::Char)
            record.setText(column.name, QStringLiteral("N"));
    }
    for (const auto& [column, value] : {std::pair{"PROCESSO_ID", kCaseId},
                                        {"NUMERO", kCaseId},
                                        {"ANO", qint64(2020)},
                                        {"VARA", qint64(12)},
                                        {"REGIONAL", qint64(2)},
                                        {"SEQUENCIAL", qint64(0)},
                                        {"DV", qint64(0)}})
        record.setInteger(QString::fromLatin1(column), value);
    record.setText(u"RECLAMANTE_PRINCIPAL", QStringLiteral("Maria da Silva"));
    record.setText(u"RECLAMADO_PRINCIPAL", QStringLiteral("Comércio Exemplo Ltda."));
    record.setDate(u"DATA_INICIO_PACTO", QDate(2015, 3, 10));
    record.setDate(u"DATA_FIM_PACTO", QDate(2020, 2, 14));
    record.setDate(u"DATA_ATUALIZACAO", QDate(2026, 11, 30));
    record.setMoney(u"SALARIO_FIXO", Money::fromUnits(35'000'000));
    record.setText(u"UNIDADE_SALARIO_FIXO", QStringLiteral("V"));
    for (CalculationItem item :
         {CalculationItem::Notice, CalculationItem::Salary, CalculationItem::Thirteenth,
          CalculationItem::Vacation, CalculationItem::Fgts, CalculationItem::Inss,
          CalculationItem::IncomeTax, CalculationItem::Overtime})
        record.setText(ItemInfo(item).flagColumn, QStringLiteral("S"));
    return record;
}

// Writes the typical case file: the record and an overtime period; the other rows come from
// the check of the item tables when the file is opened.
void WriteTypicalCase(Database& database, const QString& path, const QString& programFolder) {
    Feedback silent;
    CreateCaseTables(database, silent);
    RowStore(database).insert(TypicalCaseRecord());
    Row overtime = *ItemDefaults(database).openOvertime(kCaseId);
    overtime.setScaled(u"NUMERO_MEDIO_DIURNO", 2000);
    RowStore(database).insert(overtime);
    ExportCaseFile(database, path, kCaseId, programFolder);
}

// Standard output goes to /dev/null while it lives: the command prints a line per file.
class QuietOutput {
public:
    QuietOutput() {
        std::fflush(stdout);
        m_saved = dup(STDOUT_FILENO);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        close(null);
    }
    ~QuietOutput() {
        std::fflush(stdout);
        dup2(m_saved, STDOUT_FILENO);
        close(m_saved);
    }
    QuietOutput(const QuietOutput&) = delete;
    QuietOutput& operator=(const QuietOutput&) = delete;

private:
    int m_saved;
};

// state.range(0): the workers; 0 is one per core, as the command's default.
void CalculateCaseFiles(benchmark::State& state) {
    QTemporaryDir folder;
    const QString programFolder = folder.path() + QLatin1Char('/');
    {
        auto database = OpenProgramDatabase(programFolder);
        WriteTypicalCase(*database, programFolder + QStringLiteral("tipico.QRA.XML"),
                         programFolder);
    }
    QStringList files;
    for (int i = 0; i < kCases; ++i)
        files << programFolder + QStringLiteral("caso%1.QRA.XML").arg(i);
    const int jobs =
        state.range(0) > 0 ? static_cast<int>(state.range(0)) : QThread::idealThreadCount();
    cli::CalcOptions options;
    options.programFolder = programFolder;
    for (auto _ : state) {
        state.PauseTiming();
        QDir(programFolder + QStringLiteral(".versoes")).removeRecursively();
        for (const QString& file : files) {
            QFile::remove(file);
            QFile::copy(programFolder + QStringLiteral("tipico.QRA.XML"), file);
        }
        state.ResumeTiming();
        QuietOutput quiet;
        if (cli::CalculateCaseFiles(options, files, jobs) != 0) {
            state.SkipWithError("a case file failed");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * kCases);
    state.counters["jobs"] = jobs;
}

BENCHMARK(CalculateCaseFiles)
    ->Arg(1)
    ->Arg(0)
    ->Unit(benchmark::kSecond)
    ->Iterations(1)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace
} // namespace quorra

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
