#include "cli/CalcWorker.h"

#include "base/BrazilianFormat.h"
#include "base/Clock.h"
#include "base/Error.h"
#include "base/UserPrompts.h"
#include "core/session/CaseSession.h"
#include "core/session/CaseView.h"
#include "core/session/ItemDialogs.h"
#include "core/session/ModulesEngine.h"
#include "core/store/CaseFileWriter.h"
#include "core/store/CaseLock.h"
#include "core/store/CaseRecord.h"
#include "core/store/CaseTables.h"
#include "core/store/ProgramDatabase.h"

namespace quorra::cli {

namespace {

// The message boxes of a batch: plain messages are reported as warnings at once; the last
// information or error box is what stopped the file when its action fails.
class ConsolePrompts : public UserPrompts {
public:
    void beginFile(const QString& file, FileReport& report) {
        m_file = file;
        m_report = &report;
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
        m_report->warn(QStringLiteral("%1: %2").arg(m_file, message));
    }
    QString m_file;
    FileReport* m_report = nullptr;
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

} // namespace

struct CalcWorker::Parts {
    explicit Parts(const QString& programFolder)
        : database(OpenDatabase(programFolder))
        , engine(*database, clock)
        , session(*database, engine, dialogs, prompts, view,
                  {programFolder, programFolder + QStringLiteral("Calculos/"),
                   [] { return QDate::currentDate(); }, false, false}) {}

    static std::unique_ptr<Database> OpenDatabase(const QString& programFolder) {
        auto database = OpenPrivateDatabase(programFolder);
        CaseView quiet;
        CreateCaseTables(*database, quiet);
        return database;
    }

    std::unique_ptr<Database> database;
    CaseView view;
    ConsolePrompts prompts;
    SystemClock clock;
    ModulesEngine engine;
    NoDialogs dialogs;
    CaseSession session;
};

CalcWorker::CalcWorker(CalcOptions options)
    : m_options(std::move(options))
    , m_parts(std::make_unique<Parts>(m_options.programFolder)) {}

CalcWorker::~CalcWorker() = default;

FileReport CalcWorker::calculate(const QString& file) {
    FileReport report;
    ConsolePrompts& prompts = m_parts->prompts;
    CaseSession& session = m_parts->session;
    prompts.beginFile(file, report);
    const QString target = m_options.out.value_or(file);
    // Another copy has the case open: its next save would undo this run, or this run its work.
    const std::optional<CaseLock> lock = CaseLock::acquire(target);
    if (const std::optional<CaseLockOwner> holder = lock ? std::nullopt : CaseLockHolder(target)) {
        report.fail(QStringLiteral("%1: não foi calculado: o arquivo %2 está %3.")
                        .arg(file, target, LockOwnerText(*holder)));
        return report;
    }
    // The session writes no file: the file asked for is written only once the whole run went
    // through, so that a failed run leaves the input as it was and writes no output.
    // Another criterion keeps the case's filing date.
    if (!session.importCaseFile(file) ||
        (m_options.criterion &&
         !session.setCriteria(*m_options.criterion, session.record().date(u"DATA_AJUIZAMENTO"))) ||
        !session.calculate()) {
        report.fail(QStringLiteral("%1: %2").arg(file, prompts.failure()));
        return report;
    }
    prompts.flushInformation();
    if (!m_options.out && session.lastImportDroppedRows() > 0) {
        // What was dropped or skipped with a warning would be lost from the user's own file.
        report.fail(QStringLiteral("%1: o arquivo não foi regravado porque partes dele foram "
                                   "ignoradas; grave o cálculo em outro arquivo com -o.")
                        .arg(file));
        return report;
    }
    try {
        WriteCaseFile(*m_parts->database, target, session.caseId());
    } catch (const Error& error) {
        report.fail(QStringLiteral("%1: %2").arg(file, error.message()));
        return report;
    }
    report.print(ResultLine(session.record()));
    return report;
}

} // namespace quorra::cli
