// The backup window offscreen: its defaults, its checks and messages, and the progress panel.
#include "ui/archive/BackupRestoreWindow.h"

#include "core/archive/CaseArchive.h"
#include "support/RecordingPrompts.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTreeView>
#include <QtTest>
#include <memory>

using namespace quorra;

namespace {

// Fixed clock handed to the window, so every backup gets a known name: 15/03/2005 12:30 becomes
// "Bkp150320051230.Zip", the name the tests below look for.
const QDateTime kWhen(QDate(2005, 3, 15), QTime(12, 30));

// QVERIFY in a void helper returns only from the helper; the failure is still recorded and the
// calling test goes on.
void WriteFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(content);
}

} // namespace

class BackupRestoreWindowTest : public QObject {
    Q_OBJECT

private:
    // Looks a child up by its objectName. qFatal instead of QVERIFY because QVERIFY's bare return
    // cannot compile in a function that returns a pointer, and a null control would crash the next
    // line anyway.
    template <typename Control> Control* find(const char* name) {
        auto* control = window->findChild<Control*>(QLatin1String(name));
        if (!control)
            qFatal("control %s not found", name);
        return control;
    }
    // Ends with a slash, so file names and "Backup/" are appended directly.
    QString caseFolder() const { return root->path() + QStringLiteral("/Calculos/"); }
    QString text(const char* edit) { return find<QLineEdit>(edit)->text(); }
    // The names in the "arquivos" list in row order, as the window shows them.
    QStringList listed() {
        QStringList names;
        auto* list = find<QListWidget>("arquivos");
        for (int row = 0; row < list->count(); ++row)
            names << list->item(row)->text();
        return names;
    }
    void click(const char* button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    // Waiting for activation matters to the tests that compare QApplication::focusWidget() or the
    // window height, which need a real shown window.
    void showWindow() {
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
    }

    // Rebuilt in init for each test; the window holds a reference to *prompts and works over the
    // temporary folder.
    std::unique_ptr<QTemporaryDir> root;
    std::unique_ptr<test::RecordingPrompts> prompts;
    std::unique_ptr<BackupRestoreWindow> window;

private slots:
    // Each test gets a fresh temporary case folder holding one file named like a case and one text
    // file, so the list must show only the case file. The window is built over that folder, the
    // recording prompts, no parent, and the fixed clock.
    void init() {
        root = std::make_unique<QTemporaryDir>();
        QDir().mkpath(caseFolder());
        WriteFile(caseFolder() + QStringLiteral("00321.2024.005.02.00.QRA.XML"), "<PROCESSO>1");
        WriteFile(caseFolder() + QStringLiteral("notas.txt"), "not a case");
        prompts = std::make_unique<test::RecordingPrompts>();
        window = std::make_unique<BackupRestoreWindow>(caseFolder(), *prompts, nullptr,
                                                       [] { return kWhen; });
    }
    // The window goes before the folder it works over; prompts is only replaced by the next init,
    // after the window that referred to it is gone.
    void cleanup() {
        window.reset();
        root.reset();
    }

    // Destination defaults to the case folder plus "Backup/", restore target to the case folder
    // itself, both in native separators, while originFolder() keeps the form given to the
    // constructor.
    void defaultsComeFromTheCaseFileFolder() {
        QCOMPARE(window->windowTitle(), QStringLiteral("Backup/Restauração"));
        QCOMPARE(text("dirDestino"),
                 QDir::toNativeSeparators(caseFolder() + QStringLiteral("Backup/")));
        QCOMPARE(text("dirRestDestino"), QDir::toNativeSeparators(caseFolder()));
        QCOMPARE(text("fileRestOrigem"), QString());
        QCOMPARE(window->originFolder(), caseFolder());
        QCOMPARE(find<QLabel>("lblOrigem")->text(), QDir::toNativeSeparators(caseFolder()));
        QCOMPARE(listed(), QStringList{QStringLiteral("00321.2024.005.02.00.QRA.XML")});
        QVERIFY(find<QFrame>("pnlStatus")->isHidden());
        QVERIFY(!find<QPushButton>("btnRestau")->isEnabled());
        QCOMPARE(find<QPushButton>("btnBackup")->text(),
                 QStringLiteral("Gerar Cópia de Segurança"));

        // "Restaurar" waits for both restore fields.
        find<QLineEdit>("fileRestOrigem")->setText(QStringLiteral("/tmp/Bkp.zip"));
        // The restore button needs both restore fields filled: a source alone enables it, clearing
        // the target disables it again.
        QVERIFY(find<QPushButton>("btnRestau")->isEnabled());
        find<QLineEdit>("dirRestDestino")->clear();
        QVERIFY(!find<QPushButton>("btnRestau")->isEnabled());
    }

    // The history of the cases goes into the backup only when the box is ticked.
    void theVersionsGoIntoTheBackupOnlyWhenAsked() {
        // A kept version lives under ".versoes/<case file name>/" inside the case folder, so the
        // backup must skip it unless asked.
        const QString version =
            QStringLiteral(".versoes/00321.2024.005.02.00.QRA.XML/20240510-080014-000.QRA.XML");
        QDir().mkpath(QFileInfo(caseFolder() + version).path());
        WriteFile(caseFolder() + version, "<PROCESSO>0");
        showWindow();
        auto* box = find<QCheckBox>("chkVersoes");
        QVERIFY(!box->isChecked());
        QCOMPARE(box->text(), QStringLiteral("Incluir as &versões anteriores dos cálculos"));
        const QString archive = caseFolder() + QStringLiteral("Backup/Bkp150320051230.Zip");
        click("btnBackup");
        // One entry: only the case file; the version and the text file are left out.
        QCOMPARE(ReadArchiveEntries(archive).size(), 1);

        // Clicked near the left edge so the press lands on the indicator; the default centre point
        // of a stretched check box can fall past its label.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
        QVERIFY(box->isChecked());
        // The fixed clock gives the same archive name, so this backup replaces the first one at
        // that path.
        click("btnBackup");
        QStringList names;
        for (const ArchiveEntry& entry : ReadArchiveEntries(archive))
            names << entry.name;
        // The case file comes first, then the version with its path relative to the case folder.
        QCOMPARE(names, (QStringList{QStringLiteral("00321.2024.005.02.00.QRA.XML"), version}));
    }

    void aBackupNeedsCaseFilesAndADestination() {
        showWindow();
        const QString empty = root->path() + QStringLiteral("/vazia");
        QDir().mkpath(empty);
        // An empty origin folder leaves nothing listed; the backup is refused with a message and
        // focus goes to the folder tree.
        window->setOriginFolder(empty);
        QVERIFY(listed().isEmpty());
        click("btnBackup");
        QCOMPARE(prompts->messages, QStringList{QStringLiteral("Pasta de Origem vazia!")});
        QCOMPARE(QApplication::focusWidget(), find<QTreeView>("Diretorio"));

        window->setOriginFolder(caseFolder());
        find<QLineEdit>("dirDestino")->clear();
        click("btnBackup");
        QCOMPARE(prompts->messages.last(), QStringLiteral("Pasta de Destino vazia!"));
        QCOMPARE(QApplication::focusWidget(), find<QLineEdit>("dirDestino"));
        // Neither refusal creates the "Backup" folder.
        QVERIFY(!QDir(caseFolder() + QStringLiteral("Backup")).exists());
    }

    void aBackupAndItsRestoreRunFromTheButtons() {
        showWindow();
        // Height with the status panel hidden; showing the panel grows the window and hiding it
        // must give this height back.
        const int idleHeight = window->height();
        click("btnBackup");
        const QString archive = caseFolder() + QStringLiteral("Backup/Bkp150320051230.Zip");
        QVERIFY(QFile::exists(archive));
        QCOMPARE(prompts->infos,
                 QStringList{QStringLiteral("Backup para Bkp150320051230.Zip concluído!")});
        QVERIFY(find<QFrame>("pnlStatus")->isHidden());
        QVERIFY(find<QPushButton>("btnBackup")->isEnabled());
        // Lets pending layout events resize the window before the height is compared.
        QApplication::processEvents();
        QCOMPARE(window->height(), idleHeight);

        const QString target = root->path() + QStringLiteral("/Restaurados");
        QDir().mkpath(target);
        find<QLineEdit>("fileRestOrigem")->setText(QDir::toNativeSeparators(archive));
        find<QLineEdit>("dirRestDestino")->setText(QDir::toNativeSeparators(target));
        click("btnRestau");
        QCOMPARE(prompts->infos.last(), QStringLiteral("Backup restaurado com sucesso!!!"));
        QVERIFY(QFile::exists(target + QStringLiteral("/00321.2024.005.02.00.QRA.XML")));
        // After a successful restore the button stays off until one of the restore fields changes,
        // as the next two lines show.
        QVERIFY2(!find<QPushButton>("btnRestau")->isEnabled(), "stays off until a field changes");
        find<QLineEdit>("dirRestDestino")->setText(QDir::toNativeSeparators(caseFolder()));
        QVERIFY(find<QPushButton>("btnRestau")->isEnabled());

        // Restoring over the case files asks first; No keeps them.
        WriteFile(caseFolder() + QStringLiteral("00321.2024.005.02.00.QRA.XML"), "edited");
        // The answer queue for the next question: false stands for No.
        prompts->answers = {false};
        click("btnRestau");
        QCOMPARE(prompts->questions.size(), 1);
        // The question starts with the count of backup files already present in the target, here
        // one.
        QVERIFY(
            prompts->questions.first().startsWith(QStringLiteral("1 arquivo do backup já existe")));
        QFile kept(caseFolder() + QStringLiteral("00321.2024.005.02.00.QRA.XML"));
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("edited"));
    }

    // No showWindow: a source that is not a zip is refused before any progress is shown, and the
    // button stays on for another try.
    void aRefusedRestoreLeavesTheButtonOn() {
        const QString sevenZip = root->path() + QStringLiteral("/copia.7z");
        WriteFile(sevenZip, "7z");
        find<QLineEdit>("fileRestOrigem")->setText(QDir::toNativeSeparators(sevenZip));
        click("btnRestau");
        QCOMPARE(prompts->messages, QStringList{QDir::toNativeSeparators(sevenZip) +
                                                QStringLiteral("\nNão é um arquivo .zip valido.")});
        QVERIFY(find<QPushButton>("btnRestau")->isEnabled());
        QVERIFY(find<QFrame>("pnlStatus")->isHidden());
    }

    // Drives the progress calls by hand. 5000 bytes show as "4 Kb" (5000 / 1024, truncated). After
    // 100 of a 200-byte item the file bar is at 50 and the total bar at 2 (100 of 5000). A
    // zero-byte item starts at 0 and jumps to 100 on bytesProcessed(0) instead of dividing by
    // zero. endOfItems empties the labels and bars; finished hides the panel, restores the idle
    // height and removes the override cursor.
    void theStatusPanelFollowsTheProgress() {
        showWindow();
        const int idleHeight = window->height();
        auto* file = find<QLabel>("lblArquivo");
        auto* total = find<QLabel>("lblTotal");
        auto* fileBar = find<QProgressBar>("pbArquivo");
        auto* totalBar = find<QProgressBar>("pbTotal");

        window->totalFiles(3);
        QVERIFY(find<QFrame>("pnlStatus")->isVisible());
        QVERIFY(window->height() > idleHeight);
        QCOMPARE(total->text(), QStringLiteral("3 arquivos"));
        window->totalSize(5000);
        QCOMPARE(total->text(), QStringLiteral("Total: 4 Kb"));
        window->newItem(QStringLiteral("a.QRA.XML"), 200);
        QCOMPARE(file->text(), QStringLiteral("a.QRA.XML"));
        window->bytesProcessed(100);
        QCOMPARE(fileBar->value(), 50);
        QCOMPARE(totalBar->value(), 2);
        window->bytesProcessed(100);
        QCOMPARE(fileBar->value(), 100);
        window->newItem(QStringLiteral("vazio.QRA.XML"), 0);
        QCOMPARE(fileBar->value(), 0);
        window->bytesProcessed(0);
        QCOMPARE(fileBar->value(), 100);
        window->endOfItems();
        QCOMPARE(file->text(), QString());
        QCOMPARE(total->text(), QString());
        QCOMPARE(fileBar->value(), 0);
        QCOMPARE(totalBar->value(), 0);
        window->finished();
        QApplication::processEvents();
        QVERIFY(find<QFrame>("pnlStatus")->isHidden());
        QCOMPARE(window->height(), idleHeight);
        QVERIFY(!QApplication::overrideCursor());
    }
};

// QTEST_MAIN builds the QApplication the widgets need and runs each private slot between init and
// cleanup.
QTEST_MAIN(BackupRestoreWindowTest)
#include "BackupRestoreWindowTest.moc"
