/*
 * Routes a command's words to calc, to tables, or to the caller's others, and turns what they
 * throw into an exit status and console text. RunCommandLine wraps Dispatch so that a UsageError
 * prints its message and then the usage text and gives 2, while an Error prints only its message
 * and gives 1. Any other exception passes through. IsFullProgramCommand only classifies the words
 * and runs nothing.
 */
#include "cli/CommandDispatch.h"

#include "base/Error.h"
#include "cli/CalcCommand.h"
#include "cli/CommandLine.h"
#include "cli/Console.h"
#include "cli/TablesCommand.h"

namespace quorra::cli {

namespace {

// The usage text printed after every UsageError; it also lists report, compare and release, which
// reach Dispatch only through others.
QString Usage() {
    return QStringLiteral(
        "Uso:\n"
        "  quorra-cli tables import [--home PASTA] [--replace] ARQUIVO.dat...\n"
        "  quorra-cli tables export [--home PASTA] --out PASTA\n"
        "  quorra-cli tables show [--home PASTA] TABELA [--from AAAA-MM] [--to AAAA-MM]\n"
        "  quorra-cli calc [--home PASTA] [--criterio tr|adc58|lei14905] [--jobs N] "
        "PROCESSO.QRA.XML... [-o SAIDA.QRA.XML]\n"
        "  quorra-cli report [--home PASTA] PROCESSO.QRA.XML [--summary] [--statement]\n"
        "             [--pdf SAIDA.pdf] [--rtf SAIDA.rtf] [--text SAIDA.txt]\n"
        "      (sem --summary nem --statement: os dois relatórios)\n"
        "  quorra-cli compare A.QRA.XML B.QRA.XML [--pdf SAIDA.pdf] [--text SAIDA.txt]\n"
        "      (compara dois processos calculados; sem --pdf nem --text, mostra o texto)\n"
        "  quorra-cli release keygen --secret-key ARQUIVO\n"
        "  quorra-cli release sign --secret-key ARQUIVO [--version A.B.C.D] [--out PASTA]\n"
        "                          ARQUIVO...\n"
        "  quorra-cli release version");
}

// calc needs only its own name, so its arguments start at the second word. tables also needs an
// action word, so ["tables"] alone falls through to others and then gets "Informe um comando."
int Dispatch(const QStringList& words, const OtherCommands& others) {
    if (!words.isEmpty() && words[0] == QLatin1String("calc")) {
        CommandLine arguments(words.mid(1));
        return RunCalcCommand(arguments);
    }
    if (words.size() >= 2 && words[0] == QLatin1String("tables")) {
        CommandLine arguments(words.mid(2));
        return RunTablesCommand(words[1], arguments);
    }
    if (const std::optional<int> status = others(words))
        return *status;
    // Empty words and a single unknown word both end here; two or more unknown words get the
    // message naming the first word.
    if (words.size() < 2)
        throw UsageError{QStringLiteral("Informe um comando.")};
    throw UsageError{QStringLiteral("Comando desconhecido: %1.").arg(words[0])};
}

} // namespace

bool IsFullProgramCommand(const QStringList& words) {
    return !words.isEmpty() &&
           (words[0] == QLatin1String("report") || words[0] == QLatin1String("compare") ||
            words[0] == QLatin1String("release"));
}

int RunCommandLine(const QStringList& words, const OtherCommands& others) {
    try {
        return Dispatch(words, others);
    } catch (const UsageError& error) {
        PrintError(error.message);
        PrintError(Usage());
        return 2;
    } catch (const Error& error) {
        PrintError(error.message());
        return 1;
    }
}

} // namespace quorra::cli
