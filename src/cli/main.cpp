// quorra-cli: batch and administration commands over the calculator's core.
#include "cli/CalcCommand.h"
#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/TablesCommand.h"
#include "shell/Error.h"

#include <QCoreApplication>

using namespace quorra;
using namespace quorra::cli;

namespace {

QString Usage() {
    return QStringLiteral("Uso:\n") + TablesUsage() + QLatin1Char('\n') + CalcUsage();
}

int Dispatch(const QStringList& words) {
    if (!words.isEmpty() && words[0] == QLatin1String("calc")) {
        CommandLine arguments(words.mid(1));
        return RunCalcCommand(arguments);
    }
    if (words.size() < 2)
        throw UsageError{QStringLiteral("Informe um comando.")};
    CommandLine arguments(words.mid(2));
    if (words[0] == QLatin1String("tables"))
        return RunTablesCommand(words[1], arguments);
    throw UsageError{QStringLiteral("Comando desconhecido: %1.").arg(words[0])};
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication application(argc, argv);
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
