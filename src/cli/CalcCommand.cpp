#include "cli/CalcCommand.h"

#include "base/BrazilianFormat.h"
#include "base/Clock.h"
#include "base/Error.h"
#include "base/ProgramFolder.h"
#include "base/UserPrompts.h"
#include "cli/Console.h"
#include "core/session/CaseSession.h"
#include "core/session/CaseView.h"
#include "core/session/ItemDialogs.h"
#include "core/session/ModulesEngine.h"
#include "core/store/CaseFileWriter.h"
#include "core/store/CaseLock.h"
#include "core/store/CaseRecord.h"
#include "core/store/CaseTables.h"
#include "core/store/ProgramDatabase.h"

#include <QTemporaryDir>

namespace quorra::cli {

namespace {

// The message boxes of a batch: plain messages are printed as warnings at once; the last
// information or error box is what stopped the file when its action fails.
class ConsolePrompts : public UserPrompts {
public:
    void beginFile(const QString& file) {
        m_file = file;
        m_last.clear();
    }
    void showInfo(const QString& message) override { m_last = message; }
    void showMessage(const QString& message) override { warn(message); }
    bool confirm(const QString& message) override {
        warn(message);
        return false;
    }
    void showError(const QString& message) override { m_last = message; }

    // Why the file failed; a refusal without a box (none is known) gets a general text.
    QString failure() const {
        return m_last.isEmpty() ? QStringLiteral("o cálculo não foi concluído.") : m_last;
    }
    // Information boxes of a file that went through are only warnings.
    void flushInformation() {
        if (!m_last.isEmpty())
            warn(m_last);
        m_last.clear();
    }

private:
    void warn(const QString& message) const {
        PrintError(QStringLiteral("%1: %2").arg(m_file, message));
    }

    QString m_file;
    QString m_last;
};

// A batch opens no item dialog: the calculation only prepares rows, which needs none.
class NoDialog : public ItemDialog {
public:
    bool executeForCase(qint64) override { return false; }
};

class NoDialogs : public ItemDialogFactory {
public:
    std::unique_ptr<ItemDialog> createItemDialog(CalculationItem) override {
        return std::make_unique<NoDialog>();
    }
    std::unique_ptr<ItemDialog> createSalaryHistoryDialog() override {
        return std::make_unique<NoDialog>();
    }
};

QString ResultLine(const Row& record) {
    return QStringLiteral("%1  Total Reclamado: %2  Líquido Reclamante: %3")
        .arg(DisplayKey(record), FormatMoney(record.money(u"TOTAL_CALCULO")),
             FormatMoney(record.money(u"LIQUIDO_RECLAMANTE")));
}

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

} // namespace

QString CalcUsage() {
    return QStringLiteral("  quorra-cli calc [--home PASTA] [--criterio tr|adc58|lei14905] "
                          "PROCESSO.QRA.XML... [-o SAIDA.QRA.XML]");
}

int RunCalcCommand(CommandLine& arguments) {
    const auto home = arguments.takeValue(QStringLiteral("--home"));
    const auto out = arguments.takeValue(QStringLiteral("-o"));
    const auto criterionText = arguments.takeValue(QStringLiteral("--criterio"));
    const bool otherCriterion = criterionText.has_value();
    const CorrectionCriterion criterion =
        otherCriterion ? CriterionOption(*criterionText) : CorrectionCriterion::DailyIndex;
    const QStringList files = arguments.positional();
    if (files.isEmpty())
        throw UsageError{QStringLiteral("Informe os arquivos de processo.")};
    if (out && files.size() != 1)
        throw UsageError{QStringLiteral("A opção -o pede um único arquivo de processo.")};

    const QString programFolder = ResolveProgramFolder(home.value_or(QString()));
    // The case tables live in a database of their own, with a copy of the program folder's
    // reference tables, so that a calculator open on the same program folder keeps its case.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        throw Error(QStringLiteral("Não foi possível criar uma pasta temporária."));
    const QString scratchFolder = scratch.path() + QLatin1Char('/');
    auto database = OpenPrivateDatabase(programFolder, scratchFolder);
    CaseView view;
    CreateCaseTables(*database, view);
    ConsolePrompts prompts;
    SystemClock clock;
    ModulesEngine engine(*database, clock);
    NoDialogs dialogs;
    CaseSession session(*database, engine, dialogs, prompts, view,
                        {programFolder, programFolder + QStringLiteral("Calculos/"),
                         [] { return QDate::currentDate(); }, false});
    // The session writes the case as the calculator does (after the import's checks and after
    // the run) into the scratch folder; the file asked for is written only once the whole run
    // went through, so that a failed run leaves the input as it was and writes no output.
    const QString scratchCase = scratchFolder + QStringLiteral("processo.QRA.XML");
    int status = 0;
    for (const QString& file : files) {
        prompts.beginFile(file);
        const QString target = out.value_or(file);
        // Another copy has the case open: its next save would undo this run, or this run its work.
        const std::optional<CaseLock> lock = CaseLock::acquire(target);
        if (const std::optional<CaseLockOwner> holder =
                lock ? std::nullopt : CaseLockHolder(target)) {
            PrintError(QStringLiteral("%1: não foi calculado: o arquivo %2 está %3.")
                           .arg(file, target, LockOwnerText(*holder)));
            status = 1;
            continue;
        }
        // Another criterion keeps the case's filing date.
        if (!session.importCaseFile(file, scratchCase) ||
            (otherCriterion &&
             !session.setCriteria(criterion, session.record().date(u"DATA_AJUIZAMENTO"))) ||
            !session.calculate()) {
            PrintError(QStringLiteral("%1: %2").arg(file, prompts.failure()));
            status = 1;
            continue;
        }
        prompts.flushInformation();
        if (!out && session.lastImportDroppedRows() > 0) {
            // What was dropped or skipped with a warning would be lost from the user's own file.
            PrintError(QStringLiteral("%1: o arquivo não foi regravado porque partes dele foram "
                                      "ignoradas; grave o cálculo em outro arquivo com -o.")
                           .arg(file));
            status = 1;
            continue;
        }
        try {
            WriteCaseFile(*database, target, session.caseId());
        } catch (const Error& error) {
            PrintError(QStringLiteral("%1: %2").arg(file, error.message()));
            status = 1;
            continue;
        }
        PrintLine(ResultLine(session.record()));
    }
    return status;
}

} // namespace quorra::cli
