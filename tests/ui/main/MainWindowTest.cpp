// The main window over a real case session, engine and program folder, with fake item dialogs
// and case store windows, and recorded message boxes.
#include "ui/main/MainWindow.h"

#include "base/BrazilianFormat.h"
#include "base/Clock.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/session/ItemDialogs.h"
#include "core/session/ModulesEngine.h"
#include "core/settings/ProgramSettings.h"
#include "core/store/CaseRecordStore.h"
#include "core/store/CaseTables.h"
#include "core/store/NewCaseForm.h"
#include "core/update/ProgramFiles.h"
#include "core/update/ProgramVersion.h"
#include "core/update/ReleaseManifest.h"
#include "core/update/ReleaseSignature.h"
#include "support/FixedClock.h"
#include "support/RecordingPrompts.h"
#include "support/TestFolders.h"
#include "support/TestHttpServer.h"
#include "support/TestSettings.h"
#include "ui/cases/CriteriaDialog.h"
#include "ui/widgets/DatePicker.h"
#include "ui/widgets/PieGauge.h"

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <map>

namespace quorra::test {
namespace {

using enum CalculationItem;

// The case number the fake "Novo Processo" stores; the key label starts with it as 00123.
constexpr qint64 kCase = 123;
// The second day of the month: the automatic update check asks nothing.
const QDateTime kNow(QDate(2024, 3, 2), QTime(10, 0));

// Starting another program always reports failure, so no test launches an external process.
class NoLauncher : public ProcessLauncher {
public:
    bool startDetached(const QString&, const QString&) override { return false; }
};

// Item dialogs that close with the answer the test gives (OK unless told otherwise).
class FakeDialogs : public ItemDialogFactory {
public:
    // Per-item answers; an item without an entry answers OK.
    std::map<CalculationItem, bool> answers;
    // Items in the order their dialogs were executed, which the tests compare against.
    QList<CalculationItem> opened;

    std::unique_ptr<ItemDialog> createItemDialog(CalculationItem item) override {
        const auto answer = answers.find(item);
        return std::make_unique<Dialog>(*this, item,
                                        answer == answers.end() ? true : answer->second);
    }
    // The salary history dialog always answers Cancel and is recorded as Salary.
    std::unique_ptr<ItemDialog> createSalaryHistoryDialog() override {
        return std::make_unique<Dialog>(*this, Salary, false);
    }

private:
    class Dialog : public ItemDialog {
    public:
        Dialog(FakeDialogs& owner, CalculationItem item, bool answer)
            : m_owner(owner)
            , m_item(item)
            , m_answer(answer) {}
        // The case id is ignored; the call is recorded and the preset answer returned.
        bool executeForCase(qint64) override {
            m_owner.opened << m_item;
            return m_answer;
        }

    private:
        // Held by reference, so the factory must outlive its dialogs.
        FakeDialogs& m_owner;
        CalculationItem m_item;
        bool m_answer;
    };
};

// The search window answers as told; "Novo Processo" stores case 123 from 10/01/2020 to
// 15/06/2022.
class FakeCaseWindows : public CaseWindows {
public:
    SearchChoice choice = SearchChoice::None;
    QString chosenPath;
    int searches = 0;
    bool acceptNewCase = true;

    // The path is written out whatever the choice is; the count lets start() wait for the first
    // search.
    SearchChoice search(QString& path) override {
        ++searches;
        path = chosenPath;
        return choice;
    }
    bool newCase(CaseSession& session) override {
        if (!acceptNewCase)
            return false;
        NewCaseForm form = session.newCaseForm();
        Row& record = form.record();
        // These five key fields make the key label start "00123.2020.001.02.00.": 123 padded to
        // five digits, the year, the court 1 as 001, the region 2 as 02 and sequence 0 as 00.
        for (const auto& [column, value] : {std::pair{u"NUMERO", kCase},
                                            {u"ANO", qint64(2020)},
                                            {u"VARA", qint64(1)},
                                            {u"REGIONAL", qint64(2)},
                                            {u"SEQUENCIAL", qint64(0)}})
            record.setInteger(column, value);
        record.setDate(u"DATA_INICIO_PACTO", QDate(2020, 1, 10));
        record.setDate(u"DATA_FIM_PACTO", QDate(2022, 6, 15));
        // The test on edtSalarioFixo expects these 25'000'000 units to show as "2.500,00".
        record.setMoney(u"SALARIO_FIXO", Money::fromUnits(25'000'000));
        // The case is shown only when post() reports no failure; the && keeps a failed post from
        // showing anything.
        return !form.post() && session.showNewCase(form.caseId());
    }
    void saveAs(CaseSession&) override {}
};

// A program folder with the shipped tables, the calculator's settings emptied, and the window.
struct Harness {
    // Members are initialised in declaration order before this body runs, so engine already has
    // program and clock. The tables and emptied settings are in place before the window reads
    // them.
    Harness() {
        CreateCaseTables(program.database(), silent);
        ClearProgramSettings();
        settings.loadValues();
        auto dialogs = std::make_unique<FakeDialogs>();
        auto windows = std::make_unique<FakeCaseWindows>();
        // Raw pointers are kept before ownership moves into the window, so tests can steer the
        // fakes later.
        fakeDialogs = dialogs.get();
        caseWindows = windows.get();
        // The factory lambdas capture the local unique_ptrs by reference and move them out. They
        // can hand over their objects only while this constructor runs, and only once; a second
        // call gets an empty pointer.
        window = std::make_unique<MainWindow>(MainWindowEnvironment{
            program.database(), engine, prompts, settings,
            [&dialogs](QWidget*) -> std::unique_ptr<ItemDialogFactory> {
                return std::move(dialogs);
            },
            [&windows](MainWindow*) -> std::unique_ptr<CaseWindows> { return std::move(windows); },
            clock, launcher, program.folder(), program.folder(), keys.publicKey});
    }

    // Shows the window and waits for its first activation, which opens the search window.
    bool start() {
        window->show();
        // qWaitFor keeps processing events until the first activation's search has run, or times
        // out.
        return QTest::qWaitForWindowActive(window.get()) &&
               QTest::qWaitFor([this] { return caseWindows->searches == 1; });
    }
    // Starts with "&Novo" in the search window: case 123 is shown.
    bool startWithNewCase() {
        // The choice must be set before start(), because the search happens on the first
        // activation.
        caseWindows->choice = CaseWindows::SearchChoice::New;
        return start() && window->session().hasCase();
    }

    // Looks a child up by object name; null when no child has that name and type.
    template <typename T> T* find(const char* name) {
        return window->findChild<T*>(QLatin1String(name));
    }
    QCheckBox* box(const char* name) { return find<QCheckBox>(name); }
    DatePicker* picker(const char* name) { return find<DatePicker>(name); }
    void type(QLineEdit* edit, const QString& text) {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    // Reads the record stored in the database, not the window's edit buffer, so it shows only what
    // a save or post wrote; it assumes case 123 exists.
    Row stored() { return *ReadCaseRecord(program.database(), kCase); }
    QString caseFolder() const { return program.folder() + QStringLiteral("Calculos/"); }

    TestProgram program{TestProgram::Tables::Shipped};
    Feedback silent;
    RegistrySettings settings = CalculatorSettings();
    RecordingPrompts prompts;
    FixedClock clock{kNow};
    NoLauncher launcher;
    // The window checks update signatures with the public key; the update test signs its manifest
    // with the secret one.
    ReleaseKeyPair keys = GenerateReleaseKeys();
    ModulesEngine engine{program.database(), clock};
    FakeDialogs* fakeDialogs = nullptr;
    FakeCaseWindows* caseWindows = nullptr;
    // Declared last so it is destroyed first, before the engine, settings and database it uses.
    std::unique_ptr<MainWindow> window;
};

// Toolbar actions that need a case: off with no case shown.
const char* const kCaseButtons[] = {"btnSalvar",   "btnSalvarComo",  "btnVersoes",  "btnImprimir",
                                    "btnComparar", "btnEnviarEmail", "btnDesmarcar"};

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    // A new harness per test function and its destruction afterwards keep settings, files and
    // window state from leaking between tests.
    void init() { h = std::make_unique<Harness>(); }
    void cleanup() { h.reset(); }

    void startsInAnEmptyProgramFolder() {
        QVERIFY(h->start());
        QCOMPARE(h->window->windowTitle(), QStringLiteral("Quorra"));
        // The case-file folder became the default one, is remembered, and exists with "Backup".
        QCOMPARE(h->window->caseFileFolder(), h->caseFolder());
        QCOMPARE(h->settings.item(setting::Diretorio).asString(), h->caseFolder());
        QVERIFY(QDir(h->caseFolder() + QStringLiteral("Backup")).exists());
        // Left without a choice: no case, the case buttons off, the others on.
        QVERIFY(!h->find<QWidget>("grpItens")->isVisible());
        QVERIFY(!h->find<QWidget>("btnCalcular")->isVisible());
        // Every non-separator action must be enabled exactly when it is not a case button.
        for (QAction* action : h->find<QToolBar>("tbrPrincipal")->actions()) {
            if (action->isSeparator())
                continue;
            const bool caseButton = std::any_of(
                std::begin(kCaseButtons), std::end(kCaseButtons),
                [action](const char* name) { return action->objectName() == QLatin1String(name); });
            QVERIFY2(action->isEnabled() != caseButton, qPrintable(action->objectName()));
        }
        QVERIFY(h->prompts.errors.isEmpty());
    }

    void createsACaseFromTheSearchWindow() {
        QVERIFY(h->startWithNewCase());
        QCOMPARE(h->find<QLabel>("lblChave")->text(),
                 DisplayKey(*ReadCaseRecord(h->program.database(), kCase)));
        QVERIFY(h->find<QLabel>("lblChave")->text().startsWith(u"00123.2020.001.02.00."));
        QCOMPARE(h->picker("datInicioPacto")->text(), QStringLiteral("10/01/2020"));
        QCOMPARE(h->picker("datFimPacto")->text(), QStringLiteral("15/06/2022"));
        // A new case takes its update date from the fixed clock, 02/03/2024.
        QCOMPARE(h->picker("datAtualizacao")->text(), QStringLiteral("02/03/2024"));
        QCOMPARE(h->find<QLineEdit>("edtSalarioFixo")->text(), QStringLiteral("2.500,00"));
        QVERIFY(h->find<QWidget>("grpItens")->isVisible());
        for (const char* name : kCaseButtons) {
            // Printing stays off until a calculation has run; the calculation test sees it enabled
            // afterwards.
            if (QByteArrayView(name) != "btnImprimir")
                QVERIFY2(h->find<QAction>(name)->isEnabled(), name);
        }
        // Focus moves to "Calcular" after the search window closes, so the check is retried until
        // it settles.
        QTRY_COMPARE(QApplication::focusWidget(), h->find<QWidget>("btnCalcular"));

        // A new reclamante typed and saved reaches the case file.
        auto* reclamante = h->find<QLineEdit>("edtReclamante");
        reclamante->setFocus();
        QTest::keyClicks(reclamante, QStringLiteral("Maria da Silva"));
        h->find<QAction>("btnSalvar")->trigger();
        QCOMPARE(h->find<QLabel>("lblStatus")->text(), QStringLiteral("Salvo."));
        QCOMPARE(h->stored().text(u"RECLAMANTE_PRINCIPAL"), QStringLiteral("Maria da Silva"));
        QVERIFY(QFile::exists(h->window->session().caseFilePath()));
        QVERIFY(h->window->session().caseFilePath().startsWith(h->caseFolder()));
    }

    void cancellingNewCaseShowsNoCase() {
        h->caseWindows->acceptNewCase = false;
        h->caseWindows->choice = CaseWindows::SearchChoice::New;
        QVERIFY(h->start());
        QVERIFY(!h->window->session().hasCase());
        QVERIFY(!h->find<QWidget>("grpItens")->isVisible());
    }

    // Each "typed" entry is "picker=text", split at the '=' when the test runs.
    void dateChecksShowTheirMessageAndFocus_data() {
        QTest::addColumn<QStringList>("typed"); // picker=text
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("focus");
        QTest::newRow("update before dismissal")
            << QStringList{QStringLiteral("datAtualizacao=01/01/21")}
            << QStringLiteral("Data de Atualização deve ser MAIOR ou IGUAL a data da Dispensa.")
            << QStringLiteral("datAtualizacao");
        QTest::newRow("update without index")
            << QStringList{QStringLiteral("datAtualizacao=31/12/2049")}
            << QStringLiteral("Não existe índice de Correção Monetária para a data de "
                              "atualização.")
            << QStringLiteral("datAtualizacao");
        // The update date is moved past 01/04/2024 first. Otherwise the update date would lie
        // before the new dismissal, which is the first row's message.
        QTest::newRow("dismissal after today")
            << QStringList{QStringLiteral("datAtualizacao=30/06/2024"),
                           QStringLiteral("datFimPacto=01/04/2024")}
            << QStringLiteral("Data da Dispensa deve ser MENOR ou IGUAL que a data do Computador.")
            << QStringLiteral("datFimPacto");
        // Equal dates are refused: the dismissal must be strictly after the start.
        QTest::newRow("dismissal on the start")
            << QStringList{QStringLiteral("datFimPacto=10/01/2020")}
            << QStringLiteral("Data da Dispensa deve ser MAIOR que o Início do Pacto.")
            << QStringLiteral("datFimPacto");
        QTest::newRow("start without index")
            << QStringList{QStringLiteral("datInicioPacto=01/01/1990")}
            << QStringLiteral("Não existe índice de Correção Monetária para a data de Início do "
                              "Pacto.")
            << QStringLiteral("datInicioPacto");
    }
    void dateChecksShowTheirMessageAndFocus() {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        QFETCH(QString, focus);
        QVERIFY(h->startWithNewCase());
        for (const QString& entry : typed) {
            const QStringList parts = entry.split(QLatin1Char('='));
            h->type(h->picker(qPrintable(parts[0])), parts[1]);
        }
        h->find<QAction>("btnSalvar")->trigger();
        // Exactly one information message, the expected one.
        QCOMPARE(h->prompts.infos, QStringList{message});
        QCOMPARE(QApplication::focusWidget(), h->picker(qPrintable(focus)));
        // The post was abandoned: the typed dates stay, the stored record is unchanged.
        QCOMPARE(h->window->session().state(), RecordState::Edit);
        for (const QString& entry : typed) {
            const QStringList parts = entry.split(QLatin1Char('='));
            QCOMPARE(h->picker(qPrintable(parts[0]))->date(), *ParseDate(parts[1]));
        }
        // The end date is still the one FakeCaseWindows stored, proving nothing was posted.
        QCOMPARE(h->stored().date(u"DATA_FIM_PACTO"), QDate(2022, 6, 15));
        QVERIFY(h->prompts.errors.isEmpty());
    }

    void aDateThatIsNoDateIsRefused() {
        QVERIFY(h->startWithNewCase());
        DatePicker* update = h->picker("datAtualizacao");
        // 31 February is no date: one error naming the text, the picker back on its old value, and
        // the edit buffer unchanged.
        h->type(update, QStringLiteral("31/02/2024"));
        h->find<QAction>("btnSalvar")->trigger();
        QCOMPARE(h->prompts.errors.size(), 1);
        QVERIFY(h->prompts.errors[0].contains(u"31/02/2024"));
        QCOMPARE(update->text(), QStringLiteral("02/03/2024"));
        QCOMPARE(h->window->session().record().date(u"DATA_ATUALIZACAO"), QDate(2024, 3, 2));
    }

    void ticksAndUnticksItemsThroughTheirDialogs() {
        QVERIFY(h->startWithNewCase());
        // FGTS keeps the default OK answer, while Salary answers Cancel.
        h->fakeDialogs->answers[Salary] = false;
        h->box("chkFGTS")->click();
        h->box("chkSalario")->click();
        QCOMPARE(h->fakeDialogs->opened, (QList<CalculationItem>{Fgts, Salary}));
        // OK keeps the item on, Cancel switches it off again.
        QVERIFY(h->box("chkFGTS")->isChecked());
        QVERIFY(h->find<QWidget>("btnFGTS")->isEnabled());
        QCOMPARE(h->stored().text(u"CALCULA_FGTS"), QStringLiteral("S"));
        QVERIFY(!h->box("chkSalario")->isChecked());
        QVERIFY(!h->find<QWidget>("btnSalario")->isEnabled());
        QCOMPARE(h->stored().text(u"CALCULA_SALARIO"), QStringLiteral("N"));

        // The button opens the dialog again; unticking switches the item off.
        QTest::mouseClick(h->find<QToolButton>("btnFGTS"), Qt::LeftButton);
        // The button reopens FGTS's dialog, giving a third recorded open.
        QCOMPARE(h->fakeDialogs->opened.size(), 3);
        h->box("chkFGTS")->click();
        QVERIFY(!h->box("chkFGTS")->isChecked());
        QVERIFY(!h->find<QWidget>("btnFGTS")->isEnabled());
        QCOMPARE(h->stored().text(u"CALCULA_FGTS"), QStringLiteral("N"));
        // Unticking switches the item off without opening any dialog.
        QCOMPARE(h->fakeDialogs->opened.size(), 3);
    }

    void desmarcarUnticksEveryItem() {
        QVERIFY(h->startWithNewCase());
        for (const char* name : {"chkFGTS", "chkJuros", "chkMultas"})
            h->box(name)->click();
        QCOMPARE(h->window->session().countTickedItems(), 3);
        h->find<QAction>("btnDesmarcar")->trigger();
        // Every checkbox in the window is checked, not only the three ticked above.
        for (QCheckBox* box : h->window->findChildren<QCheckBox*>())
            QVERIFY2(!box->isChecked(), qPrintable(box->objectName()));
        const Row stored = h->stored();
        for (const char* flag : {"CALCULA_FGTS", "CALCULA_JUROS", "CALCULA_MULTAS"})
            QCOMPARE(stored.text(QString::fromLatin1(flag)), QStringLiteral("N"));
        QVERIFY(!h->find<QWidget>("btnJuros")->isEnabled());
    }

    void calculatingWithNothingTickedRunsTheSevenDefaultItems() {
        QVERIFY(h->startWithNewCase());
        // A new case follows today's law: its filing date comes from "Critérios de Atualização".
        QCOMPARE(h->find<QLabel>("lblCriterio")->text(),
                 QStringLiteral("Critério: ADC 58 + Lei 14.905/2024 (TST)"));
        // Queued before the click, this runs inside the criteria dialog's modal loop. A failing
        // QVERIFY here only leaves the lambda.
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<CriteriaDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            QVERIFY(dialog->criterionButtons[2]->isChecked());
            dialog->filingDatePicker->setText(QStringLiteral("20/07/2022"));
            dialog->accept();
        });
        QTest::mouseClick(h->find<QPushButton>("btnCriterios"), Qt::LeftButton);
        QCOMPARE(h->window->session().record().date(u"DATA_AJUIZAMENTO"), QDate(2022, 7, 20));
        // Seen from inside the run, when it first lets the window repaint.
        bool enabledDuringRun = true;
        bool panelDuringRun = false;
        int maximumDuringRun = 0;
        // With the window as context, the timer fires the first time the run processes events,
        // which shows the state mid-run.
        QTimer::singleShot(0, h->window.get(), [&] {
            enabledDuringRun = h->window->isEnabled();
            panelDuringRun = h->find<QWidget>("pnlProgresso")->isVisible();
            maximumDuringRun = h->find<PieGauge>("gauProgresso")->maximum();
        });
        QTest::mouseClick(h->find<QPushButton>("btnCalcular"), Qt::LeftButton);

        QVERIFY(!enabledDuringRun);
        QVERIFY(panelDuringRun);
        QCOMPARE(maximumDuringRun, 15);
        QVERIFY2(h->prompts.errors.isEmpty(), qPrintable(h->prompts.errors.join(u'\n')));
        // With nothing ticked, the run ticks these seven items itself.
        for (const char* name : {"chkAvisoPrevio", "chkSalario", "chk13salario", "chkFerias",
                                 "chkFGTS", "chkINSS", "chkIR"})
            QVERIFY2(h->box(name)->isChecked(), name);
        QCOMPARE(h->window->session().countTickedItems(), 7);
        auto* gauge = h->find<PieGauge>("gauProgresso");
        QCOMPARE(gauge->value(), gauge->maximum());
        QVERIFY(!h->find<QWidget>("pnlProgresso")->isVisible());
        QVERIFY(h->window->isEnabled());
        QVERIFY(h->find<QAction>("btnImprimir")->isEnabled());
        // The totals shown are those of the case file written by the run.
        const Row stored = h->stored();
        QVERIFY(stored.money(u"TOTAL_CALCULO").units() > 0);
        QCOMPARE(h->find<QLineEdit>("edtTotalCalculo")->text(),
                 FormatMoney(stored.money(u"TOTAL_CALCULO")));
        QCOMPARE(h->find<QLineEdit>("edtSalario")->text(),
                 FormatMoney(stored.money(u"VALOR_SALARIO")));
        // The INSS field shows the total less the claimant's share.
        QCOMPARE(h->find<QLineEdit>("edtInss")->text(),
                 FormatMoney(stored.money(u"VALOR_INSS_TOTAL") -
                             stored.money(u"VALOR_INSS_RECLAMANTE")));
        QVERIFY(!h->find<QLabel>("lblDataCalculo")->text().isEmpty());
        QFile file(h->window->session().caseFilePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The case file written by the run records FGTS as calculated.
        QVERIFY(file.readAll().contains("<CALCULA_FGTS>S</CALCULA_FGTS>"));
    }

    void changingTheContractAsksFirst_data() {
        QTest::addColumn<bool>("answer");
        QTest::newRow("Yes") << true;
        QTest::newRow("No") << false;
    }
    void changingTheContractAsksFirst() {
        QFETCH(bool, answer);
        QVERIFY(h->startWithNewCase());
        h->box("chkFGTS")->click();
        // The queued answer replies to the question raised when focus leaves the picker.
        h->prompts.answers = {answer};
        DatePicker* start = h->picker("datInicioPacto");
        h->type(start, QStringLiteral("01/02/2020"));
        // Leaving the picker with Tab is what triggers the date check and the question.
        QTest::keyClick(start, Qt::Key_Tab);

        QCOMPARE(h->prompts.questions.size(), 1);
        QVERIFY2(h->prompts.questions.front().startsWith(
                     QStringLiteral("Para mudar as datas do Pacto, os Itens de Cálculo marcados "
                                    "serão desmarcados e os seus dados excluídos:\n\nFGTS.\n")),
                 qPrintable(h->prompts.questions.front()));
        if (answer) {
            QVERIFY(!h->box("chkFGTS")->isChecked());
            QCOMPARE(h->window->session().record().date(u"DATA_INICIO_PACTO"), QDate(2020, 2, 1));
            h->find<QAction>("btnSalvar")->trigger();
            QCOMPARE(h->stored().date(u"DATA_INICIO_PACTO"), QDate(2020, 2, 1));
        } else {
            // Answering No restores the old start date, keeps FGTS ticked and puts focus back in
            // the picker.
            QVERIFY(h->box("chkFGTS")->isChecked());
            QCOMPARE(start->text(), QStringLiteral("10/01/2020"));
            QCOMPARE(QApplication::focusWidget(), start);
            QCOMPARE(h->stored().date(u"DATA_INICIO_PACTO"), QDate(2020, 1, 10));
        }
    }

    void aDayPickedInTheCalendarReachesTheCase() {
        QVERIFY(h->startWithNewCase());
        DatePicker* update = h->picker("datAtualizacao");
        update->setFocus(Qt::OtherFocusReason);
        // Alt+Down opens the picker's calendar popup, shown asynchronously, hence the retry.
        QTest::keyClick(update, Qt::Key_Down, Qt::AltModifier);
        QCalendarWidget* calendar = update->calendar();
        QTRY_VERIFY(calendar->isVisible());
        calendar->setSelectedDate(QDate(2024, 3, 15));
        // Return in the focused calendar takes the selected day.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QVERIFY(!calendar->isVisible());
        // Reached without leaving the edit.
        QCOMPARE(QApplication::focusWidget(), update);
        QCOMPARE(h->window->session().record().date(u"DATA_ATUALIZACAO"), QDate(2024, 3, 15));
    }

    void aDismissalBeforeTheStartIsRefusedBeforeAnythingIsUnticked() {
        QVERIFY(h->startWithNewCase());
        h->box("chkFGTS")->click();
        h->prompts.answers = {true};
        DatePicker* end = h->picker("datFimPacto");
        // The digits typed without separators show as 01/01/2017. The order check runs before the
        // question, so nothing is asked and FGTS stays ticked.
        h->type(end, QStringLiteral("01012017"));
        QTest::keyClick(end, Qt::Key_Tab);
        QVERIFY(h->prompts.questions.isEmpty());
        QCOMPARE(h->prompts.infos, QStringList{QStringLiteral(
                                       "Data da Dispensa deve ser MAIOR que o Início do Pacto.")});
        QVERIFY(h->box("chkFGTS")->isChecked());
        QCOMPARE(QApplication::focusWidget(), end);
        QCOMPARE(end->text(), QStringLiteral("01/01/2017"));
    }

    void theLargestTotalIsShownWhole() {
        QVERIFY(h->startWithNewCase());
        auto* total = h->find<QLineEdit>("edtTotalCalculo");
        const int usual = total->width();
        // The largest amount there is: far beyond any claim, yet not a digit may go unseen.
        h->window->session().edit().setMoney(u"TOTAL_CALCULO",
                                             Money::fromUnits(999'999'999'999'999'900));
        // Reloads the fields from the edit buffer so the new total appears.
        h->window->showRecord();
        // The field widens asynchronously; it must fit the whole text plus a 4-pixel margin.
        QVERIFY(QTest::qWaitFor([&] {
            return total->width() >= total->fontMetrics().horizontalAdvance(total->text()) + 4;
        }));
        QCOMPARE(total->text(), QStringLiteral("99.999.999.999.999,99"));
        QCOMPARE(total->toolTip(), total->text());
        QVERIFY(total->width() >= usual);
        // Cursor at 0 keeps the start of the number in view.
        QCOMPARE(total->cursorPosition(), 0);
    }

    // On an 800×600 screen a case is within reach: nothing is wider than the window, the case's
    // data scrolls to the control Tab reaches, and the summary with the net amount and
    // "Calcular" stays in sight.
    void aCaseFitsAnEightHundredPixelScreen() {
        QVERIFY(h->startWithNewCase());
        MainWindow& window = *h->window;
        QVERIFY2(window.minimumSizeHint().width() <= 800,
                 qPrintable(QString::number(window.minimumSizeHint().width())));
        window.resize(800, 540);
        // Resizing goes through the window system, so the test waits until the new size is in
        // effect.
        QVERIFY(QTest::qWaitFor([&] { return window.size() == QSize(800, 540); }));
        auto* caseData = h->find<QScrollArea>("scrDados");
        QTRY_VERIFY(!caseData->horizontalScrollBar()->isVisible());
        QVERIFY(caseData->verticalScrollBar()->isVisible());
        // A widget is in sight when its rectangle, mapped into the area, lies wholly inside the
        // area's rect.
        const auto inSight = [](QWidget* widget, QWidget* area) {
            return area->rect().contains(QRect(widget->mapTo(area, QPoint(0, 0)), widget->size()));
        };
        h->box("chkOutrosCred")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // Tab from chkOutrosCred reaches chkOutrosDeb, and the scroll area must have scrolled to
        // show it.
        QCOMPARE(QApplication::focusWidget(), h->box("chkOutrosDeb"));
        QVERIFY(inSight(h->box("chkOutrosDeb"), caseData->viewport()));
        for (const char* name : {"edtLiquido", "btnCalcular", "btnGraficos"})
            QVERIFY2(inSight(h->find<QWidget>(name), &window), name);
    }

    void aNewDefaultFolderTakesTheNextCaseFiles() {
        QVERIFY(h->startWithNewCase());
        const QString folder = h->program.folder() + QStringLiteral("Outros/");
        QVERIFY(QDir().mkpath(folder));
        // Runs inside the folder dialog's modal loop, sets its default-folder field and accepts.
        QTimer::singleShot(0, h->window.get(), [folder] {
            QWidget* dialog = QApplication::activeModalWidget();
            QVERIFY(dialog);
            dialog->findChild<QLineEdit*>(QStringLiteral("dirPadrao"))->setText(folder);
            qobject_cast<QDialog*>(dialog)->accept();
        });
        h->find<QAction>("btnDiretorio")->trigger();
        QCOMPARE(h->window->caseFileFolder(), folder);
        QCOMPARE(h->settings.item(setting::Diretorio).asString(), folder);
        // The case shown has no file yet: its first save goes to the new folder.
        h->type(h->find<QLineEdit>("edtReclamado"), QStringLiteral("Empresa"));
        h->find<QAction>("btnSalvar")->trigger();
        // The file is named from the stored record and lands in the new folder.
        QVERIFY(QFile::exists(folder + CaseFileName(h->stored())));
    }

    void manualUpdateCheckBlocksTheToolbarWhileItAsks() {
        TestHttpServer server;
        // The signed manifest of this very version: nothing newer.
        const QByteArray manifest = "QUORRA-MANIFESTO 1\nversao " +
                                    VersionText(OwnVersion()).toLatin1() + "\narquivo quorra 1 " +
                                    QByteArray(64, '0') + "\n";
        server.serve(QStringLiteral("/programa/manifesto.txt"), manifest);
        // Signed with the harness's secret key, so the window's public key accepts it.
        server.serve(QStringLiteral("/programa/manifesto.txt.sig"),
                     SignRelease(manifest, h->keys.secretKey));
        // Saved before start; kNow's day keeps the automatic check at start silent, so only the
        // manual check below fetches the manifest.
        h->settings.item(setting::LinkExe).setString(server.url(QStringLiteral("/programa/")));
        h->settings.saveValues();
        QVERIFY(h->start());
        bool toolbarDuringCheck = true;
        bool abortDuringCheck = false;
        // Runs when the check first lets events through, recording the toolbar and abort button
        // mid-check.
        QTimer::singleShot(0, h->window.get(), [&] {
            toolbarDuringCheck = h->find<QToolBar>("tbrPrincipal")->isEnabled();
            abortDuringCheck = h->find<QWidget>("btnAbortar")->isVisible();
        });
        h->find<QAction>("btnAtualizaIndice")->trigger();
        QVERIFY(!toolbarDuringCheck);
        QVERIFY(abortDuringCheck);
        QCOMPARE(h->prompts.messages,
                 QStringList{QStringLiteral("Não encontramos nova atualização para o programa.")});
        QVERIFY(h->find<QToolBar>("tbrPrincipal")->isEnabled());
        QVERIFY(!h->find<QWidget>("pnlProgresso")->isVisible());
        // The manifest was requested exactly once, by the manual check.
        QCOMPARE(server.requestsFor(QStringLiteral("/programa/manifesto.txt")).size(), 1);
    }

private:
    std::unique_ptr<Harness> h;
};

} // namespace quorra::test

// QTEST_MAIN builds the application and runs every private slot as a test; the moc include
// supplies the Q_OBJECT code for this file's class.
QTEST_MAIN(quorra::test::MainWindowTest)
#include "MainWindowTest.moc"
