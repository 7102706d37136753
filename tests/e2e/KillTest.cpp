// A program killed at any step of writing a case file or importing a table leaves the previous
// file or table whole. strace stops quorra-cli with SIGKILL at the Nth system call of a kind that
// writes, syncs, renames or removes something, for every N of the run (a spread of them where
// there are many), and the result is checked after each kill.
#include "CaseFileText.h"
#include "ProgramRun.h"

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
                        QStringLiteral("-e"), QStringLiteral("trace=") + kWritingCalls, CliPath()} +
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
                               CliPath()} +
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

} // namespace
} // namespace quorra::test
