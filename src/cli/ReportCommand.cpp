#include "cli/ReportCommand.h"

#include "cli/Console.h"
#include "reports/CaseReportData.h"
#include "reports/CaseReports.h"
#include "reports/PlainTextReport.h"
#include "reports/ReportOutput.h"
#include "reports/RtfReport.h"
#include "shell/Error.h"
#include "shell/Feedback.h"
#include "shell/ProgramFolder.h"
#include "shell/TextHelpers.h"
#include "shell/Windows1252.h"
#include "store/CaseTables.h"
#include "store/Database.h"
#include "store/RowStore.h"
#include "store/Schema.h"

#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

namespace quorra::cli {

namespace {

// Reads the case file into the case tables of the database and returns the case identifier.
qint64 LoadCaseFile(Database& database, const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw Error(QStringLiteral("Não foi possível ler o arquivo \"%1\".").arg(path));
    const QString text = DecodeWindows1252(file.readAll());
    const Element root = ParseElement(text);
    Feedback silent;
    CreateCaseTables(database, silent);
    QStringView rest = root.content;
    qint64 caseId = -1;
    for (Element table = ParseElement(rest); !table.tag.isEmpty(); table = ParseElement(rest)) {
        const TableDef& def = CaseTable(table.tag);
        Row row(def);
        QStringView columns = table.content;
        for (Element column = ParseElement(columns); !column.tag.isEmpty();
             column = ParseElement(columns)) {
            row.setFromFileText(def.indexOf(column.tag), column.content);
            columns = column.rest;
        }
        RowStore(database).insert(row);
        if (def.name == QLatin1String("TAB_PROCESSO"))
            caseId = row.integer(u"PROCESSO_ID");
        rest = table.rest;
    }
    return caseId;
}

void WriteText(const QString& text, const QString& path) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.commit())
        throw Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2")
                        .arg(path, file.errorString()));
}

} // namespace

QString ReportUsage() {
    return QStringLiteral(
        "  quorra-cli report [--home PASTA] PROCESSO.QRA.XML [--summary] [--statement]\n"
        "             [--pdf SAIDA.pdf] [--rtf SAIDA.rtf] [--text SAIDA.txt]\n"
        "      (sem --summary nem --statement: os dois relatórios)");
}

int RunReportCommand(CommandLine& arguments) {
    // The case is read into a database of its own, so that a calculator working on the same
    // program folder keeps its case tables.
    arguments.takeValue(QStringLiteral("--home"));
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
    if (!pdf && !rtf && !text)
        throw UsageError{QStringLiteral("Informe a saída com --pdf, --rtf ou --text.")};

    QTemporaryDir folder;
    if (!folder.isValid())
        throw Error(QStringLiteral("Não foi possível criar uma pasta temporária."));
    Database database(DataDirectory(folder.path() + QLatin1Char('/')));
    const CaseReportData data = ReadCaseReportData(database, LoadCaseFile(database, files[0]));

    if (pdf) {
        WritePdfReport(CaseReports(data, choice, ReportDestination::PdfFile), *pdf);
        PrintLine(*pdf);
    }
    if (rtf) {
        WriteRtfReport(CaseReports(data, choice, ReportDestination::RtfFile), *rtf);
        PrintLine(*rtf);
    }
    if (text) {
        WriteText(PlainTextReport(CaseReports(data, choice, ReportDestination::PdfFile)), *text);
        PrintLine(*text);
    }
    return 0;
}

} // namespace quorra::cli
