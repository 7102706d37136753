/*
 * Calculates a case file again under a chosen correction criterion with no user interaction. It
 * builds its own database and case tables, drives a CaseSession through import, change of
 * criterion and calculation, then reads the result back. The prompt and dialog classes take the
 * interface's place: every confirmation is refused, every item dialog declines, and the first
 * message they receive becomes the reason reported when a step fails.
 */
#include "core/comparison/CriterionRecalculation.h"

#include "base/Clock.h"
#include "base/Error.h"
#include "base/UserPrompts.h"
#include "core/database/Database.h"
#include "core/session/CaseSession.h"
#include "core/session/CaseView.h"
#include "core/session/ItemDialogs.h"
#include "core/session/ModulesEngine.h"
#include "core/store/CaseTables.h"
#include "core/store/ProgramDatabase.h"

#include <QFileInfo>

namespace quorra {

namespace {

// The run opens no dialog and asks nothing: the first refusal is the reason it stops with.
class QuietPrompts : public UserPrompts {
public:
    // Plain information is dropped; messages, questions and errors all go through note().
    void showInfo(const QString& /*message*/) override {}
    void showMessage(const QString& message) override { note(message); }
    // Refusing every confirmation makes any step that asks for consent fail rather than go ahead.
    bool confirm(const QString& message) override {
        note(message);
        return false;
    }
    void showError(const QString& message) override { note(message); }

    // A fallback sentence for when a step failed without any message reaching these prompts.
    QString reason() const {
        return m_reason.isEmpty() ? QStringLiteral("o cálculo não foi concluído.") : m_reason;
    }

private:
    // Keeps only the first message; later ones are ignored.
    void note(const QString& message) {
        if (m_reason.isEmpty())
            m_reason = message;
    }
    QString m_reason;
};

class NoDialog : public ItemDialog {
public:
    // Declines every case.
    bool executeForCase(qint64 /*caseId*/) override { return false; }
};

class NoDialogs : public ItemDialogFactory {
public:
    std::unique_ptr<ItemDialog> createItemDialog(CalculationItem /*item*/) override {
        return std::make_unique<NoDialog>();
    }
    std::unique_ptr<ItemDialog> createSalaryHistoryDialog() override {
        return std::make_unique<NoDialog>();
    }
};

} // namespace

CalculatedCase RecalculateUnderCriterion(const QString& caseFile, CorrectionCriterion criterion,
                                         const QString& programFolder, const QString& scratchFolder,
                                         const Clock& clock) {
    const std::unique_ptr<Database> database = OpenPrivateDatabase(programFolder);
    // The session gets its own database and view, so the case tables made here hold only the
    // imported case.
    CaseView view;
    CreateCaseTables(*database, view);
    ModulesEngine engine(*database, clock);
    NoDialogs dialogs;
    QuietPrompts prompts;
    CaseSession session(
        *database, engine, dialogs, prompts, view,
        {programFolder, scratchFolder, [&clock] { return clock.now().date(); }, false});
    const QString name = QFileInfo(caseFile).fileName();
    // The short-circuit order matters: the import must succeed before the filing date can be read
    // from the record, and the criteria must be set before calculating. The filing date is passed
    // back as read, so only the criterion changes.
    if (!session.importCaseFile(caseFile, scratchFolder + QStringLiteral("processo.QRA.XML")) ||
        !session.setCriteria(criterion, session.record().date(u"DATA_AJUIZAMENTO")) ||
        !session.calculate()) {
        throw Error(QStringLiteral("O processo de \"%1\" não pôde ser calculado pelo critério %2: "
                                   "%3")
                        .arg(name, CriterionTitle(criterion), prompts.reason()));
    }
    return ReadCalculatedCase(*database, session.caseId(),
                              QStringLiteral("%1 (%2)").arg(name, CriterionTitle(criterion)));
}

} // namespace quorra
