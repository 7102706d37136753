/*
 * Drives the case dialogs offscreen against a test program database: New Case, Save As, the
 * correction criteria and reflex rule, the date picker's calendar, and the list of kept versions.
 * CaseWindows builds the shared fixture: empty case tables, index rows for three dates, a case
 * folder, and a CaseSession wired to fake engine, dialogs, view and recording prompts with a fixed
 * today. A modal dialog opened inside a session call is driven by WhileOpen, which must be armed
 * before that call. Checks read what the prompts recorded, which widget has focus, and what the
 * session, database and files hold.
 */
#include "base/TextFile.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/session/CaseSession.h"
#include "core/session/SessionFakes.h"
#include "core/store/CaseTables.h"
#include "core/store/CaseVersions.h"
#include "support/RecordingPrompts.h"
#include "support/TestFolders.h"
#include "ui/cases/CaseVersionsDialog.h"
#include "ui/cases/CriteriaDialog.h"
#include "ui/cases/FakeFileDialogs.h"
#include "ui/cases/NewCaseDialog.h"
#include "ui/cases/SaveCaseAsDialog.h"
#include "ui/widgets/CaseNumberEdits.h"
#include "ui/widgets/DataRadioGroup.h"
#include "ui/widgets/DatePicker.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <functional>

namespace quorra::test {

namespace {

// Contract start and end of the sample case; each has an index row, so days next to them have
// none.
const QDate kStart(2005, 1, 10);
const QDate kEnd(2008, 6, 30);
// The latest index date, before kToday; a new case takes it as its update date.
const QDate kLatestIndex(2009, 3, 31);
// The session's fixed today, one day before the "dismissal after today" row below.
const QDate kToday(2009, 4, 15);
// File name of case 00123.2005.001.10.00: number padded to five digits, year, court to three,
// region and sequence to two, as in the Save As name "00456.2010.002.03.04.QRA.XML".
const QString kCaseName = QStringLiteral("00123.2005.001.10.00.QRA.XML");

// A session over empty case tables, with indices for the contract dates and the latest index
// date before today.
struct CaseWindows {
    // The tables must exist before the index rows are inserted; the case folder is created here
    // because the session writes its case files there.
    CaseWindows() {
        CreateCaseTables(program.database(), view);
        for (const QDate& date : {kStart, kEnd, kLatestIndex})
            program.insertIndex(date, 1.25);
        QDir().mkpath(caseFolder);
    }

    // Number of cases in TAB_PROCESSO; the refused and cancelled dialogs must leave it at 0.
    qint64 storedCases() {
        return program.database()
            .scalar(QStringLiteral("SELECT COUNT(*) FROM TAB_PROCESSO"))
            .toLongLong();
    }
    // An empty array when the file is missing or cannot be read.
    QByteArray fileBytes(const QString& path) const {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // The case 00123.2005.001.10.00.5, shown.
    void showCase() {
        // Every Char column is set to "N" before the named fields, so the row has no empty flag
        // columns. The row is stored, then loaded into the session by its id 123.
        Row record(CaseTable(u"TAB_PROCESSO"));
        for (const ColumnDef& column : record.table().columns) {
            if (column.type == ColumnType::Char)
                record.setText(column.name, QStringLiteral("N"));
        }
        for (const auto& [column, value] : {std::pair{"PROCESSO_ID", 123},
                                            {"NUMERO", 123},
                                            {"ANO", 2005},
                                            {"VARA", 1},
                                            {"REGIONAL", 10},
                                            {"SEQUENCIAL", 0},
                                            {"DV", 5}})
            record.setInteger(QString::fromLatin1(column), value);
        record.setDate(u"DATA_INICIO_PACTO", kStart);
        record.setDate(u"DATA_FIM_PACTO", kEnd);
        record.setDate(u"DATA_ATUALIZACAO", kLatestIndex);
        RowStore(program.database()).insert(record);
        QVERIFY(session.showNewCase(123));
    }

    // Members are built in declaration order: the engine, context and session take
    // program.database() and the members above them, so program must stay first and session last.
    TestProgram program;
    FakeEngine engine{program.database()};
    FakeDialogs dialogs;
    FakeView view;
    RecordingPrompts prompts;
    FakeFileDialogs files;
    // Context for item dialogs: the database, the prompts they report through and the engine.
    ItemDialogContext context{program.database(), prompts, engine};
    QString caseFolder = program.folder() + QStringLiteral("Calculos/");
    // Session settings: the program folder, the case folder and a clock that always answers
    // kToday.
    CaseSession session{
        program.database(), engine, dialogs, prompts, view, {program.folder(), caseFolder, [] {
                                                                 return kToday;
                                                             }}};
};

// Runs body while the modal dialog of type Dialog that the call opens is active; a dialog left
// open is cancelled.
template <typename Dialog> void WhileOpen(const std::function<void(Dialog&)>& body) {
    // A zero-time single-shot runs once control returns to an event loop, which, when armed just
    // before the call, is the modal dialog's own loop. body is captured by value because WhileOpen
    // returns before the lambda runs. A failed QVERIFY leaves only the lambda, and the final
    // reject lets the modal call return instead of hanging the test.
    QTimer::singleShot(0, [body] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        body(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Focus with TabFocusReason so the field reacts as if reached by Tab before the keys are typed.
void Type(QWidget* control, const QString& text) {
    control->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(control, text);
}

// Fills every field of "Novo Processo" with a valid new case: 00123.2005.001.10.00 from
// 10/01/2005 to 30/06/2008.
void FillNewCase(NewCaseDialog& dialog) {
    // The five number fields in dialog order: number, year, court, region, sequence. The salary
    // uses the comma as decimal separator.
    const QStringList number{QStringLiteral("123"), QStringLiteral("2005"), QStringLiteral("1"),
                             QStringLiteral("10"), QStringLiteral("0")};
    for (int i = 0; i < number.size(); ++i)
        dialog.numberEdits->edits()[i]->setText(number[i]);
    dialog.contractStartPicker->setDate(kStart);
    dialog.contractEndPicker->setDate(kEnd);
    dialog.fixedSalaryEdit->setText(QStringLiteral("1.500,00"));
}

// The literals are read as UTF-8 so accented texts compare correctly.
QStringList Texts(std::initializer_list<const char*> texts) {
    QStringList list;
    for (const char* text : texts)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace

class CaseDialogsTest : public QObject {
    Q_OBJECT
private slots:
    // NovoProcesso.txt holds KEY=value lines. The court shows padded to three digits and region
    // and sequence to two ("3" to "003", "0" to "00"), and "42" as "00042". Focus starts on the
    // number when none is remembered or the region is 0, and on the contract start otherwise. A
    // missing SEQ line leaves the sequence empty.
    void newCaseStartsFromTheRememberedFields_data() {
        QTest::addColumn<QStringList>("remembered");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QString>("focus");
        QTest::newRow("without a number") << Texts({"ANO=2007", "VARA=3", "REGIONAL=10", "SEQ=0"})
                                          << Texts({"", "2007", "003", "10", "00"}) << "NUMERO";
        QTest::newRow("with a number")
            << Texts({"NUMERO=00042", "ANO=2007", "VARA=3", "REGIONAL=10"})
            << Texts({"00042", "2007", "003", "10", ""}) << "DATA_INICIO_PACTO";
        QTest::newRow("region zero") << Texts({"NUMERO=42", "ANO=2007", "VARA=3", "REGIONAL=0"})
                                     << Texts({"00042", "2007", "003", "00", ""}) << "NUMERO";
    }
    void newCaseStartsFromTheRememberedFields() {
        QFETCH(QStringList, remembered);
        QFETCH(QStringList, shown);
        QFETCH(QString, focus);
        CaseWindows windows;
        // The remembered fields are written before the dialog is built, because the dialog reads
        // them when it opens.
        WriteTextLines(windows.program.folder() + QStringLiteral("NovoProcesso.txt"), remembered);
        NewCaseDialog dialog(windows.context, windows.session.newCaseForm(), 2009);
        QVERIFY(dialog.openForCase(0));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QStringList texts;
        for (const QLineEdit* edit : dialog.numberEdits->edits())
            texts << edit->text();
        QCOMPARE(texts, shown);
        QWidget* expected = focus == QLatin1String("NUMERO")
                                ? static_cast<QWidget*>(dialog.numberEdits->number())
                                : dialog.contractStartPicker;
        QCOMPARE(QApplication::focusWidget(), expected);
        // The fixed salary unit starts on "V" in every row.
        QVERIFY(dialog.fixedSalaryUnitGroup->button(QStringLiteral("V"))->isChecked());
    }

    // "10/1/05" is read as 10 January 2005, so the calendar opens on kStart. Alt+Down opens the
    // calendar; Return writes the chosen day as dd/MM/yyyy, emits textEdited once as for a user
    // edit, and closes the calendar.
    void aDayPickedInTheCalendarReachesTheEdit() {
        DatePicker picker;
        picker.setText(QStringLiteral("10/1/05"));
        picker.show();
        QVERIFY(QTest::qWaitForWindowActive(&picker));
        QTest::keyClick(&picker, Qt::Key_Down, Qt::AltModifier);
        QCalendarWidget* calendar = picker.calendar();
        QTRY_VERIFY(calendar->isVisible());
        QCOMPARE(calendar->selectedDate(), kStart);
        // Counting begins here, so only the pick from the calendar is counted.
        QSignalSpy edited(&picker, &QLineEdit::textEdited);
        calendar->setSelectedDate(kEnd);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QCOMPARE(picker.text(), QStringLiteral("30/06/2008"));
        QCOMPARE(edited.count(), 1);
        QVERIFY(!calendar->isVisible());
    }

    // One failing check per row. Rule violations are reported through infos, malformed values
    // through errors. The index rows exist only for 10/01/2005, 30/06/2008 and 31/03/2009, so
    // 11/01/2005 and 29/06/2008 have none; 16/04/2009 is one day after kToday.
    void newCaseChecksReportAndKeepTheValues_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("year");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("end");
        QTest::addColumn<bool>("fileExists");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("error");
        QTest::addColumn<QString>("focus");
        const QString start = QStringLiteral("10/01/2005");
        const QString end = QStringLiteral("30/06/2008");
        QTest::newRow("case file exists")
            << "123"
            << "2005" << start << end << true << "Já existe um processo com esta identificação."
            << ""
            << "NUMERO";
        QTest::newRow("no index at the start")
            << "123"
            << "2005"
            << "11/01/2005" << end << false
            << "Não existe índice de Correção Monetária para a data de Início do Pacto."
            << ""
            << "DATA_INICIO_PACTO";
        QTest::newRow("dismissal after today")
            << "123"
            << "2005" << start << "16/04/2009" << false
            << "Data da Dispensa deve ser MENOR ou IGUAL que a data do Computador."
            << ""
            << "DATA_FIM_PACTO";
        QTest::newRow("dismissal on the start")
            << "123"
            << "2005" << start << start << false
            << "Data da Dispensa deve ser MAIOR que o Início do Pacto."
            << ""
            << "DATA_FIM_PACTO";
        QTest::newRow("no index at the dismissal")
            << "123"
            << "2005" << start << "29/06/2008" << false
            << "Não existe índice de Correção Monetária para a data da Dispensa."
            << ""
            << "DATA_FIM_PACTO";
        QTest::newRow("no number")
            << ""
            << "2005" << start << end << false << "O campo Número Único deve ser preenchido."
            << ""
            << "NUMERO";
        QTest::newRow("impossible date")
            << "123"
            << "2005"
            << "31/02/2005" << end << false << ""
            << "\"31/02/2005\" não é uma data válida. Informe a data como dd/mm/aaaa."
            << "DATA_INICIO_PACTO";
        QTest::newRow("year after 2100") << "123"
                                         << "2101" << start << end << false << ""
                                         << "Ano deve estar entre 0 e 2100."
                                         << "ANO";
    }
    // Starts from a valid form and overrides only the fields of the row. After OK exactly one
    // prompt is recorded, focus is on the faulty field, the dialog stays open with the typed
    // values, and nothing is stored.
    void newCaseChecksReportAndKeepTheValues() {
        QFETCH(QString, number);
        QFETCH(QString, year);
        QFETCH(QString, start);
        QFETCH(QString, end);
        QFETCH(bool, fileExists);
        QFETCH(QString, info);
        QFETCH(QString, error);
        QFETCH(QString, focus);
        CaseWindows windows;
        if (fileExists)
            QVERIFY(QFile(windows.caseFolder + kCaseName).open(QIODevice::WriteOnly));
        NewCaseDialog dialog(windows.context, windows.session.newCaseForm(), 2009);
        QVERIFY(dialog.openForCase(0));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        FillNewCase(dialog);
        dialog.numberEdits->number()->setText(number);
        dialog.numberEdits->year()->setText(year);
        dialog.contractStartPicker->setText(start);
        dialog.contractEndPicker->setText(end);

        QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        QCOMPARE(windows.prompts.infos, info.isEmpty() ? QStringList() : QStringList{info});
        QCOMPARE(windows.prompts.errors, error.isEmpty() ? QStringList() : QStringList{error});
        // edit(focus) finds a number field by its column name; the two date columns map to their
        // pickers.
        QWidget* expected = dialog.numberEdits->edit(focus);
        if (focus == QLatin1String("DATA_INICIO_PACTO"))
            expected = dialog.contractStartPicker;
        if (focus == QLatin1String("DATA_FIM_PACTO"))
            expected = dialog.contractEndPicker;
        QCOMPARE(QApplication::focusWidget(), expected);
        QVERIFY(dialog.isVisible());
        QCOMPARE(dialog.numberEdits->number()->text(), number);
        QCOMPARE(dialog.contractStartPicker->text(), start);
        QCOMPARE(dialog.contractEndPicker->text(), end);
        QCOMPARE(windows.storedCases(), 0);
    }

    // Typed as a user would: year "5" becomes 2005 on Tab, "10/1/05" becomes "10/01/2005" on Tab,
    // and Return in the salary field accepts the dialog. The check digit is never typed, yet the
    // stored case has DV 5. NovoProcesso.txt is rewritten without the number, one CRLF line per
    // field.
    void newCaseStoredByTheKeyboardBecomesTheCaseShown() {
        CaseWindows windows;
        WhileOpen<NewCaseDialog>([](NewCaseDialog& dialog) {
            Type(dialog.numberEdits->number(), QStringLiteral("123"));
            Type(dialog.numberEdits->year(), QStringLiteral("5"));
            QTest::keyClick(dialog.numberEdits->year(), Qt::Key_Tab);
            QCOMPARE(dialog.numberEdits->year()->text(), QStringLiteral("2005"));
            Type(dialog.numberEdits->court(), QStringLiteral("1"));
            Type(dialog.numberEdits->region(), QStringLiteral("10"));
            Type(dialog.numberEdits->sequence(), QStringLiteral("0"));
            Type(dialog.contractStartPicker, QStringLiteral("10/1/05"));
            QTest::keyClick(dialog.contractStartPicker, Qt::Key_Tab);
            QCOMPARE(dialog.contractStartPicker->text(), QStringLiteral("10/01/2005"));
            Type(dialog.contractEndPicker, QStringLiteral("30/06/2008"));
            Type(dialog.fixedSalaryEdit, QStringLiteral("1.500,50"));
            dialog.fixedSalaryUnitGroup->button(QStringLiteral("M"))->click();
            QTest::keyClick(dialog.fixedSalaryEdit, Qt::Key_Return);
        });
        // Armed above, so the timer runs inside the dialog this call opens; the result is the new
        // case id.
        const auto created = CreateNewCase(windows.session, windows.context, /*parent=*/nullptr);
        QVERIFY(windows.prompts.infos.isEmpty() && windows.prompts.errors.isEmpty());
        QCOMPARE(created, std::optional<qint64>(123));
        QVERIFY(windows.session.hasCase());
        const Row& record = windows.session.record();
        QCOMPARE(record.integer(u"DV"), 5);
        QCOMPARE(record.date(u"DATA_ATUALIZACAO"), kLatestIndex);
        QCOMPARE(record.money(u"SALARIO_FIXO"), Money::fromUnits(15'005'000));
        QCOMPARE(record.text(u"UNIDADE_SALARIO_FIXO"), QStringLiteral("M"));
        QCOMPARE(windows.fileBytes(windows.program.folder() + QStringLiteral("NovoProcesso.txt")),
                 QByteArray("ANO=2005\r\nVARA=1\r\nREGIONAL=10\r\nSEQ=0\r\n"));
    }

    // Escape closes the filled dialog: no case row, no case shown, and the remembered fields are
    // not written.
    void cancelledNewCaseStoresNothing() {
        CaseWindows windows;
        WhileOpen<NewCaseDialog>([](NewCaseDialog& dialog) {
            FillNewCase(dialog);
            QTest::keyClick(&dialog, Qt::Key_Escape);
        });
        QCOMPARE(CreateNewCase(windows.session, windows.context, nullptr), std::nullopt);
        QCOMPARE(windows.storedCases(), 0);
        QVERIFY(!windows.session.hasCase());
        QVERIFY(!QFile::exists(windows.program.folder() + QStringLiteral("NovoProcesso.txt")));
    }

    // The number arrives selected, so typing replaces it, and after five digits focus moves to the
    // year by itself. "10" becomes 2010 on Tab, the check digit moves focus to OK, and Space
    // presses it. The fake file dialog is offered the case folder plus the new name and answers
    // chosen, which becomes the case file holding NUMERO 456.
    void saveAsRenumbersByTheKeyboardAndWritesTheChosenFile() {
        CaseWindows windows;
        windows.showCase();
        const QString chosen = windows.program.folder() + QStringLiteral("escolhido.QRA.XML");
        windows.files.answer = chosen;
        WhileOpen<SaveCaseAsDialog>([](SaveCaseAsDialog& dialog) {
            CaseNumberEdits* edits = dialog.numberEdits;
            QCOMPARE(QApplication::focusWidget(), edits->number());
            QCOMPARE(edits->number()->selectedText(), QStringLiteral("00123"));
            QTest::keyClicks(edits->number(), QStringLiteral("00456"));
            QCOMPARE(QApplication::focusWidget(), edits->year());
            QTest::keyClicks(edits->year(), QStringLiteral("10"));
            QTest::keyClick(edits->year(), Qt::Key_Tab);
            QCOMPARE(edits->year()->text(), QStringLiteral("2010"));
            QTest::keyClicks(edits->court(), QStringLiteral("002"));
            QTest::keyClicks(edits->region(), QStringLiteral("03"));
            QTest::keyClicks(edits->sequence(), QStringLiteral("04"));
            QTest::keyClicks(edits->checkDigit(), QStringLiteral("7"));
            QCOMPARE(QApplication::focusWidget(), dialog.okButton);
            QTest::keyClick(dialog.okButton, Qt::Key_Space);
        });
        QVERIFY(SaveCaseAs(windows.session, windows.context, windows.files, nullptr));
        QCOMPARE(windows.files.asked,
                 QStringList{
                     QStringLiteral("save %1%2")
                         .arg(windows.caseFolder, QStringLiteral("00456.2010.002.03.04.QRA.XML"))});
        QCOMPARE(windows.session.caseId(), 456);
        QCOMPARE(windows.session.record().integer(u"DV"), 7);
        QCOMPARE(windows.session.caseFilePath(), chosen);
        QVERIFY(windows.fileBytes(chosen).contains("<NUMERO>456</NUMERO>"));
    }

    // The case first moves to another folder. No answer is set for the fake file dialog, so
    // SaveCaseAs reports false, yet the new number stands and the case file takes the new name in
    // the folder the case already used.
    void saveAsWithTheSaveDialogCancelledKeepsTheFolder() {
        CaseWindows windows;
        windows.showCase();
        const QString elsewhere = windows.program.folder() + QStringLiteral("Outra/");
        QDir().mkpath(elsewhere);
        QVERIFY(windows.session.saveAs(elsewhere + kCaseName));
        WhileOpen<SaveCaseAsDialog>([](SaveCaseAsDialog& dialog) {
            dialog.numberEdits->number()->setText(QStringLiteral("456"));
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
        });
        QVERIFY(!SaveCaseAs(windows.session, windows.context, windows.files, nullptr));
        QCOMPARE(windows.files.asked.size(), 1);
        QCOMPARE(windows.session.caseId(), 456);
        QCOMPARE(windows.session.caseFilePath(),
                 elsewhere + QStringLiteral("00456.2005.001.10.00.QRA.XML"));
    }

    // An empty court is reported as an info, focus returns to the court, and the dialog stays open
    // with its other fields. WhileOpen then rejects it: the file dialog is never asked and the
    // case keeps id 123 and court 1.
    void saveAsRefusesAnEmptyFieldAndKeepsTheDialogOpen() {
        CaseWindows windows;
        windows.showCase();
        WhileOpen<SaveCaseAsDialog>([&windows](SaveCaseAsDialog& dialog) {
            dialog.numberEdits->court()->clear();
            QTest::mouseClick(dialog.okButton, Qt::LeftButton);
            QCOMPARE(windows.prompts.infos,
                     QStringList{QStringLiteral("O campo Vara deve ser preenchido.")});
            QCOMPARE(QApplication::focusWidget(), dialog.numberEdits->court());
            QVERIFY(dialog.isVisible());
            QCOMPARE(dialog.numberEdits->number()->text(), QStringLiteral("00123"));
        });
        QVERIFY(!SaveCaseAs(windows.session, windows.context, windows.files, nullptr));
        QVERIFY(windows.files.asked.isEmpty());
        QCOMPARE(windows.session.caseId(), 123);
        QCOMPARE(windows.session.record().integer(u"VARA"), 1);
    }

    // A case of the old criterion moved to today's law from the keyboard: the phases follow what
    // is chosen, OK gives the choice, and the session stores it and clears the results.
    void criteriaAreChosenByTheKeyboard() {
        // DailyIndex starts on the first button; two Down keys move the radio choice to the third,
        // Law14905. The phase text follows the filing date typed, and Return in the date accepts.
        CaseWindows windows;
        windows.showCase();
        CriteriaDialogInput input;
        input.criterion = CorrectionCriterion::DailyIndex;
        input.contractStart = kStart;
        input.updateDate = kLatestIndex;
        CriteriaDialog dialog(windows.prompts, input);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY(dialog.criterionButtons[0]->isChecked());
        dialog.criterionButtons[0]->setFocus(Qt::TabFocusReason);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
        QVERIFY(dialog.criterionButtons[2]->isChecked());
        QCOMPARE(dialog.criterion(), CorrectionCriterion::Law14905);
        Type(dialog.filingDatePicker, QStringLiteral("15/03/2006"));
        QCOMPARE(dialog.phasesLabel->text(),
                 QStringLiteral("Ajuizamento da ação: 15/03/2006\n"
                                "Pré-judicial: IPCA-E + juros TR: meses até 02/2006\n"
                                "Judicial: SELIC (correção e juros): 03/2006 a 02/2009\n"
                                "Lei 14.905/2024: IPCA + taxa legal: não se aplica\n"
                                "Observação: Cálculo em meses inteiros: cada parcela vence no "
                                "mês seguinte ao da competência; o mês do ajuizamento e "
                                "agosto/2024 contam inteiros na fase judicial, embora as fontes "
                                "dividam por dia (diferença de poucos décimos de ponto "
                                "percentual)."));
        QTest::keyClick(dialog.filingDatePicker, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(windows.prompts.infos.isEmpty());
        QCOMPARE(dialog.filingDate(), QDate(2006, 3, 15));

        // Emptied first, so only the calls made by setCriteria are checked.
        windows.engine.calls.clear();
        QVERIFY(windows.session.setCriteria(dialog.criterion(), dialog.filingDate()));
        QCOMPARE(windows.session.record().text(u"CRITERIO_ATUALIZACAO"),
                 QStringLiteral("LEI14905"));
        QCOMPARE(windows.session.record().date(u"DATA_AJUIZAMENTO"), QDate(2006, 3, 15));
        QVERIFY2(windows.engine.calls.join(u'\n').contains(u"tab_demonstrativo_mensal"),
                 qPrintable(windows.engine.calls.join(u'\n')));
    }

    // A case written before the rule of reflexes opens with "Como antes"; its mnemonic picks the
    // courts' rule, which the session stores as "J", clearing the results. The hint follows the
    // choice, and the dialog fits an 800 × 600 screen below its title bar.
    void reflexRuleIsChosenByTheKeyboard() {
        // The record built by showCase reads as AsBefore. 600 - 20 keeps the dialog within an 800
        // × 600 screen below a title bar. Alt+T selects the first reflex button; Right and Left
        // move between the two, and Left returns to CourtPractice before Return accepts.
        CaseWindows windows;
        windows.showCase();
        CriteriaDialogInput input;
        input.contractStart = kStart;
        input.updateDate = kLatestIndex;
        input.criterion = CorrectionCriterion::DailyIndex;
        input.reflexRule = ReflexRuleOf(windows.session.record());
        QCOMPARE(input.reflexRule, ReflexRule::AsBefore);
        CriteriaDialog dialog(windows.prompts, input);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QVERIFY2(dialog.height() <= 600 - 20, qPrintable(QString::number(dialog.height())));
        const auto* hint = dialog.findChild<QLabel*>(QStringLiteral("lblReflexos"));
        QVERIFY(dialog.reflexButtons[1]->isChecked());
        QVERIFY(hint->text().startsWith(u"Horas de cada mês arredondadas"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_T, Qt::AltModifier);
        QTRY_VERIFY(dialog.reflexButtons[0]->isChecked()); // a mnemonic clicks after a moment
        QCOMPARE(QApplication::focusWidget(), dialog.reflexButtons[0]);
        QCOMPARE(dialog.reflexRule(), ReflexRule::CourtPractice);
        QVERIFY(hint->text().contains(u"Súmula 347"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
        QCOMPARE(dialog.reflexRule(), ReflexRule::AsBefore);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(dialog.filingDatePicker, Qt::Key_Return);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));

        // Emptied first, so only the calls made by setReflexRule are checked.
        windows.engine.calls.clear();
        QVERIFY(windows.session.setReflexRule(dialog.reflexRule()));
        QCOMPARE(windows.session.record().text(u"REGRA_REFLEXOS"), QStringLiteral("J"));
        QVERIFY2(windows.engine.calls.join(u'\n').contains(u"tab_demonstrativo_mensal"),
                 qPrintable(windows.engine.calls.join(u'\n')));
    }

    // Choice 1 with no filing date and choice 2 with a date before the contract start are reported
    // as infos; an impossible date is an error.
    void criteriaRefuseWhatCannotSplitThePhases_data() {
        QTest::addColumn<int>("choice");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("info");
        QTest::addColumn<QString>("error");
        QTest::newRow("no filing date")
            << 1 << ""
            << "O critério \"ADC 58/59 (IPCA-E + SELIC)\" divide o cálculo na data de "
               "ajuizamento da ação: informe-a (ou a Data Início do diálogo de Juros)."
            << "";
        QTest::newRow("not a date") << 2 << "31/02/2006"
                                    << ""
                                    << "\"31/02/2006\" não é uma data válida para a data de "
                                       "ajuizamento (use dd/mm/aaaa).";
        QTest::newRow("before the contract")
            << 2 << "09/01/2005"
            << "A data de ajuizamento (09/01/2005) não pode ser anterior ao início do pacto "
               "(10/01/2005)."
            << "";
    }
    // No session: the dialog alone with its own prompts. accept() runs the checks directly; after
    // a refusal the dialog stays visible with focus on the filing date.
    void criteriaRefuseWhatCannotSplitThePhases() {
        QFETCH(int, choice);
        QFETCH(QString, typed);
        QFETCH(QString, info);
        QFETCH(QString, error);
        RecordingPrompts prompts;
        CriteriaDialogInput input;
        input.contractStart = kStart;
        input.updateDate = kLatestIndex;
        CriteriaDialog dialog(prompts, input);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        dialog.criterionButtons[static_cast<size_t>(choice)]->click();
        dialog.filingDatePicker->setText(typed);
        dialog.accept();
        QCOMPARE(prompts.infos, info.isEmpty() ? QStringList() : QStringList{info});
        QCOMPARE(prompts.errors, error.isEmpty() ? QStringList() : QStringList{error});
        QVERIFY(dialog.isVisible());
        QCOMPARE(QApplication::focusWidget(), dialog.filingDatePicker);
    }

    // The versions of a case, the newest first and chosen, so that "Restaurar" takes it at once;
    // a case without versions offers nothing to restore.
    void theVersionsDialogOffersTheNewestFirst() {
        // Three texts written one hour apart; KeepCaseVersion runs before each write, so the first
        // pass has no earlier file to keep and two versions result. The newest holds the second
        // text (2.000,00); the third is the live file.
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("00123.2020.001.02.00.QRA.XML"));
        const QDateTime start(QDate(2026, 12, 1), QTime(9, 0));
        for (int hour = 0; hour < 3; ++hour) {
            const QByteArray text = "<PROCESSO>\r\n<TAB_PROCESSO>\r\n<TOTAL_CALCULO>" +
                                    QByteArray::number(1000 * (hour + 1)) +
                                    "</TOTAL_CALCULO>\r\n</TAB_PROCESSO>\r\n</PROCESSO>\r\n";
            KeepCaseVersion(path, text, start.addSecs(hour * 3600));
            WriteFileAtomically(path, text);
        }
        const QList<CaseVersion> versions = CaseVersions(path);
        QCOMPARE(versions.size(), 2);
        CaseVersionsDialog dialog(versions);
        QCOMPARE(dialog.table()->rowCount(), 2);
        QCOMPARE(dialog.table()->item(0, 2)->text(), QStringLiteral("2.000,00"));
        // For this text the second column shows a dash.
        QCOMPARE(dialog.table()->item(0, 1)->text(), QStringLiteral("—"));
        QCOMPARE(dialog.chosenPath(), versions.front().path);
        QVERIFY(dialog.restoreButton()->isEnabled());
        // Choosing another row changes chosenPath to that version.
        dialog.table()->selectRow(1);
        QCOMPARE(dialog.chosenPath(), versions.back().path);

        // With no versions the restore button is off and chosenPath is empty.
        CaseVersionsDialog none({});
        QVERIFY(!none.restoreButton()->isEnabled());
        QCOMPARE(none.chosenPath(), QString());
    }
};

} // namespace quorra::test

// QTEST_MAIN builds the QApplication the dialogs need and runs every private slot, the _data slots
// feeding their tests.
QTEST_MAIN(quorra::test::CaseDialogsTest)
#include "CaseDialogsTest.moc"
