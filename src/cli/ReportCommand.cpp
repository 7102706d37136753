/*
 * Imports one case file into a fresh temporary database and writes its summary, its statement or
 * both as PDF, RTF or plain text. ImportCase reads the rows and returns the case identifier, and
 * ReadCaseReportData gathers the report data once. Each requested output then builds its own
 * documents from that data. Every written path is printed.
 */
#include "cli/ReportCommand.h"

#include "base/Error.h"
#include "base/Feedback.h"
#include "base/ProgramFolder.h"
#include "base/TextFile.h"
#include "cli/Console.h"
#include "cli/ImportWarnings.h"
#include "core/database/Database.h"
#include "core/reports/CaseReportData.h"
#include "core/reports/CaseReports.h"
#include "core/reports/PdfReport.h"
#include "core/reports/PlainTextReport.h"
#include "core/reports/RtfReport.h"
#include "core/store/CaseFileReader.h"

#include <QTemporaryDir>

namespace quorra::cli {

namespace {

// Opens the case file as the calculator does and returns the identifier of its case.
qint64 ImportCase(Database& database, const QString& path) {
    ImportWarnings warnings(path);
    StatusSink silent;
    ImportCaseFileRows(database, path, warnings, silent);
    // A null identifier means the import left no case row; that becomes an Error naming the file.
    const QVariant caseId = database.scalar(QStringLiteral("SELECT PROCESSO_ID FROM TAB_PROCESSO"));
    if (caseId.isNull())
        throw Error(QStringLiteral("O arquivo \"%1\" não contém um processo.").arg(path));
    return caseId.toLongLong();
}

} // namespace

int RunReportCommand(CommandLine& arguments) {
    // The case is read into a database of its own, so that a calculator working on the same
    // program folder keeps its case tables.
    arguments.takeValue(QStringLiteral("--home"));
    // The --home value taken just above is dropped; it is taken only so that positional does not
    // refuse it.
    CaseReportChoice choice;
    choice.summary = arguments.takeFlag(QStringLiteral("--summary"));
    choice.statement = arguments.takeFlag(QStringLiteral("--statement"));
    if (!choice.summary && !choice.statement)
        choice = {true, true};
    const auto pdf = arguments.takeValue(QStringLiteral("--pdf"));
    const auto rtf = arguments.takeValue(QStringLiteral("--rtf"));
    const auto text = arguments.takeValue(QStringLiteral("--text"));
    const QStringList files = arguments.positional();
    if (files.size() != 1)
        throw UsageError{QStringLiteral("Informe um arquivo de processo.")};
    // At least one output is required, and all arguments are checked before the temporary folder
    // is made.
    if (!pdf && !rtf && !text)
        throw UsageError{QStringLiteral("Informe a saída com --pdf, --rtf ou --text.")};

    QTemporaryDir folder;
    if (!folder.isValid())
        throw Error(QStringLiteral("Não foi possível criar uma pasta temporária."));
    Database database(DataDirectory(folder.path() + QLatin1Char('/')));
    const CaseReportData data = ReadCaseReportData(database, ImportCase(database, files[0]));

    if (pdf) {
        WritePdfReport(CaseReports(data, choice, ReportDestination::PdfFile), *pdf);
        PrintLine(*pdf);
    }
    if (rtf) {
        WriteRtfReport(CaseReports(data, choice, ReportDestination::RtfFile), *rtf);
        PrintLine(*rtf);
    }
    if (text) {
        // The plain text is built from the PDF layout of the reports, then written atomically in
        // UTF-8.
        WriteFileAtomically(
            *text, PlainTextReport(CaseReports(data, choice, ReportDestination::PdfFile)).toUtf8());
        PrintLine(*text);
    }
    return 0;
}

} // namespace quorra::cli
