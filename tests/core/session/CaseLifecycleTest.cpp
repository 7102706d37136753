// A case created, calculated, saved, reopened and calculated again without windows, with the
// program's own engine and shipped tables.
#include "base/TextFile.h"
#include "core/session/CaseSession.h"
#include "core/session/ModulesEngine.h"
#include "core/session/SessionFakes.h"
#include "core/store/CaseLock.h"
#include "core/store/CaseRecord.h"
#include "core/store/CaseTables.h"
#include "support/FixedClock.h"
#include "support/QtPrinters.h"
#include "support/RecordingPrompts.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

// Runs a session on the shipped tables with ModulesEngine, a fixed clock and a today of
// 2024-06-28, against a case folder under the program folder. Members are built in declaration
// order, so program and caseFolder exist before engine and session use them. The constructor body
// then creates the case tables and the case folder.
class CaseLifecycle : public ::testing::Test {
protected:
    CaseLifecycle() {
        CreateCaseTables(program.database(), view);
        QDir().mkpath(caseFolder);
    }

    // Case 321/2024 created and calculated by default, its file written.
    void createCalculatedCase() {
        NewCaseForm form = session.newCaseForm();
        for (const auto& [column, value] : {std::pair{"NUMERO", 321},
                                            {"ANO", 2024},
                                            {"VARA", 5},
                                            {"REGIONAL", 2},
                                            {"SEQUENCIAL", 0}})
            form.record().setInteger(QString::fromLatin1(column), value);
        form.record().setDate(u"DATA_INICIO_PACTO", QDate(2019, 4, 1));
        form.record().setDate(u"DATA_FIM_PACTO", QDate(2024, 3, 15));
        // Money::fromUnits counts ten-thousandths, as 10'000'000 printing as 1.000,00 in
        // CaseSessionTest shows, so this is 4.200,00.
        form.record().setMoney(u"SALARIO_FIXO", Money::fromUnits(42'000'000));
        // A new case follows today's law, whose phases the filing splits.
        EXPECT_EQ(form.record().text(u"CRITERIO_ATUALIZACAO"), QStringLiteral("LEI14905"));
        EXPECT_EQ(ReflexRuleOf(form.record()), ReflexRule::CourtPractice);
        form.record().setDate(u"DATA_AJUIZAMENTO", QDate(2024, 4, 10));
        // post returns no message when it accepts and stores the new record, which showNewCase
        // then opens by its id.
        ASSERT_EQ(form.post(), std::nullopt);
        ASSERT_TRUE(session.showNewCase(form.caseId()));
        // On failure the recorded error and information messages are printed alongside.
        ASSERT_TRUE(session.calculate())
            << prompts.errors.join(u'\n').toStdString() << prompts.infos.join(u'\n').toStdString();
    }

    TestProgram program{TestProgram::Tables::Shipped};
    RecordingPrompts prompts;
    FakeView view;
    FakeDialogs dialogs;
    FixedClock clock;
    ModulesEngine engine{program.database(), clock};
    const QString caseFolder = program.folder() + QStringLiteral("Calculos/");
    CaseSession session{
        program.database(), engine, dialogs, prompts, view, {program.folder(), caseFolder, [] {
                                                                 return QDate(2024, 6, 28);
                                                             }}};
};

TEST_F(CaseLifecycle, ACaseKeepsItsTotalsAcrossItsFile) {
    createCalculatedCase();
    // With nothing ticked, calculating ticks the seven default items.
    EXPECT_EQ(session.countTickedItems(), 7);
    const Money total = session.record().money(u"TOTAL_CALCULO");
    const Money net = session.record().money(u"LIQUIDO_RECLAMANTE");
    EXPECT_GT(total, Money());
    EXPECT_GT(net, Money());

    const QString path = session.caseFilePath();
    // The file name comes from the case number: NUMERO padded to five digits, ANO, VARA to three
    // digits, REGIONAL and SEQUENCIAL to two.
    EXPECT_EQ(path, caseFolder + QStringLiteral("00321.2024.005.02.00.QRA.XML"));
    // Reopening reads the written file back as the session's case, and a second calculation from
    // it must give the same totals.
    ASSERT_TRUE(session.importCaseFile(path));
    EXPECT_EQ(session.record().money(u"TOTAL_CALCULO"), total) << "the file keeps the results";
    EXPECT_EQ(session.countTickedItems(), 7);
    ASSERT_TRUE(session.calculate());
    EXPECT_EQ(session.record().money(u"TOTAL_CALCULO"), total);
    EXPECT_EQ(session.record().money(u"LIQUIDO_RECLAMANTE"), net);
    EXPECT_TRUE(prompts.errors.isEmpty());
}

// Another copy of the calculator (here: a lock naming a running process of this machine, not
// this one) has the case open: opening it asks, and read-only never writes its file; declining
// opens nothing. Closing the case removes this copy's own lock.
TEST_F(CaseLifecycle, ACaseOpenInAnotherCopyOpensForReadingOnly) {
    createCalculatedCase();
    const QString path = session.caseFilePath();
    const QString lockPath = CaseLockPath(path);
    EXPECT_TRUE(QFile::exists(lockPath)) << "the open case is locked";
    // Hiding the case removes this session's lock, so the lock written next names only the other
    // owner.
    session.hideCase();
    EXPECT_FALSE(QFile::exists(lockPath));

    CaseLockOwner other = CurrentLockOwner(QDateTime(QDate(2024, 6, 28), QTime(9, 30)));
    other.user = QStringLiteral("joana");
    other.process = 1; // always running
    // The lock is written by hand in its key=value form, naming the other user, the machine taken
    // from CurrentLockOwner, process 1 and the time shown in the question.
    WriteFileAtomically(lockPath, QStringLiteral("usuario=%1\nmaquina=%2\nprocesso=1\ndesde="
                                                 "2024-06-28T09:30:00\n")
                                      .arg(other.user, other.machine)
                                      .toUtf8());
    prompts.questions.clear();
    // The first import is declined, so no case opens.
    prompts.answers = {false};
    EXPECT_FALSE(session.importCaseFile(path));
    EXPECT_FALSE(session.hasCase());

    // The file's bytes before the read-only session, compared after its save.
    const QByteArray before = ReadFileWhole(path, 1 << 24, QStringLiteral("arquivo"));
    prompts.answers = {true};
    ASSERT_TRUE(session.importCaseFile(path));
    // Each import asks once, so the last question is from the accepted import; it names the user,
    // the machine and the lock's time.
    ASSERT_EQ(prompts.questions.size(), 2);
    EXPECT_TRUE(prompts.questions.back().contains(
        QStringLiteral("está aberto por joana em %1 desde 28/06/2024 09:30").arg(other.machine)))
        << prompts.questions.back().toStdString();
    ASSERT_TRUE(session.setFixedSalary(Money::fromUnits(50'000'000)));
    // Saving succeeds in read-only mode but leaves the file's bytes unchanged and reports
    // read-only in the status.
    ASSERT_TRUE(session.save());
    EXPECT_EQ(ReadFileWhole(path, 1 << 24, QStringLiteral("arquivo")), before);
    EXPECT_TRUE(view.statuses.join(u'\n').contains(QStringLiteral("somente para leitura")))
        << view.statuses.join(u'\n').toStdString();
    EXPECT_TRUE(QFile::exists(lockPath)) << "the other copy's lock stays";

    // "Salvar Como" to another file writes it, under a lock of this copy.
    const QString copy = caseFolder + QStringLiteral("copia.QRA.XML");
    // Save As to another path writes that file and locks it for this copy.
    ASSERT_TRUE(session.saveAs(copy));
    EXPECT_TRUE(QFile::exists(copy));
    EXPECT_TRUE(QFile::exists(CaseLockPath(copy)));
}

} // namespace
} // namespace quorra::test
