// quorra-cli: batch and administration commands over the calculator's core.
#include "base/Error.h"
#include "cli/CalcCommand.h"
#include "cli/CommandLine.h"
#include "cli/CompareCommand.h"
#include "cli/Console.h"
#include "cli/ReleaseCommand.h"
#include "cli/ReportCommand.h"
#include "cli/TablesCommand.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

using namespace quorra;
using namespace quorra::cli;

namespace {

QString Usage() {
    return QStringLiteral("Uso:\n") + TablesUsage() + QLatin1Char('\n') + CalcUsage() +
           QLatin1Char('\n') + ReportUsage() + QLatin1Char('\n') + CompareUsage() +
           QLatin1Char('\n') + ReleaseUsage();
}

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

int Dispatch(const QStringList& words) {
    if (!words.isEmpty() && words[0] == QLatin1String("compare")) {
        CommandLine arguments(words.mid(1));
        return RunCompareCommand(arguments);
    }
    if (IsReportCommand(words)) {
        CommandLine arguments(words.mid(1));
        return RunReportCommand(arguments);
    }
    if (!words.isEmpty() && words[0] == QLatin1String("calc")) {
        CommandLine arguments(words.mid(1));
        return RunCalcCommand(arguments);
    }
    if (words.size() < 2)
        throw UsageError{QStringLiteral("Informe um comando.")};
    CommandLine arguments(words.mid(2));
    if (words[0] == QLatin1String("tables"))
        return RunTablesCommand(words[1], arguments);
    if (words[0] == QLatin1String("release"))
        return RunReleaseCommand(words[1], arguments);
    throw UsageError{QStringLiteral("Comando desconhecido: %1.").arg(words[0])};
}

} // namespace

int main(int argc, char* argv[]) {
    const auto application = MakeApplication(argc, argv);
    const QStringList words = QCoreApplication::arguments().mid(1);
    try {
        return Dispatch(words);
    } catch (const UsageError& error) {
        PrintError(error.message);
        PrintError(Usage());
        return 2;
    } catch (const Error& error) {
        PrintError(error.message());
        return 1;
    }
}
