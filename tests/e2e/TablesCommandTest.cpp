/*
 * Drives the CLI's "tables" subcommands end to end: import with --replace, export, show, and
 * argument errors. Each test starts from its own empty temporary home, so no test sees another's
 * data. The s2 golden table files serve as input. The round trip checks that export reproduces the
 * imported files byte for byte. The failure test checks that a rejected import leaves the table
 * printing exactly what "show" printed before.
 */
#include "ProgramRun.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

// The trailing slash lets file names be appended directly.
const QString kTables = QStringLiteral(QUORRA_GOLDEN_DIR "/s2/tables/");

// Gives an empty array when the file cannot be opened, so a missing export compares unequal to a
// non-empty original.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The same four files are imported and then compared after export.
QStringList SampleTableFiles() {
    QStringList files;
    for (const char* name : {"FaixasINSS.dat", "Diario.dat", "Valores.dat", "FaixasIR2.dat"})
        files << kTables + QLatin1String(name);
    return files;
}

TEST(TablesCommand, ImportWithReplaceThenExportGivesTheSameBytes) {
    QTemporaryDir home;
    const ProgramResult imported = RunProgram(
        CliPath(), QStringList{QStringLiteral("tables"), QStringLiteral("import"),
                               QStringLiteral("--home"), home.path(), QStringLiteral("--replace")} +
                       SampleTableFiles());
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // The export folder lies inside home and goes away with it.
    const QString out = home.path() + QStringLiteral("/published");
    const ProgramResult exported = RunProgram(
        CliPath(), {QStringLiteral("tables"), QStringLiteral("export"), QStringLiteral("--home"),
                    home.path(), QStringLiteral("--out"), out});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
    for (const QString& file : SampleTableFiles()) {
        const QString name = QFileInfo(file).fileName();
        EXPECT_EQ(ReadAll(out + QLatin1Char('/') + name), ReadAll(file)) << name.toStdString();
    }
}

// An empty or cut file changes nothing, says why and fails, also with --replace.
TEST(TablesCommand, AnEmptyOrShortFileChangesNothing) {
    QTemporaryDir home;
    const QStringList import{QStringLiteral("tables"), QStringLiteral("import"),
                             QStringLiteral("--home"), home.path(), QStringLiteral("--replace")};
    // A good VALORES is loaded first, so a failed import has content it could damage.
    ASSERT_EQ(RunProgram(CliPath(), import + QStringList{kTables + QStringLiteral("Valores.dat")})
                  .exitCode,
              0);
    const QStringList show{QStringLiteral("tables"), QStringLiteral("show"),
                           QStringLiteral("VALORES"), QStringLiteral("--home"), home.path()};
    // Snapshot of the table's CSV, compared after each failed import.
    const QString before = RunProgram(CliPath(), show).out;
    const QString cut = home.path() + QStringLiteral("/Valores.dat");
    // There are two bad inputs: an empty file, and the sample with its last byte chopped off. Each
    // is written in home under the table's own file name and imported with --replace.
    for (const QByteArray& bytes :
         {QByteArray(), ReadAll(kTables + QStringLiteral("Valores.dat")).chopped(1)}) {
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        file.close();
        const ProgramResult run = RunProgram(CliPath(), import + QStringList{cut});
        EXPECT_EQ(run.exitCode, 1);
        // A failed import prints nothing on stdout; the reason goes to stderr and names the file.
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.contains(cut)) << run.err.toStdString();
        EXPECT_TRUE(run.err.contains(QStringLiteral("a tabela VALORES não foi alterada.")))
            << run.err.toStdString();
        EXPECT_EQ(RunProgram(CliPath(), show).out, before);
    }
}

// Nothing is imported into this home, yet rows are expected. The lowercase table name is accepted
// and the month range is inclusive, so the output is the header plus two rows, with the month
// written unpadded.
TEST(TablesCommand, ShowPrintsARangeOfMonthsAsCsv) {
    QTemporaryDir home;
    const ProgramResult shown = RunProgram(
        CliPath(), {QStringLiteral("tables"), QStringLiteral("show"), QStringLiteral("valores"),
                    QStringLiteral("--home"), home.path(), QStringLiteral("--from"),
                    QStringLiteral("2025-12"), QStringLiteral("--to"), QStringLiteral("2026-01")});
    ASSERT_EQ(shown.exitCode, 0) << shown.err.toStdString();
    const QStringList lines = shown.out.trimmed().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0],
              QStringLiteral("Ano,Mes,SalMin,SalFam1,SalFam2,LimMinimo,LimMaximo,ValorMaximo"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("2025,12,1518,")));
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("2026,1,1621,")));
}

TEST(TablesCommand, BadArgumentsAndBadFiles) {
    QTemporaryDir home;
    // Usage errors exit with 2 and unusable files with 1. The home stays empty, so home/Diario.dat
    // has a table file's name but cannot be read.
    const struct {
        QStringList arguments;
        int exitCode;
        const char* message;
    } cases[] = {
        {{}, 2, "Uso:"},
        {{QStringLiteral("tables"), QStringLiteral("frobnicate")}, 2, "tables frobnicate"},
        {{QStringLiteral("tables"), QStringLiteral("import"), QStringLiteral("--home")},
         2,
         "--home"},
        {{QStringLiteral("tables"), QStringLiteral("import"), QStringLiteral("--home"), home.path(),
          QStringLiteral("/tmp/notes.txt")},
         1,
         "não é um arquivo de tabela"},
        {{QStringLiteral("tables"), QStringLiteral("import"), QStringLiteral("--home"), home.path(),
          home.path() + QStringLiteral("/Diario.dat")},
         1,
         "Não foi possível ler o arquivo"},
        {{QStringLiteral("tables"), QStringLiteral("show"), QStringLiteral("PrevSAT"),
          QStringLiteral("--home"), home.path(), QStringLiteral("--from"),
          QStringLiteral("2005-01")},
         2,
         "não é mensal"},
        {{QStringLiteral("tables"), QStringLiteral("show"), QStringLiteral("DIARIO"),
          QStringLiteral("--home"), home.path(), QStringLiteral("--to"), QStringLiteral("2005")},
         2,
         "AAAA-MM"},
    };
    // Each case runs in its own process. The arguments are echoed on failure to show which case
    // broke.
    for (const auto& c : cases) {
        const ProgramResult result = RunProgram(CliPath(), c.arguments);
        EXPECT_EQ(result.exitCode, c.exitCode) << c.arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(result.err.contains(QString::fromUtf8(c.message))) << result.err.toStdString();
    }
}

} // namespace
} // namespace quorra::test
