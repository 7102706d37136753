// The work of "quorra-cli calc" over 1,000 typical case files in one process: each file is
// opened as "&Abrir" opens it (with the check of its item tables), calculated as "&Calcular "
// calculates it, and written back. A typical case: a five-year contract with eight items.
#include "base/Clock.h"
#include "base/UserPrompts.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/entry/ItemDefaults.h"
#include "core/session/CaseSession.h"
#include "core/session/CaseView.h"
#include "core/session/ItemDialogs.h"
#include "core/session/ModulesEngine.h"
#include "core/store/CaseFileWriter.h"
#include "core/store/CaseTables.h"
#include "core/store/ProgramDatabase.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace quorra {
namespace {

constexpr int kCases = 1000;
constexpr qint64 kCaseId = 4711;

class SilentPrompts : public UserPrompts {
public:
    void showInfo(const QString& message) override { last = message; }
    void showMessage(const QString& message) override { last = message; }
    bool confirm(const QString&) override { return false; }
    void showError(const QString& message) override { last = message; }
    QString last;
};

class NoDialogs : public ItemDialogFactory {
public:
    std::unique_ptr<ItemDialog> createItemDialog(CalculationItem) override { return nullptr; }
    std::unique_ptr<ItemDialog> createSalaryHistoryDialog() override { return nullptr; }
};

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

void CalculateCaseFiles(benchmark::State& state) {
    QTemporaryDir folder;
    const QString programFolder = folder.path() + QLatin1Char('/');
    auto database = OpenProgramDatabase(programFolder);
    const QString typical = programFolder + QStringLiteral("tipico.QRA.XML");
    WriteTypicalCase(*database, typical, programFolder);
    QStringList files;
    for (int i = 0; i < kCases; ++i) {
        files << programFolder + QStringLiteral("caso%1.QRA.XML").arg(i);
        QFile::copy(typical, files.last());
    }

    SilentPrompts prompts;
    SystemClock clock;
    ModulesEngine engine(*database, clock);
    NoDialogs dialogs;
    CaseView view;
    CreateCaseTables(*database, view);
    CaseSession session(*database, engine, dialogs, prompts, view,
                        {programFolder, programFolder + QStringLiteral("Calculos/"),
                         [] { return QDate::currentDate(); }, false});
    QElapsedTimer wall;
    wall.start();
    for (auto _ : state) {
        for (const QString& file : files) {
            if (!session.importCaseFile(file) || !session.calculate()) {
                state.SkipWithError(prompts.last.toStdString().c_str());
                return;
            }
        }
    }
    state.SetItemsProcessed(state.iterations() * kCases);
    // items_per_second counts processor time; this one counts the clock, disk waits included.
    state.counters["cases_per_second_wall"] = static_cast<double>(state.iterations() * kCases) *
                                              1e9 / static_cast<double>(wall.nsecsElapsed());
    state.counters["total_reclamado"] =
        static_cast<double>(session.record().money(u"TOTAL_CALCULO").toReal());
}

BENCHMARK(CalculateCaseFiles)->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
} // namespace quorra

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
