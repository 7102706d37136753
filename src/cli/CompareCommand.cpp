/*
 * Reads two calculated case files into one temporary database and prints or writes their
 * comparison report. Each file is read with its own ImportWarnings, so every import message names
 * the file it came from. The temporary folder and its database exist only for this call.
 */
#include "cli/CompareCommand.h"

#include "base/Error.h"
#include "base/ProgramFolder.h"
#include "base/TextFile.h"
#include "cli/Console.h"
#include "cli/ImportWarnings.h"
#include "core/comparison/CalculatedCase.h"
#include "core/comparison/CaseComparison.h"
#include "core/comparison/ComparisonReport.h"
#include "core/database/Database.h"
#include "core/reports/PdfReport.h"
#include "core/reports/PlainTextReport.h"

#include <QTemporaryDir>

namespace quorra::cli {

namespace {

CalculatedCase ReadFile(Database& database, const QString& path) {
    ImportWarnings warnings(path);
    return ReadCalculatedCaseFile(database, path, warnings);
}

} // namespace

int RunCompareCommand(CommandLine& arguments) {
    const auto pdf = arguments.takeValue(QStringLiteral("--pdf"));
    const auto text = arguments.takeValue(QStringLiteral("--text"));
    const QStringList files = arguments.positional();
    if (files.size() != 2)
        throw UsageError{QStringLiteral("Informe os dois arquivos de processo a comparar.")};

    // The cases are read into a database of their own, one after the other, so that a
    // calculator working on the program folder keeps its case tables.
    QTemporaryDir folder;
    if (!folder.isValid())
        throw Error(QStringLiteral("Não foi possível criar uma pasta temporária."));
    Database database(DataDirectory(folder.path() + QLatin1Char('/')));
    const CalculatedCase first = ReadFile(database, files[0]);
    const CalculatedCase second = ReadFile(database, files[1]);
    const ReportDocument report = ComparisonReport(CompareCases(first, second));

    // --pdf and --text may both be given; each file written is reported by printing its path on
    // its own line.
    if (pdf) {
        WritePdfReport(report, *pdf);
        PrintLine(*pdf);
    }
    if (text) {
        WriteFileAtomically(*text, PlainTextReport(report).toUtf8());
        PrintLine(*text);
    }
    // With neither output, the report goes to standard output; one trailing newline is chopped
    // because PrintLine adds its own.
    if (!pdf && !text) {
        QString whole = PlainTextReport(report);
        if (whole.endsWith(QLatin1Char('\n')))
            whole.chop(1);
        PrintLine(whole);
    }
    return 0;
}

} // namespace quorra::cli
