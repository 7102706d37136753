// The start-up of the programs, offscreen.
//
// MainWindowAndSearchWindowShown builds in this process what the calculator builds before its
// first window (settings, database check, case tables, engine, main window), shows it and runs
// the event loop until the case search window it opens at the first activation has been
// painted; the libraries, the platform and the fonts are loaded already.
//
// The Process benchmarks start the programs themselves, as a user does, and time them to their
// end: "quorra" (traced to end once its search window has been painted) on a program folder
// whose database exists already, and on an empty one (the first start, which fills the shipped
// tables), and "quorra-cli tables show" of one month. Their CPU is the child's (user + system),
// reported as the counter cpu_ms; their time is the wall clock. QUORRA_BENCH_APP and
// QUORRA_BENCH_CLI name other builds of the programs to time (an older one, to compare).
#include "app/Calculator.h"
#include "app/FirstPaintWatch.h"
#include "base/UserPrompts.h"
#include "ui/main/MainWindow.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace quorra {
namespace {

class SilentPrompts : public UserPrompts {
public:
    void showInfo(const QString&) override {}
    void showMessage(const QString&) override {}
    bool confirm(const QString&) override { return false; }
    void showError(const QString& message) override { last = message; }
    QString last;
};

// A private home for the programs: their settings, their single-instance channel.
QTemporaryDir& UserHome() {
    static QTemporaryDir home;
    return home;
}

void MainWindowAndSearchWindowShown(benchmark::State& state) {
    QTemporaryDir programFolder;
    SilentPrompts prompts;
    // The database is made once, as a start after the first finds it.
    { Calculator first(programFolder.path() + u'/', prompts); }
    for (auto _ : state) {
        Calculator calculator(programFolder.path() + u'/', prompts);
        bool shown = false;
        FirstPaintWatch watch([&shown](QWidget* searchWindow) {
            static_cast<QDialog*>(searchWindow)->reject();
            shown = true;
        });
        QCoreApplication::instance()->installEventFilter(&watch);
        calculator.window().show();
        calculator.window().activateWindow();
        while (!shown || QApplication::activeModalWidget())
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::instance()->removeEventFilter(&watch);
    }
    if (!prompts.last.isEmpty())
        state.SkipWithError(prompts.last.toStdString().c_str());
}
BENCHMARK(MainWindowAndSearchWindowShown)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime()
    ->Repetitions(5)
    ->ReportAggregatesOnly();

// The program built with the benchmark, or the one the variable names.
std::string Program(const char* variable, const char* built) {
    const QByteArray chosen = qgetenv(variable);
    return chosen.isEmpty() ? std::string(built) : chosen.toStdString();
}

// Runs program with arguments and the private home; false when it could not run or failed.
// cpuMs receives the child's processor time.
bool RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                const QString& programFolder, double& cpuMs) {
    const QByteArray home = QFile::encodeName(UserHome().path());
    std::vector<std::string> environment = {"QT_QPA_PLATFORM=offscreen",
                                            "QUORRA_STARTUP_TRACE=exit",
                                            "QUORRA_HOME=" + programFolder.toStdString(),
                                            "HOME=" + home.toStdString(),
                                            "XDG_CONFIG_HOME=" + home.toStdString() + "/config",
                                            "XDG_RUNTIME_DIR=" + home.toStdString() + "/runtime",
                                            "PATH=/usr/bin:/bin"};
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<std::string> words = {program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words)
        argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return false;
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0) {
        if (errno != EINTR)
            return false;
    }
    const auto ms = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_usec) / 1e3;
    };
    cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the program once per iteration; fresh empties the program folder before each run.
void TimeProgram(benchmark::State& state, const std::string& program,
                 const std::vector<std::string>& arguments, bool fresh) {
    QTemporaryDir folder;
    const QString programFolder = folder.path() + QStringLiteral("/programa/");
    double cpuMs = 0;
    if (!fresh && !RunProgram(Program("QUORRA_BENCH_APP", QUORRA_APP), {}, programFolder, cpuMs)) {
        state.SkipWithError("the calculator did not start");
        return;
    }
    double totalCpuMs = 0;
    for (auto _ : state) {
        if (fresh) {
            QDir(programFolder).removeRecursively();
            QDir().mkpath(programFolder);
        }
        QElapsedTimer wall;
        wall.start();
        if (!RunProgram(program, arguments, programFolder, cpuMs)) {
            state.SkipWithError("the program failed");
            return;
        }
        state.SetIterationTime(static_cast<double>(wall.nsecsElapsed()) / 1e9);
        totalCpuMs += cpuMs;
    }
    state.counters["cpu_ms"] = benchmark::Counter(totalCpuMs, benchmark::Counter::kAvgIterations);
}

void CalculatorProcess(benchmark::State& state) {
    TimeProgram(state, Program("QUORRA_BENCH_APP", QUORRA_APP), {}, false);
}
void CalculatorProcessFirstStart(benchmark::State& state) {
    TimeProgram(state, Program("QUORRA_BENCH_APP", QUORRA_APP), {}, true);
}
void CliTablesShowOneMonth(benchmark::State& state) {
    TimeProgram(state, Program("QUORRA_BENCH_CLI", QUORRA_CLI),
                {"tables", "show", "FAIXASINSS", "--from", "2024-01", "--to", "2024-01"}, false);
}

BENCHMARK(CalculatorProcess)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(CalculatorProcessFirstStart)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(3)
    ->Repetitions(5)
    ->ReportAggregatesOnly();
BENCHMARK(CliTablesShowOneMonth)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(10)
    ->Repetitions(5)
    ->ReportAggregatesOnly();

} // namespace
} // namespace quorra

int main(int argc, char** argv) {
    // Offscreen, with settings and the single-instance channel of a private home.
    const QByteArray home = QFile::encodeName(quorra::UserHome().path());
    QDir().mkpath(quorra::UserHome().path() + QStringLiteral("/config"));
    QDir(quorra::UserHome().path())
        .mkdir(QStringLiteral("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("HOME", home);
    qputenv("XDG_CONFIG_HOME", home + "/config");
    qputenv("XDG_RUNTIME_DIR", home + "/runtime");
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quorra"));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
