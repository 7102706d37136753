// A case created, calculated, saved, reopened and calculated again without windows, with the
// program's own engine and shipped tables.
#include "core/session/CaseSession.h"
#include "core/session/ModulesEngine.h"
#include "core/session/SessionFakes.h"
#include "core/store/CaseTables.h"
#include "support/FixedClock.h"
#include "support/QtPrinters.h"
#include "support/RecordingPrompts.h"
#include "support/TestFolders.h"

#include <QDir>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

TEST(CaseLifecycle, ACaseKeepsItsTotalsAcrossItsFile) {
    TestProgram program(TestProgram::Tables::Shipped);
    RecordingPrompts prompts;
    FakeView view;
    FakeDialogs dialogs;
    FixedClock clock;
    ModulesEngine engine(program.database(), clock);
    CreateCaseTables(program.database(), view);
    const QString caseFolder = program.folder() + QStringLiteral("Calculos/");
    QDir().mkpath(caseFolder);
    CaseSession session(program.database(), engine, dialogs, prompts, view,
                        {program.folder(), caseFolder, [] { return QDate(2024, 6, 28); }});

    NewCaseForm form = session.newCaseForm();
    for (const auto& [column, value] :
         {std::pair{"NUMERO", 321}, {"ANO", 2024}, {"VARA", 5}, {"REGIONAL", 2}, {"SEQUENCIAL", 0}})
        form.record().setInteger(QString::fromLatin1(column), value);
    form.record().setDate(u"DATA_INICIO_PACTO", QDate(2019, 4, 1));
    form.record().setDate(u"DATA_FIM_PACTO", QDate(2024, 3, 15));
    form.record().setMoney(u"SALARIO_FIXO", Money::fromUnits(42'000'000));
    // A new case follows today's law, whose phases the filing splits.
    EXPECT_EQ(form.record().text(u"CRITERIO_ATUALIZACAO"), QStringLiteral("LEI14905"));
    form.record().setDate(u"DATA_AJUIZAMENTO", QDate(2024, 4, 10));
    ASSERT_EQ(form.post(), std::nullopt);
    ASSERT_TRUE(session.showNewCase(form.caseId()));

    ASSERT_TRUE(session.calculate())
        << prompts.errors.join(u'\n').toStdString() << prompts.infos.join(u'\n').toStdString();
    EXPECT_EQ(session.countTickedItems(), 7);
    const Money total = session.record().money(u"TOTAL_CALCULO");
    const Money net = session.record().money(u"LIQUIDO_RECLAMANTE");
    EXPECT_GT(total, Money());
    EXPECT_GT(net, Money());

    const QString path = session.caseFilePath();
    EXPECT_EQ(path, caseFolder + QStringLiteral("00321.2024.005.02.00.QRA.XML"));
    ASSERT_TRUE(session.importCaseFile(path));
    EXPECT_EQ(session.record().money(u"TOTAL_CALCULO"), total) << "the file keeps the results";
    EXPECT_EQ(session.countTickedItems(), 7);
    ASSERT_TRUE(session.calculate());
    EXPECT_EQ(session.record().money(u"TOTAL_CALCULO"), total);
    EXPECT_EQ(session.record().money(u"LIQUIDO_RECLAMANTE"), net);
    EXPECT_TRUE(prompts.errors.isEmpty());
}

} // namespace
} // namespace quorra::test
