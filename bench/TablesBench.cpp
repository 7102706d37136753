// The table maintenance a start and an update pay for: creating the case tables, and merging a
// Diario.dat of 25,000 days.
#include "base/Feedback.h"
#include "core/database/Database.h"
#include "core/database/Schema.h"
#include "core/reference/TableFiles.h"
#include "core/store/CaseTables.h"

#include <QCoreApplication>
#include <QDate>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>
#include <benchmark/benchmark.h>
#include <cstring>

using namespace quorra;

namespace {

void CreateEmptyReferenceTables(Database& database) {
    for (const TableDef& table : ReferenceTableDefs())
        database.execute(CreateTableStatement(table));
}

QByteArray DiarioFile(int days) {
    QByteArray bytes(24 * days, '\0');
    const QDate first(1991, 2, 1);
    for (int i = 0; i < days; ++i) {
        char* record = bytes.data() + 24 * i;
        qToLittleEndian<qint32>(1, record);
        const double date = static_cast<double>(QDate(1899, 12, 30).daysTo(first.addDays(i)));
        const double index = 1.0 + i * 1e-4;
        quint64 bits;
        std::memcpy(&bits, &date, sizeof bits);
        qToLittleEndian(bits, record + 8);
        std::memcpy(&bits, &index, sizeof bits);
        qToLittleEndian(bits, record + 16);
    }
    return bytes;
}

void ImportDiario25000(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Diario.dat"));
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(DiarioFile(25000));
    file.close();
    Database database(folder.path());
    CreateEmptyReferenceTables(database);
    Feedback silent;
    const TableFileFormat& format = TableFileFormatOf(TableFileKind::Diario);
    for (auto _ : state)
        ImportTableFile(database, format, path, ImportMode::Replace, silent);
}
BENCHMARK(ImportDiario25000)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly();

void CreateCaseTablesBench(benchmark::State& state) {
    QTemporaryDir folder;
    Database database(folder.path());
    StatusSink silent;
    for (auto _ : state)
        CreateCaseTables(database, silent);
}
BENCHMARK(CreateCaseTablesBench)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
