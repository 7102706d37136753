/*
 * Drives the case search window through its modal loop with real key and mouse events. The tests
 * cover digit entry and focus hand-off across the five case-number edits, padding and year
 * expansion when an edit is left, the recent-files list and the file that stores it, the open and
 * new-case choices, and the coverage label. Each test builds a SearchWindow fixture over a fresh
 * program folder. Every show reads that folder's text files and the case folder again, so tests
 * change files or the folder between runs and check the next show. The file dialogs record each
 * request and return a preset answer, where empty means cancelled.
 */
#include "ui/cases/CaseSearchWindow.h"

#include "base/TextFile.h"
#include "core/store/RecentFiles.h"
#include "support/RecordingPrompts.h"
#include "support/TestFolders.h"
#include "ui/cases/FakeFileDialogs.h"
#include "ui/widgets/CaseNumberEdits.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>
#include <functional>

namespace quorra::test {

namespace {

// This fixed year is handed to the window settings so that short-year expansion is predictable:
// one- or two-digit years up to 9 become 20xx and larger ones become 19xx, as the expansion rows
// below show.
constexpr int kCurrentYear = 2009;
// This is the name the five edits produce for number 123, year 2005, court unit 1, region 10 and
// sequence 0 once each is padded; when a file of this name sits in the case folder, opening needs
// no dialog.
const QString kCaseName = QStringLiteral("00123.2005.001.10.00.QRA.XML");

// The window over an empty program folder, its case-file folder "Calculos/" and file dialogs
// that answer as the test says.
struct SearchWindow {
    // The constructor body runs after every member is built, so caseFolder already holds the
    // program folder plus "Calculos/" when it is created.
    SearchWindow() { QDir().mkpath(caseFolder); }

    // Reads a file under the program folder whole; a missing or unreadable file gives an empty
    // array, so the comparison fails instead of aborting.
    QByteArray fileBytes(const QString& name) const {
        QFile file(program.folder() + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Returns the stored recent list in file order, oldest first, which is the reverse of what the
    // list widget shows.
    QStringList recentFiles() const { return RecentFiles(program.folder()).entries(); }
    // Collects the first column of each top-level row, top to bottom, as the user sees them.
    QStringList listed() const {
        QStringList shown;
        for (int i = 0; i < window.recentFilesList->topLevelItemCount(); ++i)
            shown << window.recentFilesList->topLevelItem(i)->text(0);
        return shown;
    }
    // Opening for writing creates an empty file; the window's lookup only depends on the name.
    void createCaseFile(const QString& folder, const QString& name) const {
        QFile file(folder + name);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // Shows the window modally; user acts once it is active. A window the user left open is
    // closed with its close box.
    CaseSearchWindow::Choice run(const std::function<void()>& user) {
        // A zero-delay timer fires only after execute() below has entered its modal loop, so the
        // user steps run inside that loop against a shown window.
        QTimer::singleShot(0, &window, [this, user] {
            if (QTest::qWaitForWindowActive(&window))
                user();
            // Closing a window the user left open makes execute() return, which is how runs with
            // no choice come back as GaveUp.
            if (window.isVisible())
                window.close();
        });
        // Blocks until a choice ends the dialog or the close above hides it, then returns the
        // choice.
        return window.execute();
    }
    void type(QLineEdit* edit, const QString& text) {
        // Focus comes first because padding happens when focus leaves the edit, and a full edit
        // moves focus on.
        edit->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(edit, text);
    }

    TestProgram program;
    RecordingPrompts prompts;
    FakeFileDialogs files;
    // Declared after program so it can be built from its folder; the settings lambda reads it at
    // each call, so reassigning it redirects the next show.
    QString caseFolder = program.folder() + QStringLiteral("Calculos/");
    // Declared last so every member passed in is already constructed.
    CaseSearchWindow window{
        program.database(), prompts, files,
        SearchWindowSettings{program.folder(), [this] { return caseFolder; }, kCurrentYear}};
};

} // namespace

class CaseSearchWindowTest : public QObject {
    Q_OBJECT
private slots:
    // Non-digits are dropped as they are typed, and each edit hands focus on once it holds its
    // full width: five digits for the number, four for the year, three for the court unit and two
    // each for region and sequence, after which focus goes to the open button.
    void typingTakesDigitsAndMovesOnWhenAnEditIsFull() {
        SearchWindow search;
        CaseSearchWindow& window = search.window;
        search.run([&] {
            QCOMPARE(QApplication::focusWidget(), window.numberEdit);
            // "1a2-3 " keeps only 1, 2 and 3; three digits fall short of five, so focus stays.
            QTest::keyClicks(window.numberEdit, QStringLiteral("1a2-3 "));
            QCOMPARE(window.numberEdit->text(), QStringLiteral("123"));
            QCOMPARE(QApplication::focusWidget(), window.numberEdit);
            QTest::keyClicks(window.numberEdit, QStringLiteral("45"));
            QCOMPARE(QApplication::focusWidget(), window.yearEdit);
            QTest::keyClicks(window.yearEdit, QStringLiteral("2005"));
            QCOMPARE(QApplication::focusWidget(), window.courtEdit);
            QTest::keyClicks(window.courtEdit, QStringLiteral("001"));
            // Keys go straight to the next edits here; only the last edit's hand-off to the open
            // button is checked.
            QTest::keyClicks(window.regionEdit, QStringLiteral("10"));
            QTest::keyClicks(window.sequenceEdit, QStringLiteral("00"));
            QCOMPARE(QApplication::focusWidget(), window.openButton);
        });
    }

    // The field column indexes numberEdits->edits(): 0 number, 1 year, 2 court unit, 3 region, 4
    // sequence. A short year y becomes 2000+y when y is at most 9 and 1900+y otherwise, so 9 gives
    // 2009 and 10 gives 1910.
    void leavingAnEditPadsOrExpandsIt_data() {
        QTest::addColumn<int>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("number padded") << 0 << "123"
                                       << "00123";
        QTest::newRow("one-digit year") << 1 << "7"
                                        << "2007";
        QTest::newRow("this year") << 1 << "9"
                                   << "2009";
        QTest::newRow("after this year") << 1 << "10"
                                         << "1910";
        QTest::newRow("last century") << 1 << "98"
                                      << "1998";
        QTest::newRow("full year") << 1 << "2010"
                                   << "2010";
        QTest::newRow("court unit") << 2 << "1"
                                    << "001";
        QTest::newRow("region") << 3 << "1"
                                << "01";
        QTest::newRow("sequence") << 4 << "5"
                                  << "05";
        QTest::newRow("blank stays blank") << 2 << ""
                                           << "";
    }
    void leavingAnEditPadsOrExpandsIt() {
        QFETCH(int, field);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        SearchWindow search;
        QLineEdit* edit = search.window.numberEdits->edits()[field];
        search.run([&] {
            search.type(edit, typed);
            // Tab moves focus out of the edit, which is when padding or expansion applies.
            QTest::keyClick(edit, Qt::Key_Tab);
            QCOMPARE(edit->text(), shown);
        });
    }

    void theRecentListShowsTheNewestFirstAndADoubleClickOpens() {
        SearchWindow search;
        const QString a = search.program.folder() + QStringLiteral("a.QRA.XML");
        const QString b = search.program.folder() + QStringLiteral("b.QRA.XML");
        const QString c = search.program.folder() + QStringLiteral("c.QRA.XML");
        // The file lists the newest last, so c is the most recently used and is shown first.
        WriteTextLines(search.program.folder() + QStringLiteral("UltimosArquivos.txt"), {a, b, c});

        const auto choice = search.run([&] {
            QCOMPARE(search.listed(), (QStringList{c, b, a}));
            QTreeWidget* list = search.window.recentFilesList;
            // In shown order row 1 is b.
            const QRect middle = list->visualItemRect(list->topLevelItem(1));
            // A double click comes after the press of its first click.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, middle.center());
            QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, middle.center());
        });
        QCOMPARE(choice, CaseSearchWindow::Choice::OpenFile);
        QCOMPARE(search.window.chosenPath(), b);
        // Opening b moves it to the end of the file as the newest entry: a, c, b.
        QCOMPARE(search.recentFiles(), (QStringList{a, c, b}));

        // The keyboard opens an entry too.
        const auto byKeyboard = search.run([&] {
            QTreeWidget* list = search.window.recentFilesList;
            list->setFocus();
            // After the reorder the list shows b, c, a, so row 2 is a; opening it makes the file
            // c, b, a.
            list->setCurrentItem(list->topLevelItem(2));
            QTest::keyClick(list, Qt::Key_Return);
        });
        QCOMPARE(byKeyboard, CaseSearchWindow::Choice::OpenFile);
        QCOMPARE(search.window.chosenPath(), a);
        QCOMPARE(search.recentFiles(), (QStringList{c, b, a}));
    }

    void everyShowReloadsTheListAndTheFolder() {
        SearchWindow search;
        const QString older = search.program.folder() + QStringLiteral("older.QRA.XML");
        const QString saved = search.program.folder() + QStringLiteral("saved.QRA.XML");
        RememberRecentFile(search.program.folder(), older);
        // A run with no user action ends through the close box and counts as giving up.
        QCOMPARE(search.run([] {}), CaseSearchWindow::Choice::GaveUp);

        // While the window was hidden the main window saved a case and the folder changed.
        RememberRecentFile(search.program.folder(), saved);
        // The settings lambda reads this member at each call, so the next show searches the new
        // folder.
        search.caseFolder = search.program.folder() + QStringLiteral("Outra/");
        QDir().mkpath(search.caseFolder);
        search.createCaseFile(search.caseFolder, kCaseName);
        const auto choice = search.run([&] {
            // saved was remembered last, so it leads; this shows the list was reread rather than
            // kept from the first show.
            QCOMPARE(search.listed(), (QStringList{saved, older}));
            // Short entries are padded when each edit is left: 123, 1 and 0 become 00123, 001 and
            // 00, which gives exactly kCaseName.
            search.type(search.window.numberEdit, QStringLiteral("123"));
            search.type(search.window.yearEdit, QStringLiteral("2005"));
            search.type(search.window.courtEdit, QStringLiteral("1"));
            search.type(search.window.regionEdit, QStringLiteral("10"));
            search.type(search.window.sequenceEdit, QStringLiteral("0"));
            QTest::mouseClick(search.window.openButton, Qt::LeftButton);
        });
        QCOMPARE(choice, CaseSearchWindow::Choice::OpenFile);
        QCOMPARE(search.window.chosenPath(), search.caseFolder + kCaseName);
        // The exact file exists in the new folder, so no dialog was asked.
        QVERIFY(search.files.asked.isEmpty());
        // Opening appends the chosen path as the newest entry, after older and saved.
        QCOMPARE(search.recentFiles(), (QStringList{older, saved, search.caseFolder + kCaseName}));
    }

    void abrirWithAPartOfTheNumberAsksWithAPattern() {
        SearchWindow search;
        CaseSearchWindow& window = search.window;
        const QString picked = search.caseFolder + QStringLiteral("escolhido.QRA.XML");
        search.files.answer = picked;
        const auto choice = search.run([&] {
            search.type(window.yearEdit, QStringLiteral("2005"));
            search.type(window.courtEdit, QStringLiteral("1"));
            QTest::mouseClick(window.openButton, Qt::LeftButton);
        });
        QCOMPARE(choice, CaseSearchWindow::Choice::OpenFile);
        // Blank edits become wildcards and typed ones are padded, so year 2005 and court 1 give
        // *.2005.001.*.*.QRA.XML in the case folder; the dialog's answer becomes the chosen file.
        QCOMPARE(
            search.files.asked,
            QStringList{QStringLiteral("open %1 *.2005.001.*.*.QRA.XML").arg(search.caseFolder)});
        QCOMPARE(window.chosenPath(), picked);
        QCOMPARE(search.recentFiles(), QStringList{picked});
    }

    void abrirAsksForAFullNumberWithoutAFileAndStaysWhenCancelled() {
        SearchWindow search;
        CaseSearchWindow& window = search.window;
        const auto choice = search.run([&] {
            search.type(window.numberEdit, QStringLiteral("00123"));
            search.type(window.yearEdit, QStringLiteral("2005"));
            search.type(window.courtEdit, QStringLiteral("001"));
            search.type(window.regionEdit, QStringLiteral("10"));
            search.type(window.sequenceEdit, QStringLiteral("00"));
            // No file of that name exists, so the dialog is asked for the exact name; its empty
            // answer is a cancel and the window stays open.
            QTest::mouseClick(window.openButton, Qt::LeftButton);
            QVERIFY(window.isVisible());
            for (QLineEdit* edit : window.numberEdits->edits())
                edit->clear();
            // With every edit blank the pattern is all wildcards; cancelling again still leaves
            // the window open until the close box ends the run.
            QTest::mouseClick(window.openButton, Qt::LeftButton);
            QVERIFY(window.isVisible());
        });
        QCOMPARE(choice, CaseSearchWindow::Choice::GaveUp);
        QCOMPARE(search.files.asked,
                 (QStringList{QStringLiteral("open %1 %2").arg(search.caseFolder, kCaseName),
                              QStringLiteral("open %1 *.*.*.*.*.QRA.XML").arg(search.caseFolder)}));
        QVERIFY(window.chosenPath().isEmpty());
        // Cancelled dialogs add nothing to the recent list.
        QVERIFY(search.recentFiles().isEmpty());
    }

    void novoHandsTheTypedFieldsOverAndTheNextShowReloadsThem() {
        SearchWindow search;
        CaseSearchWindow& window = search.window;
        const auto choice = search.run([&] {
            search.type(window.numberEdit, QStringLiteral("123"));
            search.type(window.yearEdit, QStringLiteral("5"));
            search.type(window.regionEdit, QStringLiteral("10"));
            // Court unit and sequence are left blank.
            QTest::mouseClick(window.newCaseButton, Qt::LeftButton);
        });
        QCOMPARE(choice, CaseSearchWindow::Choice::NewCase);
        QVERIFY(window.chosenPath().isEmpty());
        // Each nonblank field is written as KEY=value with CRLF line ends, padded or expanded: 123
        // becomes 00123 and year 5 becomes 2005; blank fields get no line.
        QCOMPARE(search.fileBytes(QStringLiteral("NovoProcesso.txt")),
                 QByteArray("NUMERO=00123\r\nANO=2005\r\nREGIONAL=10\r\n"));
        // The search file holds the same fields without the case number.
        QCOMPARE(search.fileBytes(QStringLiteral("Pesquisa.txt")),
                 QByteArray("ANO=2005\r\nREGIONAL=10\r\n"));

        // The search file is rewritten while the window is hidden. The next show loads year and
        // sequence from it and clears region, which the file lacks, while the number edit keeps
        // 00123.
        WriteTextLines(search.program.folder() + QStringLiteral("Pesquisa.txt"),
                       {QStringLiteral("ANO=2007"), QStringLiteral("SEQ=01")});
        search.run([&] {
            QCOMPARE(window.numberEdit->text(), QStringLiteral("00123"));
            QCOMPARE(window.yearEdit->text(), QStringLiteral("2007"));
            QCOMPARE(window.regionEdit->text(), QString());
            QCOMPARE(window.sequenceEdit->text(), QStringLiteral("01"));
            search.type(window.courtEdit, QStringLiteral("3"));
        });
        // The court unit typed during that show reaches the file padded to 003, in edit order
        // between year and sequence, although the run ended through the close box with no Tab.
        QCOMPARE(search.fileBytes(QStringLiteral("Pesquisa.txt")),
                 QByteArray("ANO=2007\r\nVARA=003\r\nSEQ=01\r\n"));
    }

    void theCoverageLabelFollowsTheInssBands() {
        SearchWindow search;
        search.run([&] {
            // With no INSS band rows the label shows a dash in place of the date.
            QCOMPARE(search.window.coverageLabel->text(),
                     QStringLiteral("Tabelas atualizadas até —"));
        });
        // The label follows the latest year and month in the table, so March 2009 wins over
        // December 2008.
        search.program.database().execute(
            QStringLiteral("INSERT INTO FAIXASINSS (Ano, Mes) VALUES (2008, 12), (2009, 3)"));
        search.run([&] {
            QCOMPARE(search.window.coverageLabel->text(),
                     QStringLiteral("Tabelas atualizadas até Março de 2009."));
        });
    }
};

} // namespace quorra::test

// Supplies the main function that creates the QApplication and runs each private slot in order.
QTEST_MAIN(quorra::test::CaseSearchWindowTest)
#include "CaseSearchWindowTest.moc"
