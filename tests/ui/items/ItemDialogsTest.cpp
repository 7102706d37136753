/*
 * Drives the item dialogs through real widget input and checks when their rows reach the case's
 * tables. The dialogs are a single-row PeriodDialog and the grid dialogs CreditsDialog and
 * ThirteenthDialog. Each test builds a Harness, whose fixture seeds and reads tables and whose
 * prompts record infos, questions and errors and feed scripted answers, then opens the dialog with
 * OpenAndShow and works it with QTest. Snapshots from fixture.stored, taken before and after OK or
 * Cancel, show that edits, inserts and deletes are written only on OK. They also show that a
 * refused check keeps the dialog open with focus on the offending control.
 */
#include "core/entry/CaseRowsModel.h"
#include "ui/items/TestDialogs.h"
#include "ui/widgets/DataCheckBox.h"
#include "ui/widgets/ItemGrid.h"
#include "ui/widgets/MonthComboBox.h"
#include "ui/widgets/PeriodEditor.h"
#include "ui/widgets/RecordNavigator.h"
#include "ui/widgets/YearEdit.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <QtTest>

namespace quorra::test {

namespace {

// Targets the case the fixture seeds, so openForCase and executeForCase read and write the same
// rows the snapshots below inspect.
constexpr qint64 kCase = CaseFixture::kCase;

// One string per stored credit row, limited to these four columns, such as "DESCRICAO=Bônus MES=1
// ANO=2019 VALOR=100"; equal snapshots before and after an action mean nothing was written.
QStringList Credits(Harness& harness) {
    return harness.fixture.stored("TAB_OUTROS_CREDITO", {"DESCRICAO", "MES", "ANO", "VALOR"});
}

// The period table holds one row per case, so the size of this list counts how many rows a dialog
// has written.
QStringList FgtsPeriod(Harness& harness) {
    return harness.fixture.stored(
        "TAB_FGTS", {"MES_INICIAL", "ANO_INICIAL", "MES_FINAL", "ANO_FINAL", "IND_SALARIO"});
}

// Seeds months 1, 2 and 3 of 2019; the grid tests rely on this order, with row 0 being month 1 and
// row 2 being the "Prêmio" row that gets deleted.
void InsertCredits(Harness& harness) {
    harness.fixture.insert(
        "TAB_OUTROS_CREDITO",
        {{"DESCRICAO", "Bônus"}, {"ANO", "2019"}, {"MES", "1"}, {"VALOR", "100"}});
    harness.fixture.insert(
        "TAB_OUTROS_CREDITO",
        {{"DESCRICAO", "Bônus"}, {"ANO", "2019"}, {"MES", "2"}, {"VALOR", "200"}});
    harness.fixture.insert(
        "TAB_OUTROS_CREDITO",
        {{"DESCRICAO", "Prêmio"}, {"ANO", "2019"}, {"MES", "3"}, {"VALOR", "300"}});
}

// The credits dialog over three stored credits of the case.
struct StoredCredits {
    // Members are built before this body runs, so the dialog exists but is not yet opened when the
    // rows are inserted; `before` therefore holds all three seeded rows.
    StoredCredits() {
        InsertCredits(harness);
        before = Credits(harness);
    }
    // Must stay declared before `dialog`, which is built from harness.context; reordering would
    // hand the dialog an unconstructed context.
    Harness harness;
    CreditsDialog dialog{harness.context};
    // Copied once from the dialog, so it stays valid only as long as `dialog` lives.
    ItemGrid* grid = dialog.grid;
    QStringList before;
};

} // namespace

class ItemDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void singleRowWritesItsDefaultRowAtOnceAndKeepsItOnCancel();
    void singleRowOkStoresTheEditedRow();
    void yearsAreExpandedAndCompleteYearsMoveTheFocusOn();
    void aFailingPeriodCheckKeepsTheDialogOpenOnItsControl();
    void executeForCaseIsTrueExactlyOnOk();
    void gridOnAnEmptyTableShowsOneNewUnpostedRow();
    void gridStoresEditsInsertsAndDeletesOnlyOnOk_data();
    void gridStoresEditsInsertsAndDeletesOnlyOnOk();
    void theGridIsUsedFromTheKeyboard();
    void moneyIsTypedTheBrazilianWay();
    void aRefusedRowKeepsTheDialogOpenOnItsColumn();
    void markAllChangesTheUncheckedRowsUntilOk();
    void readOnlyCellsArePaintedInTheButtonFaceColour();
    void theNavigatorShowsItsButtonsWithTheirHints();
};

// Opening alone writes the default row, before any button is pressed; Cancel leaves it in place,
// and reopening for the same case reuses it instead of adding a second row.
void ItemDialogsTest::singleRowWritesItsDefaultRowAtOnceAndKeepsItOnCancel() {
    Harness harness;
    const QStringList defaults = {
        QStringLiteral("MES_INICIAL=3 ANO_INICIAL=2018 MES_FINAL=12 ANO_FINAL=2019 IND_SALARIO=S")};
    {
        PeriodDialog dialog(harness.context);
        QVERIFY(OpenAndShow(dialog));
        QCOMPARE(FgtsPeriod(harness), defaults);
        QCOMPARE(dialog.period->initialMonth()->currentText(), QStringLiteral("3"));
        QCOMPARE(dialog.period->finalYear()->text(), QStringLiteral("2019"));
        QVERIFY(dialog.salaryBox->isChecked());
        // Toggling the box moves the row into Edit state without writing it; the later snapshot
        // proves the toggle was discarded.
        dialog.salaryBox->click();
        QCOMPARE(dialog.rows().state(), RowState::Edit);
        QTest::mouseClick(dialog.cancelButton, Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
    }
    // Checked after the dialog is destroyed, so destruction does not write the pending edit
    // either.
    QCOMPARE(FgtsPeriod(harness), defaults);
    PeriodDialog again(harness.context);
    QVERIFY(again.openForCase(kCase));
    QCOMPARE(FgtsPeriod(harness).size(), 1);
}

// Unchecking the salary box turns IND_SALARIO from S to N, and typing "6" into the final-month
// combo selects month 6; OK stores both without raising any info prompt.
void ItemDialogsTest::singleRowOkStoresTheEditedRow() {
    Harness harness;
    PeriodDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    dialog.salaryBox->click();
    dialog.period->finalMonth()->setFocus();
    QTest::keyClicks(dialog.period->finalMonth(), QStringLiteral("6"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(FgtsPeriod(harness),
             QStringList{QStringLiteral(
                 "MES_INICIAL=3 ANO_INICIAL=2018 MES_FINAL=6 ANO_FINAL=2019 IND_SALARIO=N")});
    QVERIFY(harness.prompts.infos.isEmpty());
}

// A complete four-digit year moves focus on by itself: from the initial year to the final month,
// and from the final year to the salary box. A single digit is expanded on Tab, so "7" becomes
// 2007. The row field follows every change at once.
void ItemDialogsTest::yearsAreExpandedAndCompleteYearsMoveTheFocusOn() {
    Harness harness;
    PeriodDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    YearEdit* initialYear = dialog.period->initialYear();
    initialYear->setFocus();
    initialYear->selectAll();
    QTest::keyClicks(initialYear, QStringLiteral("2019"));
    QCOMPARE(QApplication::focusWidget(), dialog.period->finalMonth());
    QCOMPARE(dialog.rows().current().integer(u"ANO_INICIAL"), 2019);

    initialYear->setFocus();
    initialYear->selectAll();
    QTest::keyClicks(initialYear, QStringLiteral("7"));
    QTest::keyClick(initialYear, Qt::Key_Tab);
    QCOMPARE(initialYear->text(), QStringLiteral("2007"));
    QCOMPARE(dialog.rows().current().integer(u"ANO_INICIAL"), 2007);

    YearEdit* finalYear = dialog.period->finalYear();
    finalYear->setFocus();
    finalYear->selectAll();
    QTest::keyClicks(finalYear, QStringLiteral("2031"));
    QCOMPARE(QApplication::focusWidget(), dialog.salaryBox);
    QCOMPARE(finalYear->text(), QStringLiteral("2031"));
    QCOMPARE(dialog.rows().current().integer(u"ANO_FINAL"), 2031);
}

// A failed check shows one info and puts focus on the month control of the offending pair. The
// typed year stays and the row stays in Edit. The second pass makes the final year valid again,
// then types "17", which is expanded to 2017 and fails the lower bound instead.
void ItemDialogsTest::aFailingPeriodCheckKeepsTheDialogOpenOnItsControl() {
    Harness harness;
    PeriodDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    const QStringList stored = FgtsPeriod(harness);
    dialog.period->finalYear()->setFocus();
    dialog.period->finalYear()->selectAll();
    QTest::keyClicks(dialog.period->finalYear(), QStringLiteral("2020"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(
        harness.prompts.infos,
        QStringList{QStringLiteral("Mês/Ano Final deve ser menor ou igual a data da Dispensa.")});
    QVERIFY(dialog.isVisible());
    QCOMPARE(QApplication::focusWidget(), dialog.period->finalMonth());
    QCOMPARE(dialog.rows().state(), RowState::Edit);
    QCOMPARE(dialog.period->finalYear()->text(), QStringLiteral("2020"));
    QCOMPARE(FgtsPeriod(harness), stored);

    dialog.period->finalYear()->setFocus();
    dialog.period->finalYear()->selectAll();
    QTest::keyClicks(dialog.period->finalYear(), QStringLiteral("2019"));
    dialog.period->initialYear()->setFocus();
    dialog.period->initialYear()->selectAll();
    QTest::keyClicks(dialog.period->initialYear(), QStringLiteral("17"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(harness.prompts.infos.last(),
             QStringLiteral("Mês/Ano Inicial deve ser maior ou igual ao Início do Pacto."));
    QCOMPARE(dialog.period->initialYear()->text(), QStringLiteral("2017"));
    QCOMPARE(QApplication::focusWidget(), dialog.period->initialMonth());
    QVERIFY(dialog.isVisible());
    QCOMPARE(FgtsPeriod(harness), stored);
}

// executeForCase runs its own event loop, so the key press is queued with a zero-delay timer and
// is delivered only once that loop is running; Return must accept and yield true, and Escape must
// reject and yield false.
void ItemDialogsTest::executeForCaseIsTrueExactlyOnOk() {
    Harness harness;
    for (const auto key : {Qt::Key_Return, Qt::Key_Escape}) {
        PeriodDialog dialog(harness.context);
        ItemDialog& item = dialog;
        // Capturing the dialog by reference is sound here because executeForCase does not return
        // until the dialog has closed, well before `dialog` goes out of scope.
        QTimer::singleShot(0, &dialog, [&dialog, key] {
            dialog.period->initialYear()->setFocus();
            QTest::keyClick(dialog.period->initialYear(), key);
        });
        QCOMPARE(item.executeForCase(kCase), key == Qt::Key_Return);
        // After Return the default row exists, so hasNoRows is false; after Escape either outcome
        // is allowed.
        QVERIFY(!item.hasNoRows() || key == Qt::Key_Escape);
    }
}

// An empty table shows exactly one unposted row, marked "*" in the vertical header and in Insert
// state. OK on it fails the contract-start check, focus lands on its MES cell, and no credit is
// stored.
void ItemDialogsTest::gridOnAnEmptyTableShowsOneNewUnpostedRow() {
    Harness harness;
    CreditsDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    QCOMPARE(dialog.grid->model()->rowCount(), 1);
    QCOMPARE(dialog.rows().state(), RowState::Insert);
    QCOMPARE(dialog.grid->model()->headerData(0, Qt::Vertical).toString(), QStringLiteral("*"));
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(harness.prompts.infos,
             QStringList{QStringLiteral("Mês/Ano deve ser maior ou igual ao Início do Pacto.")});
    QVERIFY(dialog.isVisible());
    QCOMPARE(dialog.grid->currentIndex(), Cell(dialog.grid, 0, "MES"));
    QVERIFY(Credits(harness).isEmpty());
}

// Supplies the `ok` column, one row for OK and one for Cancel, so the same edits are tried both
// ways.
void ItemDialogsTest::gridStoresEditsInsertsAndDeletesOnlyOnOk_data() {
    OkOrCancelRows();
}

// Edits row 0's value, deletes row 2 and appends a new row, all before any button is pressed.
// Cancel must leave `before` untouched. OK must store "1.234,56" as 1234,56 and keep "50,5" as
// typed.
void ItemDialogsTest::gridStoresEditsInsertsAndDeletesOnlyOnOk() {
    QFETCH(bool, ok);
    StoredCredits c;
    QVERIFY(OpenAndShow(c.dialog));

    TypeInCell(c.grid, 0, "VALOR", QStringLiteral("1.234,56"));
    c.grid->setCurrentIndex(Cell(c.grid, 2, "DESCRICAO"));
    // Scripted answer for the delete confirmation; without it the prompt has no queued answer to
    // use.
    c.harness.prompts.answers = {true};
    QTest::keyClick(c.grid, Qt::Key_Delete, Qt::ControlModifier);
    QCOMPARE(c.harness.prompts.questions, QStringList{QStringLiteral("Excluir registro?")});
    QCOMPARE(c.grid->model()->rowCount(), 2);
    c.dialog.navigator->button(RecordNavigator::Insert)->click();
    const int added = c.dialog.rows().currentRow();
    QCOMPARE(c.dialog.rows().state(), RowState::Insert);
    TypeInCell(c.grid, added, "DESCRICAO", QStringLiteral("Comissao"));
    TypeInCell(c.grid, added, "MES", QStringLiteral("12"));
    TypeInCell(c.grid, added, "ANO", QStringLiteral("2019"));
    TypeInCell(c.grid, added, "VALOR", QStringLiteral("50,5"));
    // Nothing has reached the table yet, even though a row was deleted and another added.
    QCOMPARE(Credits(c.harness), c.before);

    QTest::mouseClick(ok ? c.dialog.okButton : c.dialog.cancelButton, Qt::LeftButton);
    QCOMPARE(c.dialog.result(), int(ok ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(c.harness.prompts.infos, QStringList());
    if (!ok) {
        QCOMPARE(Credits(c.harness), c.before);
        return;
    }
    QCOMPARE(Credits(c.harness),
             QStringList({QStringLiteral("DESCRICAO=Bônus MES=1 ANO=2019 VALOR=1234,56"),
                          QStringLiteral("DESCRICAO=Bônus MES=2 ANO=2019 VALOR=200"),
                          QStringLiteral("DESCRICAO=Comissao MES=12 ANO=2019 VALOR=50,5")}));
}

// Down on the last row appends one Insert row, but never a second one below an untouched new row.
// Up discards that untouched row and returns to Browse. Tab moves between columns inside the grid,
// and Tab from VALOR moves focus out while row 2 stays current.
void ItemDialogsTest::theGridIsUsedFromTheKeyboard() {
    StoredCredits c;
    QVERIFY(OpenAndShow(c.dialog));
    c.grid->setFocus();
    c.grid->setCurrentIndex(Cell(c.grid, 2, "DESCRICAO"));
    QTest::keyClick(c.grid, Qt::Key_Down);
    QCOMPARE(c.grid->model()->rowCount(), 4);
    QCOMPARE(c.dialog.rows().state(), RowState::Insert);
    QCOMPARE(c.grid->currentIndex(), Cell(c.grid, 3, "DESCRICAO"));
    QTest::keyClick(c.grid, Qt::Key_Down); // no second new row below an untouched one
    QCOMPARE(c.grid->model()->rowCount(), 4);
    QTest::keyClick(c.grid, Qt::Key_Up); // the untouched new row goes
    QCOMPARE(c.grid->model()->rowCount(), 3);
    QCOMPARE(c.dialog.rows().state(), RowState::Browse);
    QCOMPARE(c.grid->currentIndex(), Cell(c.grid, 2, "DESCRICAO"));

    QTest::keyClick(c.grid, Qt::Key_Tab);
    QCOMPARE(c.grid->currentIndex(), Cell(c.grid, 2, "MES"));
    QCOMPARE(QApplication::focusWidget(), c.grid);
    c.grid->setCurrentIndex(Cell(c.grid, 2, "VALOR"));
    QTest::keyClick(c.grid, Qt::Key_Tab);
    QVERIFY(QApplication::focusWidget() != c.grid);
    QCOMPARE(c.dialog.rows().currentRow(), 2);
    QVERIFY(c.harness.prompts.infos.isEmpty());
}

// Shown values use a dot for thousands and a comma with two decimals: "1234,56" shows as 1.234,56
// and "2.345,6" as 2.345,60. A dot used as a decimal separator ("1.5") and a zero are both
// reported as errors and leave the shown value as it was. QTRY_COMPARE keeps processing events
// while it waits, so the check holds even if the error is raised from a queued call.
void ItemDialogsTest::moneyIsTypedTheBrazilianWay() {
    StoredCredits c;
    QVERIFY(OpenAndShow(c.dialog));
    const auto shown = [&] { return Cell(c.grid, 0, "VALOR").data().toString(); };
    TypeInCell(c.grid, 0, "VALOR", QStringLiteral("1234,56"));
    QCOMPARE(shown(), QStringLiteral("1.234,56"));
    TypeInCell(c.grid, 0, "VALOR", QStringLiteral("2.345,6"));
    QCOMPARE(shown(), QStringLiteral("2.345,60"));
    TypeInCell(c.grid, 0, "VALOR", QStringLiteral("1.5"));
    QTRY_COMPARE(c.harness.prompts.errors,
                 QStringList{QStringLiteral("\"1.5\" não é um valor válido para Valor.")});
    QCOMPARE(shown(), QStringLiteral("2.345,60"));
    TypeInCell(c.grid, 0, "VALOR", QStringLiteral("0"));
    QTRY_COMPARE(c.harness.prompts.errors.last(),
                 QStringLiteral("Valor deve estar entre 0,01 e 999.999.999,00."));
    QCOMPARE(shown(), QStringLiteral("2.345,60"));
}

// Year 2020 on the January row lies after the dismissal date, so leaving the row with Down is
// refused and focus goes to its MES cell. OK repeats the same info, which is why two copies are
// expected, and keeps the dialog visible in Edit with 2020 still typed and nothing stored.
void ItemDialogsTest::aRefusedRowKeepsTheDialogOpenOnItsColumn() {
    StoredCredits c;
    QVERIFY(OpenAndShow(c.dialog));
    const QString afterDismissal =
        QStringLiteral("Mês/Ano deve ser menor ou igual a data da Dispensa.");

    TypeInCell(c.grid, 0, "ANO", QStringLiteral("2020"));
    QTest::keyClick(c.grid, Qt::Key_Down);
    QTRY_COMPARE(c.harness.prompts.infos, QStringList{afterDismissal});
    QCOMPARE(c.dialog.rows().currentRow(), 0);
    QCOMPARE(c.grid->currentIndex(), Cell(c.grid, 0, "MES"));

    QTest::mouseClick(c.dialog.okButton, Qt::LeftButton);
    QCOMPARE(c.harness.prompts.infos, QStringList({afterDismissal, afterDismissal}));
    QVERIFY(c.dialog.isVisible());
    QCOMPARE(c.dialog.rows().state(), RowState::Edit);
    QCOMPARE(Cell(c.grid, 0, "ANO").data().toString(), QStringLiteral("2020"));
    QCOMPARE(c.grid->currentIndex(), Cell(c.grid, 0, "MES"));
    QCOMPARE(QApplication::focusWidget(), c.grid);
    QCOMPARE(Credits(c.harness), c.before);
}

// Two unchecked rows and one checked row are seeded, yet the grid lists 2020 first. F9 checks
// every row on screen only, and the table is unchanged until OK, which then stores IND_CALCULA=S
// together with the fixed-salary flag on all three rows.
void ItemDialogsTest::markAllChangesTheUncheckedRowsUntilOk() {
    Harness harness;
    for (const char* year : {"2018", "2019"})
        harness.fixture.insert("TAB_13_SALARIO",
                               {{"ANO", year}, {"IND_CALCULA", "N"}, {"NUMERO_MESES", "12"}});
    harness.fixture.insert("TAB_13_SALARIO",
                           {{"ANO", "2020"}, {"IND_CALCULA", "S"}, {"NUMERO_MESES", "5"}});
    const auto stored = [&] {
        return harness.fixture.stored("TAB_13_SALARIO", {"IND_CALCULA", "SOBRE_SALARIO_FIXO"});
    };
    const QStringList before = stored();
    ThirteenthDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    QCOMPARE(Cell(dialog.grid, 0, "ANO").data().toString(), QStringLiteral("2020"));
    dialog.grid->setFocus();
    QTest::keyClick(dialog.grid, Qt::Key_F9);
    for (int row = 0; row < 3; ++row)
        QCOMPARE(Cell(dialog.grid, row, "IND_CALCULA").data(Qt::CheckStateRole).toInt(),
                 int(Qt::Checked));
    QCOMPARE(stored(), before);
    // "&" marks the menu mnemonic; F10 is the key the unmark-all action answers to.
    QCOMPARE(dialog.markAllAction->text(), QStringLiteral("&Marcar Todos"));
    QCOMPARE(dialog.unmarkAllAction->shortcut(), QKeySequence(Qt::Key_F10));

    dialog.fixedSalaryBox->setChecked(true);
    QTest::mouseClick(dialog.okButton, Qt::LeftButton);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const QString marked = QStringLiteral("IND_CALCULA=S SOBRE_SALARIO_FIXO=S");
    QCOMPARE(stored(), QStringList({marked, marked, marked}));
}

// Renders the viewport to an image and samples 3 px inside the top-left corner of each cell on row
// 1, clear of the grid lines. ANO and VALOR_DEVIDO must show the palette's Button colour, while
// the editable NUMERO_MESES must not.
void ItemDialogsTest::readOnlyCellsArePaintedInTheButtonFaceColour() {
    Harness harness;
    for (const char* year : {"2018", "2019"})
        harness.fixture.insert("TAB_13_SALARIO", {{"ANO", year}, {"IND_CALCULA", "S"}});
    ThirteenthDialog dialog(harness.context);
    QVERIFY(OpenAndShow(dialog));
    ItemGrid* grid = dialog.grid;
    const QImage image = grid->viewport()->grab().toImage();
    const auto colourAt = [&](const char* column) {
        const QRect cell = grid->visualRect(Cell(grid, 1, column));
        return image.pixelColor(cell.topLeft() + QPoint(3, 3));
    };
    const QColor buttonFace = grid->palette().color(QPalette::Button);
    QCOMPARE(colourAt("ANO"), buttonFace);
    QCOMPARE(colourAt("VALOR_DEVIDO"), buttonFace);
    QVERIFY(colourAt("NUMERO_MESES") != buttonFace);
}

// Walks the navigator buttons by casting indexes 0 to 9 to RecordNavigator::Button, so the hint
// list must follow the enum's order. Every button carries its tooltip, including hidden ones.
void ItemDialogsTest::theNavigatorShowsItsButtonsWithTheirHints() {
    Harness harness;
    CreditsDialog credits(harness.context);
    ThirteenthDialog thirteenth(harness.context);
    const QStringList hints = {
        QStringLiteral("Primeiro registro"),   QStringLiteral("Registro anterior"),
        QStringLiteral("Próximo registro"),    QStringLiteral("Último registro"),
        QStringLiteral("Novo registro"),       QStringLiteral("Excluir registro"),
        QStringLiteral("Alterar registro"),    QStringLiteral("Gravar registro"),
        QStringLiteral("Cancelar alterações"), QStringLiteral("Recarregar registros")};
    QStringList creditsShown;
    QStringList thirteenthShown;
    for (int i = 0; i < hints.size(); ++i) {
        const auto which = static_cast<RecordNavigator::Button>(i);
        QCOMPARE(credits.navigator->button(which)->toolTip(), hints[i]);
        if (!credits.navigator->button(which)->isHidden())
            creditsShown << hints[i];
        if (!thirteenth.navigator->button(which)->isHidden())
            thirteenthShown << hints[i];
    }
    // Indexes 0 to 3 and 7 to 8: navigation plus post and cancel; the thirteenth grid also hides
    // insert and delete.
    QStringList generated = hints.mid(0, 4) + hints.mid(7, 2);
    // Credits shows indexes 0 to 5 plus 7 and 8, hiding only the edit and refresh buttons.
    QCOMPARE(creditsShown, hints.mid(0, 6) + hints.mid(7, 2));
    QCOMPARE(thirteenthShown, generated);
    QStringList reminders;
    // Only the thirteenth dialog's button bar carries the F9/F10 reminder labels, in this order.
    for (const QLabel* label : thirteenth.buttonBar->findChildren<QLabel*>())
        reminders << label->text();
    QCOMPARE(reminders, QStringList({QStringLiteral("F9"), QStringLiteral("- Marcar Todos"),
                                     QStringLiteral("F10"), QStringLiteral("- Desmarcar Todos")}));
    QVERIFY(credits.buttonBar->findChildren<QLabel*>().isEmpty());
}

} // namespace quorra::test

QTEST_MAIN(quorra::test::ItemDialogsTest)
#include "ItemDialogsTest.moc"
