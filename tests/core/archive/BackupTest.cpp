// Backups and restores of case files through real zip archives in temporary folders.
#include "base/Error.h"
#include "core/archive/BackupCommands.h"
#include "core/archive/CaseArchive.h"
#include "support/QtPrinters.h"
#include "support/RecordingPrompts.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace quorra::test {
namespace {

// The archive name keeps only the day and the minute, so the 41 seconds here are dropped:
// 15/03/2005 12:30 gives Bkp150320051230.Zip, which is kArchiveName below.
const QDateTime kWhen(QDate(2005, 3, 15), QTime(12, 30, 41));
const QString kArchiveName = QStringLiteral("Bkp150320051230.Zip");
// A time that a zip entry holds exactly (its seconds are even).
const QDateTime kFileTime(QDate(2024, 5, 10), QTime(8, 0, 14));

// The progress events as lines of text.
class RecordingProgress : public ArchiveProgress {
public:
    // Each callback appends one line, so a test can compare the whole order of events: files,
    // size, then item and bytes for each entry, then end and finished.
    void totalFiles(int count) override { events << QStringLiteral("files %1").arg(count); }
    void totalSize(qint64 bytes) override { events << QStringLiteral("size %1").arg(bytes); }
    void newItem(const QString& name, qint64 size) override {
        events << QStringLiteral("item %1 %2").arg(name).arg(size);
    }
    void bytesProcessed(qint64 bytes) override { events << QStringLiteral("bytes %1").arg(bytes); }
    void endOfItems() override { events << QStringLiteral("end"); }
    void finished() override { events << QStringLiteral("finished"); }
    QStringList events;
};

void WriteFile(const QString& path, const QByteArray& content) {
    // Parent folders are made first so paths in sub folders such as antigos/ work; an ASSERT
    // failure returns only from this helper, not from the calling test.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write(content);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    // An absent file reads as the marker <missing>, so a test can tell a missing file from an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// An archive with the entries given as they are, whatever their names.
void WriteRawArchive(const QString& path, const QList<std::pair<QString, QByteArray>>& entries) {
    // Names go into the archive unchecked, which lets a test put in entries that the restore must
    // refuse.
    QuaZip zip(path);
    ASSERT_TRUE(zip.open(QuaZip::mdCreate));
    for (const auto& [name, content] : entries) {
        QuaZipFile file(&zip);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly, QuaZipNewInfo(name)));
        file.write(content);
        file.close();
    }
    zip.close();
}

class BackupTest : public ::testing::Test {
protected:
    // Every folder path ends with a slash so that file names can be appended directly; the backup
    // folder sits inside the origin folder, and all of it lies under root, which QTemporaryDir
    // removes when the fixture ends.
    QString origin() const { return root.filePath(QStringLiteral("Calculos")) + u'/'; }
    QString backups() const { return origin() + QStringLiteral("Backup/"); }
    QString restored() const { return root.filePath(QStringLiteral("Restaurados")) + u'/'; }
    QString archive() const { return backups() + kArchiveName; }

    // Two case files, a file of another kind and a case file in a sub folder.
    void SetUp() override {
        // The two case names end in QRA.XML in different letter case, and both are expected in the
        // archive, while notas.txt and the file under antigos stay out.
        WriteFile(origin() + QStringLiteral("00321.2024.005.02.00.QRA.XML"), "<PROCESSO>1");
        WriteFile(origin() + QStringLiteral("outro.qra.xml"), "<PROCESSO>2");
        WriteFile(origin() + QStringLiteral("notas.txt"), "not a case");
        WriteFile(origin() + QStringLiteral("antigos/00001.2001.001.01.00.QRA.XML"), "old");
        // The restore folder starts out existing and empty, so restoredFiles begins as an empty
        // list.
        QDir().mkpath(restored());
    }

    bool backUp(const QDateTime& when = kWhen) {
        // Both wrappers share the fixture's prompts and progress, so the messages and events of
        // successive calls pile up until a test clears them.
        return Backup(origin(), backups(), when, prompts, progress);
    }
    bool restore(const QString& path) { return Restaurar(path, restored(), prompts, progress); }
    QStringList entryNames(const QString& path) {
        // The names come back in the order ReadArchiveEntries gives them, and the tests compare
        // them as ordered lists.
        QStringList names;
        for (const ArchiveEntry& entry : ReadArchiveEntries(path))
            names << entry.name;
        return names;
    }
    QStringList restoredFiles() const {
        // Sub folders are listed too, so a restore that created a folder would show up here.
        return QDir(restored()).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
    }

    QTemporaryDir root;
    RecordingPrompts prompts;
    RecordingProgress progress;
};

TEST_F(BackupTest, TheArchiveNameCarriesDayAndMinute) {
    // Bkp, then the day, month and year, then the hours and minutes: 01/12/2024 09:05 gives
    // 01122024 and 0905.
    EXPECT_EQ(BackupArchiveName(kWhen), kArchiveName);
    EXPECT_EQ(BackupArchiveName(QDateTime(QDate(2024, 12, 1), QTime(9, 5))),
              QStringLiteral("Bkp011220240905.Zip"));
}

TEST_F(BackupTest, ABackupHoldsTheCaseFilesOfTheFolderByNameAlone) {
    ASSERT_TRUE(backUp());
    EXPECT_EQ(prompts.infos,
              QStringList{QStringLiteral("Backup para Bkp150320051230.Zip concluído!")});
    const QStringList expected{QStringLiteral("00321.2024.005.02.00.QRA.XML"),
                               QStringLiteral("outro.qra.xml")};
    EXPECT_EQ(entryNames(archive()), expected);
    // Each case file holds 11 bytes (<PROCESSO> plus one digit), so the size is 2 × 11 = 22 and
    // each item reports 11 bytes processed.
    EXPECT_EQ(progress.events,
              (QStringList{QStringLiteral("files 2"), QStringLiteral("size 22"),
                           QStringLiteral("item 00321.2024.005.02.00.QRA.XML 11"),
                           QStringLiteral("bytes 11"), QStringLiteral("item outro.qra.xml 11"),
                           QStringLiteral("bytes 11"), QStringLiteral("end"),
                           QStringLiteral("finished")}));

    // Any unzip tool reads it.
    const QString unzip = QStandardPaths::findExecutable(QStringLiteral("unzip"));
    // Where no unzip is installed this check is skipped and the test still passes.
    if (!unzip.isEmpty()) {
        QProcess list;
        list.start(unzip, {QStringLiteral("-l"), archive()});
        ASSERT_TRUE(list.waitForFinished());
        const QString listing = QString::fromUtf8(list.readAllStandardOutput());
        EXPECT_EQ(list.exitCode(), 0) << listing.toStdString();
        EXPECT_TRUE(listing.contains(QStringLiteral("  00321.2024.005.02.00.QRA.XML\n")));
        EXPECT_TRUE(listing.contains(QStringLiteral("  outro.qra.xml\n")));
        // unzip -l ends its listing with a count, so "2 files" confirms that nothing beyond the
        // two case files was stored.
        EXPECT_TRUE(listing.contains(QStringLiteral("2 files")));
        QProcess test;
        // -tq tests the data of every entry quietly; exit code 0 means every entry checked out.
        test.start(unzip, {QStringLiteral("-tq"), archive()});
        ASSERT_TRUE(test.waitForFinished());
        EXPECT_EQ(test.exitCode(), 0);
    }
}

TEST_F(BackupTest, ASecondBackupInTheSameMinuteUpdatesTheSameArchive) {
    ASSERT_TRUE(backUp());
    WriteFile(origin() + QStringLiteral("00321.2024.005.02.00.QRA.XML"), "<PROCESSO>changed");
    QFile::remove(origin() + QStringLiteral("outro.qra.xml"));
    WriteFile(origin() + QStringLiteral("novo.QRA.XML"), "<PROCESSO>3");

    // 15 seconds later is 12:30:56, still the minute 12:30, so the name is the same and the
    // existing archive is updated rather than a second one written.
    ASSERT_TRUE(backUp(kWhen.addSecs(15)));
    EXPECT_EQ(QDir(backups()).entryList(QDir::Files), QStringList{kArchiveName});
    // The file removed meanwhile stays in the archive: a backup never loses a case.
    EXPECT_EQ(entryNames(archive()), (QStringList{QStringLiteral("outro.qra.xml"),
                                                  QStringLiteral("00321.2024.005.02.00.QRA.XML"),
                                                  QStringLiteral("novo.QRA.XML")}));
    // The restore gives the changed content and brings back the file that was removed from the
    // folder.
    ASSERT_TRUE(restore(archive()));
    EXPECT_EQ(ReadFile(restored() + QStringLiteral("00321.2024.005.02.00.QRA.XML")),
              "<PROCESSO>changed");
    EXPECT_EQ(ReadFile(restored() + QStringLiteral("outro.qra.xml")), "<PROCESSO>2");
}

TEST_F(BackupTest, AFailedBackupLeavesTheArchiveThereAsItWas) {
    // An archive of the same name that is no zip archive is not overwritten...
    WriteFile(archive(), "not a zip");
    EXPECT_FALSE(backUp());
    EXPECT_EQ(ReadFile(archive()), "not a zip");
    // ...and a destination that cannot be a folder fails the same way.
    EXPECT_FALSE(
        Backup(origin(), origin() + QStringLiteral("notas.txt/Backup"), kWhen, prompts, progress));
    // One error for each failed call, two in all, and no success message.
    EXPECT_EQ(prompts.errors,
              QStringList(2, QStringLiteral("Erro ao Criar Backup\nProcesso Abortado!")));
    EXPECT_TRUE(prompts.infos.isEmpty());
    // finished is still reported after a failure.
    EXPECT_EQ(progress.events.last(), QStringLiteral("finished"));
}

TEST_F(BackupTest, ARestoreIntoAnEmptyFolderWritesEveryFile) {
    QFile file(origin() + QStringLiteral("outro.qra.xml"));
    // Opening for append changes no byte; it only gives a handle on which the time can be set.
    ASSERT_TRUE(file.open(QIODevice::Append));
    ASSERT_TRUE(file.setFileTime(kFileTime, QFileDevice::FileModificationTime));
    file.close();
    ASSERT_TRUE(backUp());
    // The backup's events are cleared so that the first and last events below belong to the
    // restore.
    progress.events.clear();
    ASSERT_TRUE(restore(archive()));
    EXPECT_EQ(restoredFiles(), (QStringList{QStringLiteral("00321.2024.005.02.00.QRA.XML"),
                                            QStringLiteral("outro.qra.xml")}));
    EXPECT_EQ(ReadFile(restored() + QStringLiteral("outro.qra.xml")), "<PROCESSO>2");
    EXPECT_EQ(QFileInfo(restored() + QStringLiteral("outro.qra.xml")).lastModified(), kFileTime)
        << "the file keeps its time";
    // Nothing existed in the destination, so no replace question is asked.
    EXPECT_TRUE(prompts.questions.isEmpty());
    EXPECT_EQ(prompts.infos.last(), QStringLiteral("Backup restaurado com sucesso!!!"));
    EXPECT_EQ(progress.events.first(), QStringLiteral("files 2"));
    EXPECT_EQ(progress.events.last(), QStringLiteral("finished"));
}

// Files of the archive already in the folder: the question names how many; Yes replaces them,
// No keeps them and restores the others.
TEST_F(BackupTest, ARestoreAsksBeforeReplacingFiles) {
    ASSERT_TRUE(backUp());
    WriteFile(origin() + QStringLiteral("terceiro.QRA.XML"), "<PROCESSO>3");
    // This is the same minute, so the same archive is updated and gains terceiro.QRA.XML as a
    // third entry.
    ASSERT_TRUE(Backup(origin(), backups(), kWhen, prompts, progress));

    for (const bool replace : {true, false}) {
        SCOPED_TRACE(replace ? "Yes" : "No");
        // The folder is emptied each round, and WriteFile recreates it through mkpath.
        QDir(restored()).removeRecursively();
        WriteFile(restored() + QStringLiteral("00321.2024.005.02.00.QRA.XML"), "mine");
        WriteFile(restored() + QStringLiteral("outro.qra.xml"), "mine too");
        prompts.questions.clear();
        // One answer is queued, for the single question expected.
        prompts.answers = {replace};

        ASSERT_TRUE(restore(archive()));
        // Only the two files planted above count as existing, hence the 2 in the question;
        // terceiro is restored either way.
        EXPECT_EQ(prompts.questions,
                  QStringList{QStringLiteral(
                      "2 arquivos do backup já existem na pasta de destino.\nSubstituir os "
                      "arquivos existentes?\n(Não: os arquivos existentes são mantidos e só os "
                      "demais são restaurados.)")});
        EXPECT_EQ(ReadFile(restored() + QStringLiteral("00321.2024.005.02.00.QRA.XML")),
                  replace ? QByteArray("<PROCESSO>1") : QByteArray("mine"));
        EXPECT_EQ(ReadFile(restored() + QStringLiteral("outro.qra.xml")),
                  replace ? QByteArray("<PROCESSO>2") : QByteArray("mine too"));
        EXPECT_EQ(ReadFile(restored() + QStringLiteral("terceiro.QRA.XML")), "<PROCESSO>3");
    }
}

// An entry whose name would place it outside the folder chosen refuses the whole archive.
TEST_F(BackupTest, AnEntryWithAFolderOrAPathRefusesTheArchive) {
    // An absolute path under root: extracting it would put a file outside the restore folder.
    const QString absolute = root.filePath(QStringLiteral("absoluto.QRA.XML"));
    for (const QString& name :
         {QStringLiteral("../x.QRA.XML"), absolute, QStringLiteral("antigos/x.QRA.XML"),
          QStringLiteral("..\\x.QRA.XML"), QStringLiteral("C:x.QRA.XML"), QStringLiteral(".."),
          // Only ".versoes/<case file>/<version>" may hold a folder.
          QStringLiteral(".versoes/x.QRA.XML"), QStringLiteral(".versoes/a/b/x.QRA.XML"),
          QStringLiteral(".versoes/../x.QRA.XML"), QStringLiteral(".versoes/a/.."),
          QStringLiteral("versoes/a/x.QRA.XML"), QStringLiteral("/.versoes/a/x.QRA.XML")}) {
        SCOPED_TRACE(name.toStdString());
        const QString hostile = root.filePath(QStringLiteral("hostil.zip"));
        // The good entry comes first, so nothing may be written until every name has been checked,
        // or bom.QRA.XML would appear in the folder.
        WriteRawArchive(hostile, {{QStringLiteral("bom.QRA.XML"), "fine"}, {name, "evil"}});
        prompts.errors.clear();

        EXPECT_FALSE(restore(hostile));
        EXPECT_EQ(prompts.errors,
                  QStringList{QStringLiteral("O backup contém o arquivo \"%1\", cujo nome inclui "
                                             "uma pasta ou um caminho.\nNenhum arquivo foi "
                                             "restaurado.")
                                  .arg(name)});
        EXPECT_TRUE(restoredFiles().isEmpty());
        // This is where ../x.QRA.XML would land.
        EXPECT_FALSE(QFile::exists(root.filePath(QStringLiteral("x.QRA.XML"))));
        EXPECT_FALSE(QFile::exists(absolute));
        // The extraction refuses it on its own too.
        EXPECT_THROW(ExtractArchive(hostile, restored(), {}, progress), Error);
        EXPECT_TRUE(restoredFiles().isEmpty());
    }
}

TEST_F(BackupTest, ABackupCarriesTheVersionsOnlyWhenAskedAndARestorePutsThemBack) {
    const QString caseName = QStringLiteral("00321.2024.005.02.00.QRA.XML");
    // A version sits under .versoes/<case name>/<stamp>.
    const QString version = QStringLiteral(".versoes/%1/20240510-080014-000.QRA.XML").arg(caseName);
    WriteFile(origin() + version, "<PROCESSO>0");
    // This version belongs to no case file of the folder, so even the backup with versions leaves
    // it out.
    WriteFile(origin() + QStringLiteral(".versoes/sem-caso.QRA.XML/20240510-080014-000.QRA.XML"),
              "of no case of the folder");

    // Without the last argument, the versions are left out.
    ASSERT_TRUE(backUp());
    EXPECT_EQ(entryNames(archive()), (QStringList{caseName, QStringLiteral("outro.qra.xml")}));

    // 60 seconds later is another minute, so a second archive with another name is written.
    const QDateTime later = kWhen.addSecs(60);
    ASSERT_TRUE(Backup(origin(), backups(), later, prompts, progress, true));
    const QString withVersions = backups() + BackupArchiveName(later);
    EXPECT_EQ(entryNames(withVersions),
              (QStringList{caseName, version, QStringLiteral("outro.qra.xml")}));

    ASSERT_TRUE(restore(withVersions));
    EXPECT_EQ(ReadFile(restored() + version), "<PROCESSO>0");
    EXPECT_EQ(ReadFile(restored() + caseName), "<PROCESSO>1");

    // A history folder planted as a link is not written through.
    QDir(restored()).removeRecursively();
    QDir().mkpath(restored());
    const QString outside = root.filePath(QStringLiteral("fora"));
    QDir().mkpath(outside);
    // .versoes in the destination is a symbolic link to a folder outside, which the restore must
    // refuse.
    ASSERT_TRUE(QFile::link(outside, restored() + QStringLiteral(".versoes")));
    prompts.errors.clear();
    EXPECT_FALSE(restore(withVersions));
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors[0].contains(QStringLiteral("é um link para outro lugar")));
    EXPECT_TRUE(QDir(outside).isEmpty());
    // The case file was not written either, so the refusal came before any entry was extracted.
    EXPECT_FALSE(QFile::exists(restored() + caseName));
}

TEST_F(BackupTest, ADamagedArchiveIsReportedAndReplacesNothing) {
    ASSERT_TRUE(backUp());
    const QByteArray whole = ReadFile(archive());
    QByteArray corrupted = whole;
    // The first entry's data, after its 30-byte header and name, changed: its CRC no longer fits.
    corrupted[30 + 28 + 2] = static_cast<char>(corrupted[30 + 28 + 2] ^ 0x55);
    const QString unreadable = QStringLiteral("não é um arquivo zip que possa ser lido.");
    // Each case gives a label for the trace, the bytes written as the archive, and the cause
    // expected after the path in the message.
    const std::vector<std::tuple<const char*, QByteArray, QString>> archives{
        {"truncated", whole.left(whole.size() / 2), unreadable},
        {"not a zip", "PK but nothing else", unreadable},
        {"empty", {}, unreadable},
        {"damaged entry", corrupted,
         QStringLiteral("a entrada 00321.2024.005.02.00.QRA.XML está danificada.")},
    };
    for (const auto& [what, bytes, cause] : archives) {
        SCOPED_TRACE(what);
        const QString path = root.filePath(QStringLiteral("danificado.zip"));
        WriteFile(path, bytes);
        QDir(restored()).removeRecursively();
        WriteFile(restored() + QStringLiteral("00321.2024.005.02.00.QRA.XML"), "mine");
        prompts.errors.clear();
        // Yes is answered in advance, so "mine" survives only because the restore fails before it
        // replaces anything.
        prompts.answers = {true};

        EXPECT_FALSE(restore(path));
        // The cause, not a guess about the disk.
        EXPECT_EQ(prompts.errors,
                  QStringList{QStringLiteral("Problemas ao restaurar backup.\n%1: %2")
                                  .arg(QDir::toNativeSeparators(path), cause)});
        EXPECT_EQ(ReadFile(restored() + QStringLiteral("00321.2024.005.02.00.QRA.XML")), "mine");
        EXPECT_EQ(restoredFiles(), QStringList{QStringLiteral("00321.2024.005.02.00.QRA.XML")});
    }
}

// A file of the destination that is a link is never written through, even when the user
// agrees to replace it: the whole restore is refused before anything is written.
TEST_F(BackupTest, ARestoreNeverWritesThroughALink) {
    ASSERT_TRUE(backUp());
    const QString outside = root.filePath(QStringLiteral("fora.txt"));
    WriteFile(outside, "outside");
    const QString planted = restored() + QStringLiteral("outro.qra.xml");
    // outro.qra.xml in the destination is a link to a file outside the restore folder.
    ASSERT_TRUE(QFile::link(outside, planted));
    prompts.answers = {true};

    EXPECT_FALSE(restore(archive()));
    EXPECT_EQ(prompts.errors, QStringList{QStringLiteral("Problemas ao restaurar backup.\n%1: é "
                                                         "um link para outro lugar; o backup não "
                                                         "é restaurado através dele e nada foi "
                                                         "restaurado.")
                                              .arg(QDir::toNativeSeparators(planted))});
    EXPECT_EQ(ReadFile(outside), "outside");
    EXPECT_TRUE(QFileInfo(planted).isSymLink());
    // Only the planted link remains, so 00321.2024.005.02.00.QRA.XML was not restored either.
    EXPECT_EQ(restoredFiles(), QStringList{QStringLiteral("outro.qra.xml")});
}

// An entry that says it is larger than any case file is refused before anything is written: a
// small archive cannot fill the disk.
TEST_F(BackupTest, AnEntryLargerThanACaseFileIsRefused) {
    ASSERT_TRUE(backUp());
    QByteArray bytes = ReadFile(archive());
    // The uncompressed size of the first entry in the central directory, 24 bytes into its
    // record, made 4 GB.
    const qsizetype record = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    ASSERT_GE(record, 0);
    // Four 0xFF bytes set the 32-bit size field to its largest value.
    for (int i = 0; i < 4; ++i)
        bytes[record + 24 + i] = static_cast<char>(0xFF);
    const QString path = root.filePath(QStringLiteral("grande.zip"));
    WriteFile(path, bytes);

    EXPECT_FALSE(restore(path));
    ASSERT_EQ(prompts.errors.size(), 1);
    EXPECT_TRUE(prompts.errors.front().contains(
        QStringLiteral("mais do que um arquivo de processo pode ter (64,0 MB)")))
        << prompts.errors.front().toStdString();
    // The refusal comes before extraction, so the folder stays empty.
    EXPECT_TRUE(restoredFiles().isEmpty());
}

// The checks before the extraction, in their order.
TEST_F(BackupTest, ARestoreChecksTheArchiveAndTheFolderFirst) {
    ASSERT_TRUE(backUp());
    const QString sevenZip = root.filePath(QStringLiteral("copia.7z"));
    // A valid zip copied under another extension, so that only its name can make it fail.
    QFile::copy(archive(), sevenZip);
    const QString anyCase = root.filePath(QStringLiteral("copia.zIp"));
    QFile::copy(archive(), anyCase);
    struct Case {
        const char* what;
        QString archive;
        QString folder;
        QString message;
    };
    const QString notReady = QStringLiteral("Unidade de disco não está pronta.");
    for (const Case& c : {
             Case{"missing archive", root.filePath(QStringLiteral("nenhum.zip")), restored(),
                  QStringLiteral("O arquivo a ser descompactado não existe.")},
             Case{"a folder as archive", backups(), restored(),
                  QStringLiteral("O arquivo a ser descompactado não existe.")},
             Case{"missing folder", archive(), root.filePath(QStringLiteral("nenhuma")), notReady},
             Case{"a file as folder", archive(), origin() + QStringLiteral("notas.txt"), notReady},
             Case{"empty folder name", archive(), QString(), notReady},
             Case{"not a zip name", sevenZip, restored(),
                  QDir::toNativeSeparators(sevenZip) +
                      QStringLiteral("\nNão é um arquivo .zip valido.")},
         }) {
        SCOPED_TRACE(c.what);
        // These checks report through prompts.messages, not prompts.errors.
        prompts.messages.clear();
        EXPECT_FALSE(Restaurar(c.archive, c.folder, prompts, progress));
        EXPECT_EQ(prompts.messages, QStringList{c.message});
        EXPECT_TRUE(restoredFiles().isEmpty());
    }
    prompts.messages.clear();
    // The extension check ignores letter case, so .zIp is accepted.
    EXPECT_TRUE(restore(anyCase)) << "zip in any letter case";
    EXPECT_TRUE(prompts.messages.isEmpty());
}

} // namespace
} // namespace quorra::test
