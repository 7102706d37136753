// quorra-cli-full: every command of quorra-cli, including those that draw PDF files (report,
// compare) and reach the download server (release), which quorra-cli hands over to it.
#include "cli/CommandDispatch.h"
#include "cli/CommandLine.h"
#include "cli/CompareCommand.h"
#include "cli/ReleaseCommand.h"
#include "cli/ReportCommand.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

using namespace quorra::cli;

namespace {

// The commands that draw reports: "report", and "compare" for its PDF.
bool IsReportCommand(const QStringList& words) {
    return !words.isEmpty() &&
           (words[0] == QLatin1String("report") || words[0] == QLatin1String("compare"));
}

// Reports are drawn with fonts and need a GUI application; it runs on the offscreen platform so
// that no display is needed.
std::unique_ptr<QCoreApplication> MakeApplication(int& argc, char* argv[]) {
    QStringList words;
    for (int i = 1; i < argc; ++i)
        words << QString::fromLocal8Bit(argv[i]);
    if (!IsReportCommand(words))
        return std::make_unique<QCoreApplication>(argc, argv);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
}

std::optional<int> RunFullProgramCommand(const QStringList& words) {
    if (!IsFullProgramCommand(words))
        return std::nullopt;
    if (words[0] == QLatin1String("compare")) {
        CommandLine arguments(words.mid(1));
        return RunCompareCommand(arguments);
    }
    if (words[0] == QLatin1String("report")) {
        CommandLine arguments(words.mid(1));
        return RunReportCommand(arguments);
    }
    // "release" names its action.
    if (words.size() < 2)
        return std::nullopt;
    CommandLine arguments(words.mid(2));
    return RunReleaseCommand(words[1], arguments);
}

} // namespace

int main(int argc, char* argv[]) {
    const auto application = MakeApplication(argc, argv);
    return RunCommandLine(QCoreApplication::arguments().mid(1), RunFullProgramCommand);
}
