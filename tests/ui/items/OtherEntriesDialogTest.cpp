/*
 * Tests the other-credits and other-debits grids together with the description lists kept per
 * kind, "C" for credits and "D" for debits, through OtherDescriptions. Typing a description that
 * is not listed asks whether to register it. Yes adds it to that kind's list at once,
 * independently of whether the row is later stored, while the row itself is still kept on No. The
 * tests also cover trimming and blank refusal, the contract bounds on month and year, OK on an
 * empty grid, and the maintenance dialog opened from descriptionsAction, whose additions the
 * credits grid then accepts without asking.
 */
#include "ui/items/OtherEntriesDialog.h"

#include "core/entry/CaseRowsModel.h"
#include "core/entry/OtherDescriptions.h"
#include "ui/items/OtherCreditsDialog.h"
#include "ui/items/OtherDebitsDialog.h"
#include "ui/items/TestDialogs.h"
#include "ui/widgets/ItemGrid.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>

namespace quorra::test {

namespace {

// Expected text of the question asked when a typed description is not yet listed for the dialog's
// kind.
const QString kQuestion =
    QStringLiteral("Descrição não existe, deseja salva-la para usar em outros cálculos?");

// Reads the list straight from the fixture's database, bypassing any dialog, so it shows what was
// really registered for that kind.
QStringList Descriptions(Harness& harness, const char* kind) {
    return OtherDescriptions(harness.fixture.database(), QString::fromLatin1(kind)).list();
}

// Types a description, month, year and value into the current row and stores it with OK.
void TypeCredit(OtherCreditsDialog& dialog, const QString& description, const QString& month) {
    // Uses the model's current row, so on an empty table this fills the single new row the grid
    // offers.
    const int row = dialog.rows().currentRow();
    TypeInCell(dialog.grid, row, "DESCRICAO", description);
    TypeInCell(dialog.grid, row, "MES", month);
    TypeInCell(dialog.grid, row, "ANO", QStringLiteral("2019"));
    TypeInCell(dialog.grid, row, "VALOR", QStringLiteral("150,00"));
}

} // namespace

class OtherEntriesDialogTest : public QObject {
    Q_OBJECT
private slots:
    void aNewDescriptionIsRegisteredOnYes_data();
    void aNewDescriptionIsRegisteredOnYes();
    void blankDescriptionsAreRefused();
    void monthsOutsideTheContractAreRefused();
    void okWithoutRowsIsACancel();
    void theDescriptionListIsMaintainedPerKind();
};

void OtherEntriesDialogTest::aNewDescriptionIsRegisteredOnYes_data() {
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// The surrounding spaces are trimmed before the lookup and before storing. The question is asked
// once, and the answer decides only registration, since Cancel still discards the row. With "no"
// the second dialog asks again, giving two questions in total, yet OK stores the row either way.
void OtherEntriesDialogTest::aNewDescriptionIsRegisteredOnYes() {
    QFETCH(bool, yes);
    Harness harness;
    // One scripted answer per expected question; the prompts consume them in order.
    harness.prompts.answers.push_back(yes);
    {
        OtherCreditsDialog dialog(harness.context);
        QVERIFY(OpenAndShow(dialog));
        TypeCredit(dialog, QStringLiteral("  Gratificação  "), QStringLiteral("5"));
        QCOMPARE(harness.prompts.questions, QStringList{kQuestion});
        QCOMPARE(dialog.rows().current().text(u"DESCRICAO"), QStringLiteral("Gratificação"));
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
    }
    // Cancel drops the row, not the description.
    QCOMPARE(harness.fixture.stored("TAB_OUTROS_CREDITO", {"DESCRICAO"}).size(), 0);
    QCOMPARE(Descriptions(harness, "C"),
             yes ? QStringList{QStringLiteral("Gratificação")} : QStringList{});
    QCOMPARE(Descriptions(harness, "D"), QStringList{});

    // A registered description is taken without a question.
    OtherCreditsDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    // Consumed only in the "no" case, where the description is still unlisted and the question
    // repeats; in the "yes" case it stays unused.
    harness.prompts.answers.push_back(false);
    TypeCredit(dialog, QStringLiteral("Gratificação"), QStringLiteral("5"));
    QCOMPARE(harness.prompts.questions.size(), yes ? 1 : 2);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(harness.fixture.stored("TAB_OUTROS_CREDITO", {"DESCRICAO", "MES", "VALOR"}),
             QStringList{QStringLiteral("DESCRICAO=Gratificação MES=5 VALOR=150")});
}

// A description of spaces trims to empty and is refused: the cell keeps "Bônus" and no
// registration question is asked.
void OtherEntriesDialogTest::blankDescriptionsAreRefused() {
    Harness harness;
    harness.fixture.insert(
        "TAB_OUTROS_CREDITO",
        {{"DESCRICAO", "Bônus"}, {"ANO", "2019"}, {"MES", "1"}, {"VALOR", "100"}});
    OtherCreditsDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    TypeInCell(dialog.grid, 0, "DESCRICAO", QStringLiteral("   "));
    QCOMPARE(dialog.rows().current().text(u"DESCRICAO"), QStringLiteral("Bônus"));
    QVERIFY(harness.prompts.questions.isEmpty());
}

// Debits apply the same bounds as credits: January 2020 is after the dismissal, 2017 is before the
// contract start, and 2019 is accepted. The answer queued before typing registers "Adiantamento"
// under D only.
void OtherEntriesDialogTest::monthsOutsideTheContractAreRefused() {
    Harness harness;
    OtherDebitsDialog dialog(harness.context);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Apuração de Outros Débitos"));
    QVERIFY(OpenAndShow(dialog));
    harness.prompts.answers.push_back(true);
    TypeInCell(dialog.grid, 0, "DESCRICAO", QStringLiteral("Adiantamento"));
    TypeInCell(dialog.grid, 0, "MES", QStringLiteral("1"));
    TypeInCell(dialog.grid, 0, "ANO", QStringLiteral("2020"));
    TypeInCell(dialog.grid, 0, "VALOR", QStringLiteral("10"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(harness.prompts.infos,
             QStringList{QStringLiteral("Mês/Ano deve ser menor ou igual a data da Dispensa.")});
    // Focus returns to the MES cell of the refused row.
    QCOMPARE(dialog.grid->currentIndex(), Cell(dialog.grid, 0, "MES"));
    TypeInCell(dialog.grid, 0, "ANO", QStringLiteral("2017"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(harness.prompts.infos.last(),
             QStringLiteral("Mês/Ano deve ser maior ou igual ao Início do Pacto."));
    TypeInCell(dialog.grid, 0, "ANO", QStringLiteral("2019"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(harness.fixture.stored("TAB_OUTROS_DEBITO", {"DESCRICAO", "ANO"}),
             QStringList{QStringLiteral("DESCRICAO=Adiantamento ANO=2019")});
    QCOMPARE(Descriptions(harness, "D"), QStringList{QStringLiteral("Adiantamento")});
    QCOMPARE(Descriptions(harness, "C"), QStringList{});
}

// Removing the only row and pressing OK ends as Rejected, yet the snapshot shows the seeded row
// gone from the table.
void OtherEntriesDialogTest::okWithoutRowsIsACancel() {
    Harness harness;
    harness.fixture.insert(
        "TAB_OUTROS_CREDITO",
        {{"DESCRICAO", "Bônus"}, {"ANO", "2019"}, {"MES", "1"}, {"VALOR", "100"}});
    OtherCreditsDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    dialog.rows().removeCurrent();
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));
    QVERIFY(dialog.hasNoRows());
    QCOMPARE(harness.fixture.stored("TAB_OUTROS_CREDITO", {"DESCRICAO"}).size(), 0);
}

// Any kind other than C or D makes executeForKind return false and report an error. The
// maintenance dialog is reached through descriptionsAction and driven by a WhenShown callback. Its
// additions go to the credits list only, leaving the seeded debit "Vale" alone.
void OtherEntriesDialogTest::theDescriptionListIsMaintainedPerKind() {
    Harness harness;
    OtherDescriptions(harness.fixture.database(), QStringLiteral("D")).add(QStringLiteral("Vale"));
    OtherEntriesDialog wrongKind(harness.context);
    QVERIFY(!wrongKind.executeForKind(QStringLiteral("X")));
    QCOMPARE(harness.prompts.errors,
             QStringList{QStringLiteral("Aplicação preparada apenas para Crédito ou Débito.")});

    OtherCreditsDialog credits(harness.context);
    QVERIFY(OpenAndShow(credits));
    QCOMPARE(credits.descriptionsAction->text(), QStringLiteral("Tabela de &Descrição"));
    QString caption;
    int shownRows = -1;
    WhenShown<OtherEntriesDialog>([&](OtherEntriesDialog& maintenance) {
        // If OK leaves the maintenance dialog open, the guard rejects it so the trigger below can
        // return instead of waiting forever.
        auto close = qScopeGuard([&maintenance] {
            if (maintenance.isVisible())
                maintenance.reject();
        });
        caption = maintenance.windowTitle();
        shownRows = maintenance.rows().count();
        maintenance.grid->appendRow();
        maintenance.rows().setField(u"DESCRICAO", QStringLiteral("Premio"));
        QTest::mouseClick(maintenance.okButton, Qt::LeftButton);
    });
    // The results are read only after trigger returns, which shows the callback has already run on
    // the shown dialog.
    credits.descriptionsAction->trigger();
    QCOMPARE(caption, QStringLiteral("Manter Descrição de Outros Créditos."));
    QCOMPARE(shownRows, 0); // no new row is offered
    QCOMPARE(Descriptions(harness, "C"), QStringList{QStringLiteral("Premio")});
    QCOMPARE(Descriptions(harness, "D"), QStringList{QStringLiteral("Vale")});
    // The grid's look-up now knows it.
    credits.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&credits));
    // "Premio" is now listed under C, so typing it raises no question.
    TypeCredit(credits, QStringLiteral("Premio"), QStringLiteral("6"));
    QVERIFY(harness.prompts.questions.isEmpty());
}

} // namespace quorra::test

QTEST_MAIN(quorra::test::OtherEntriesDialogTest)
#include "OtherEntriesDialogTest.moc"
