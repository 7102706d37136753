#include "cli/CalcCommand.h"

#include "base/Error.h"
#include "base/ProgramFolder.h"
#include "cli/CalcWorker.h"
#include "cli/Console.h"

#include <QThread>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace quorra::cli {

namespace {

// The criterion of --criterio.
CorrectionCriterion CriterionOption(const QString& text) {
    const QString name = text.trimmed().toLower();
    if (name == QLatin1String("tr"))
        return CorrectionCriterion::DailyIndex;
    if (name == QLatin1String("adc58"))
        return CorrectionCriterion::Adc58;
    if (name == QLatin1String("lei14905"))
        return CorrectionCriterion::Law14905;
    throw UsageError{
        QStringLiteral("Critério \"%1\" desconhecido: use tr, adc58 ou lei14905.").arg(text)};
}

// --jobs: how many files are calculated side by side (by default one per core).
int JobsOption(const std::optional<QString>& text) {
    if (!text)
        return std::max(1, QThread::idealThreadCount());
    bool number = false;
    const int jobs = text->toInt(&number);
    if (!number || jobs < 1 || jobs > 256)
        throw UsageError{
            QStringLiteral("--jobs pede um número de 1 a 256, não \"%1\".").arg(*text)};
    return jobs;
}

// Prints a file's lines; true when the file went through.
bool Print(const FileReport& report) {
    for (const FileReport::Line& line : report.lines) {
        if (line.error)
            PrintError(line.text);
        else
            PrintLine(line.text);
    }
    return !report.failed;
}

// The files shared out to the workers, each calculated by the first worker free; the reports are
// handed back in the order of the files.
class BatchQueue {
public:
    explicit BatchQueue(const QStringList& files)
        : m_files(files)
        , m_reports(static_cast<size_t>(files.size())) {}

    // The next file to calculate, or -1 when none is left.
    int take() {
        std::lock_guard lock(m_mutex);
        return m_next < m_files.size() ? m_next++ : -1;
    }
    void hand(int index, FileReport report) {
        std::lock_guard lock(m_mutex);
        m_reports[static_cast<size_t>(index)] = std::move(report);
        m_changed.notify_all();
    }
    // A worker that could not start; when none is left running, the files nobody took fail
    // with its message.
    void workerEnded(const QString& failure = QString()) {
        std::lock_guard lock(m_mutex);
        if (!failure.isEmpty())
            m_failure = failure;
        ++m_endedWorkers;
        m_changed.notify_all();
    }
    // The report of a file, once it is there.
    FileReport report(int index, int workers) {
        std::unique_lock lock(m_mutex);
        m_changed.wait(lock, [&] {
            return m_reports[static_cast<size_t>(index)].has_value() || m_endedWorkers == workers;
        });
        if (auto& report = m_reports[static_cast<size_t>(index)])
            return std::move(*report);
        FileReport failed;
        failed.fail(QStringLiteral("%1: %2").arg(m_files[index], m_failure));
        return failed;
    }

private:
    const QStringList& m_files;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    int m_next = 0;
    int m_endedWorkers = 0;
    QString m_failure;
    std::vector<std::optional<FileReport>> m_reports;
};

int RunInParallel(const CalcOptions& options, const QStringList& files, int jobs) {
    BatchQueue queue(files);
    std::vector<std::thread> workers;
    workers.reserve(static_cast<size_t>(jobs));
    for (int i = 0; i < jobs; ++i) {
        workers.emplace_back([&] {
            // The worker's database connection belongs to this thread, so it is made here.
            try {
                CalcWorker worker(options);
                for (int file = queue.take(); file >= 0; file = queue.take())
                    queue.hand(file, worker.calculate(files[file]));
            } catch (const Error& error) {
                queue.workerEnded(error.message());
                return;
            } catch (const std::exception& error) {
                queue.workerEnded(QString::fromLocal8Bit(error.what()));
                return;
            }
            queue.workerEnded();
        });
    }
    int status = 0;
    for (int file = 0; file < files.size(); ++file) {
        if (!Print(queue.report(file, jobs)))
            status = 1;
    }
    for (std::thread& worker : workers)
        worker.join();
    return status;
}

} // namespace

int RunCalcCommand(CommandLine& arguments) {
    const auto home = arguments.takeValue(QStringLiteral("--home"));
    const auto out = arguments.takeValue(QStringLiteral("-o"));
    const auto criterionText = arguments.takeValue(QStringLiteral("--criterio"));
    const int jobs = JobsOption(arguments.takeValue(QStringLiteral("--jobs")));
    const QStringList files = arguments.positional();
    if (files.isEmpty())
        throw UsageError{QStringLiteral("Informe os arquivos de processo.")};
    if (out && files.size() != 1)
        throw UsageError{QStringLiteral("A opção -o pede um único arquivo de processo.")};
    CalcOptions options;
    options.programFolder = ResolveProgramFolder(home.value_or(QString()));
    options.out = out;
    if (criterionText)
        options.criterion = CriterionOption(*criterionText);
    return CalculateCaseFiles(options, files, jobs);
}

int CalculateCaseFiles(const CalcOptions& options, const QStringList& files, int jobs) {
    if (jobs > 1 && files.size() > 1)
        return RunInParallel(options, files,
                             static_cast<int>(std::min<qsizetype>(jobs, files.size())));
    CalcWorker worker(options);
    int status = 0;
    for (const QString& file : files) {
        if (!Print(worker.calculate(file)))
            status = 1;
    }
    return status;
}

} // namespace quorra::cli
