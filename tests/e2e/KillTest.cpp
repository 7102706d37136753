// A program killed at any step of writing a case file, importing a table, installing a new
// calculator or writing a backup leaves the previous file, table or program whole. strace stops
// quorra-cli (or kill_step_runner, for the steps without a command) with SIGKILL at the Nth system
// call of a kind that writes, syncs, renames or removes something, for every N of the run (a spread
// of them where there are many), and the result is checked after each kill.
#include "CaseFileText.h"
#include "ProgramRun.h"
#include "core/update/ProgramInstall.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

const QString kGolden = QStringLiteral(QUORRA_GOLDEN_DIR "/");
const QString kWritingCalls = QStringLiteral(
    "write,pwrite64,writev,fsync,fdatasync,ftruncate,rename,renameat,renameat2,unlink,unlinkat");
// Kill points tried at most per kind of call: the first and last ones and a spread between.
constexpr int kMaxKillPoints = 12;

// The environment of a program run under strace: the leak check of a sanitizer build cannot
// work under ptrace and would fail every run.
QProcessEnvironment TracedEnvironment() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString options = environment.value(QStringLiteral("ASAN_OPTIONS"));
    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                       options.isEmpty() ? QStringLiteral("detect_leaks=0")
                                         : options + QStringLiteral(":detect_leaks=0"));
    return environment;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

class KillTest : public ::testing::Test {
protected:
    void SetUp() override {
        strace = QStandardPaths::findExecutable(QStringLiteral("strace"));
        if (strace.isEmpty())
            GTEST_SKIP() << "strace is missing (scripts/setup.sh installs it)";
    }

    // How many calls of each writing kind a whole run of quorra-cli makes.
    QMap<QString, int> countWritingCalls(const QStringList& arguments) {
        const QString counts = work.filePath(QStringLiteral("counts.txt"));
        const ProgramResult run = RunProgram(
            strace,
            QStringList{QStringLiteral("-f"), QStringLiteral("-c"), QStringLiteral("-o"), counts,
                        QStringLiteral("-e"), QStringLiteral("trace=") + kWritingCalls, program} +
                arguments,
            TracedEnvironment());
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QMap<QString, int> calls;
        const QStringList kinds = kWritingCalls.split(u',');
        for (const QString& line : QString::fromUtf8(ReadAll(counts)).split(u'\n')) {
            // "% time  seconds  usecs/call  calls  [errors]  syscall"
            const QStringList fields = line.simplified().split(u' ');
            if (fields.size() >= 5 && kinds.contains(fields.last()))
                calls[fields.last()] = fields.at(3).toInt();
        }
        return calls;
    }

    // quorra-cli killed at the Nth call of one writing kind (strace counts each kind apart).
    void runKilledAt(const QString& kind, int call, const QStringList& arguments) {
        RunProgram(strace,
                   QStringList{QStringLiteral("-f"), QStringLiteral("-o"),
                               QStringLiteral("/dev/null"), QStringLiteral("-e"),
                               QStringLiteral("trace=") + kind, QStringLiteral("-e"),
                               QStringLiteral("inject=%1:signal=KILL:when=%2").arg(kind).arg(call),
                               program} +
                       arguments,
                   TracedEnvironment());
    }

    // Every call of a kind, or a spread of them from the first to the last.
    static QList<int> KillPoints(int calls) {
        QList<int> points;
        for (int i = 0; i < kMaxKillPoints; ++i) {
            const int point =
                1 + static_cast<int>(static_cast<qint64>(calls - 1) * i / (kMaxKillPoints - 1));
            if (points.isEmpty() || points.back() != point)
                points << point;
        }
        return points;
    }

    // Runs the operation killed at each kill point of each writing kind, with prepare before
    // each run and check after it.
    template <typename Prepare, typename Check>
    void killEverywhere(const QMap<QString, int>& calls, const QStringList& arguments,
                        Prepare prepare, Check check) {
        for (auto kind = calls.cbegin(); kind != calls.cend(); ++kind) {
            for (const int call : KillPoints(kind.value())) {
                SCOPED_TRACE(QStringLiteral("%1 #%2").arg(kind.key()).arg(call).toStdString());
                prepare();
                runKilledAt(kind.key(), call, arguments);
                check();
            }
        }
    }

    QString strace;
    QTemporaryDir work;
    // The program run under strace.
    QString program = CliPath();
};

TEST_F(KillTest, AKilledCalculationLeavesTheCaseFileWholeAndReadable) {
    const QString home = work.filePath(QStringLiteral("home"));
    const QString caseFile = work.filePath(QStringLiteral("caso.QRA.XML"));
    const QByteArray original = ReadAll(kGolden + QStringLiteral("s2/case.QRA.XML"));
    const QStringList calc{QStringLiteral("calc"), QStringLiteral("--home"), home, caseFile};
    WriteAll(caseFile, original);
    const QMap<QString, int> calls = countWritingCalls(calc);
    ASSERT_TRUE(calls.contains(QStringLiteral("rename"))) << "the file is replaced by a rename";
    // The calculation time changes from run to run.
    const auto calculatedText = [&] {
        return WithoutCalculationTime(QString::fromLatin1(ReadAll(caseFile)));
    };
    const QString calculated = calculatedText();
    ASSERT_NE(calculated, QString::fromLatin1(original));

    killEverywhere(
        calls, calc,
        [&] {
            WriteAll(caseFile, original);
            QDir(work.filePath(QStringLiteral(".versoes"))).removeRecursively();
        },
        [&] {
            const QByteArray left = ReadAll(caseFile);
            EXPECT_TRUE(left == original || calculatedText() == calculated)
                << left.size() << " bytes";
            // Whatever was left calculates again, a stale lock notwithstanding.
            const ProgramResult again = RunProgram(CliPath(), calc);
            EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
        });
}

TEST_F(KillTest, AKilledTableImportLeavesTheTableAsItWasOrAsImported) {
    const QString home = work.filePath(QStringLiteral("home"));
    const QStringList show{QStringLiteral("tables"), QStringLiteral("show"),
                           QStringLiteral("VALORES"), QStringLiteral("--home"), home};
    const ProgramResult shipped = RunProgram(CliPath(), show);
    ASSERT_EQ(shipped.exitCode, 0) << shipped.err.toStdString();
    const QStringList import{
        QStringLiteral("tables"),    QStringLiteral("import"),
        QStringLiteral("--home"),    home,
        QStringLiteral("--replace"), kGolden + QStringLiteral("s2/tables/Valores.dat")};
    const QMap<QString, int> calls = countWritingCalls(import);
    ASSERT_FALSE(calls.isEmpty());
    const QString imported = RunProgram(CliPath(), show).out;
    ASSERT_NE(imported, shipped.out);

    killEverywhere(
        calls, import,
        [&] {
            ASSERT_TRUE(QDir(home).removeRecursively());
            ASSERT_EQ(RunProgram(CliPath(), show).out, shipped.out);
        },
        [&] {
            const ProgramResult left = RunProgram(CliPath(), show);
            EXPECT_EQ(left.exitCode, 0) << left.err.toStdString();
            EXPECT_TRUE(left.out == shipped.out || left.out == imported) << left.out.toStdString();
        });
}

// pontis killed while it installs: its next start (recover) always finds the previous calculator,
// and a calculator started meanwhile confirms the install only when it is the new one.
TEST_F(KillTest, AKilledInstallAlwaysLeavesThePreviousCalculatorToComeBack) {
    program = QStringLiteral(QUORRA_KILL_RUNNER);
    const QString folder = work.filePath(QStringLiteral("programa"));
    const ProgramInstall install(folder + u'/');
    const auto prepare = [&] {
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        WriteAll(install.calculatorPath(), "antiga");
        WriteAll(install.downloadPath(), "nova");
        WriteAll(install.previousPath(), "reserva de antes");
    };
    prepare();
    const QStringList step{QStringLiteral("install"), folder};
    const QMap<QString, int> calls = countWritingCalls(step);
    // QFile::rename refuses to replace: renameat2 with RENAME_NOREPLACE.
    ASSERT_TRUE(calls.contains(QStringLiteral("renameat2")) ||
                calls.contains(QStringLiteral("rename")));
    killEverywhere(calls, step, prepare, [&] {
        // A calculator started from the folder now, in a copy of it.
        const QString copy = work.filePath(QStringLiteral("copia"));
        QDir(copy).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(copy));
        for (const QString& name : QDir(folder).entryList(QDir::Files))
            QFile::copy(folder + u'/' + name, copy + u'/' + name);
        ProgramInstall started(copy + u'/');
        if (QFile::exists(started.calculatorPath()) && started.confirmStart()) {
            EXPECT_EQ(ReadAll(started.calculatorPath()), "nova");
        }

        ProgramInstall(folder + u'/').recover();
        EXPECT_EQ(ReadAll(install.calculatorPath()), "antiga");
        EXPECT_FALSE(QFile::exists(install.downloadPath()));
        EXPECT_FALSE(QFile::exists(install.markerPath()));
        const QByteArray spare = ReadAll(install.previousPath());
        EXPECT_TRUE(spare == "(missing)" || spare == "reserva de antes") << spare.toStdString();
    });
}

// The new calculator killed while it confirms its start: either it stays, or the previous one
// comes back at the next start of pontis; never neither, and nothing is left behind.
TEST_F(KillTest, AKilledConfirmationLeavesOneWholeCalculator) {
    program = QStringLiteral(QUORRA_KILL_RUNNER);
    const QString folder = work.filePath(QStringLiteral("programa"));
    ProgramInstall install(folder + u'/');
    const auto prepare = [&] {
        QDir(folder).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder));
        WriteAll(install.calculatorPath(), "antiga");
        WriteAll(install.downloadPath(), "nova");
        ASSERT_EQ(install.install({9, 0, 0, 0}), QString());
    };
    prepare();
    const QStringList step{QStringLiteral("confirm"), folder};
    const QMap<QString, int> calls = countWritingCalls(step);
    ASSERT_FALSE(calls.isEmpty());
    killEverywhere(calls, step, prepare, [&] {
        install.recover();
        const QByteArray left = ReadAll(install.calculatorPath());
        EXPECT_TRUE(left == "antiga" || left == "nova") << left.toStdString();
        for (const QString& path :
             {install.downloadPath(), install.previousPath(), install.markerPath()})
            EXPECT_FALSE(QFile::exists(path)) << path.toStdString();
    });
}

// A backup killed at any step leaves the archive of the same name as it was, or whole.
TEST_F(KillTest, AKilledBackupLeavesThePreviousArchiveIntact) {
    program = QStringLiteral(QUORRA_KILL_RUNNER);
    const QString origin = work.filePath(QStringLiteral("Calculos"));
    const QString destination = work.filePath(QStringLiteral("Backup"));
    const QString archive = destination + QStringLiteral("/Bkp161220261230.Zip");
    ASSERT_TRUE(QDir().mkpath(origin));
    const QByteArray caseFile = ReadAll(kGolden + QStringLiteral("s2/case.QRA.XML"));
    WriteAll(origin + QStringLiteral("/um.QRA.XML"), caseFile);
    const QStringList step{QStringLiteral("backup"), origin, destination};
    ASSERT_EQ(RunProgram(program, step).exitCode, 0);
    const QByteArray previous = ReadAll(archive);
    // A second backup in the same minute, with one more case and one changed.
    WriteAll(origin + QStringLiteral("/dois.QRA.XML"), caseFile);
    WriteAll(origin + QStringLiteral("/um.QRA.XML"), caseFile + "<!-- alterado -->");
    const QMap<QString, int> calls = countWritingCalls(step);
    ASSERT_TRUE(calls.contains(QStringLiteral("rename")));
    const QByteArray complete = ReadAll(archive);
    ASSERT_NE(complete, previous);
    killEverywhere(
        calls, step, [&] { WriteAll(archive, previous); },
        [&] {
            const QByteArray left = ReadAll(archive);
            EXPECT_TRUE(left == previous || left == complete) << left.size() << " bytes";
        });
}

} // namespace
} // namespace quorra::test
