/*
 * Tests the reading, checking and writing of the binary table files that fill the reference
 * tables. Each file is a run of fixed-size little-endian records; the helpers below build Diario
 * and Valores records byte by byte so that single fields can be made wrong. ImportTableFile and
 * ImportTableFiles check every record before writing. In Merge mode rows with an existing key are
 * edited and new ones appended; in Replace mode the table is emptied first. ExportTableFile must
 * write back the exact bytes of the sample files.
 */
#include "core/reference/TableFiles.h"

#include "base/Error.h"
#include "base/Feedback.h"
#include "core/reference/ReferenceLookup.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QtEndian>
#include <cstring>
#include <gtest/gtest.h>
#include <limits>

namespace quorra {
namespace {

const QString kSamples = QStringLiteral(QUORRA_GOLDEN_DIR);

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// Writes a 32-bit integer in little-endian order at the given byte offset; the record must already
// be long enough.
void PutInt(QByteArray& record, int offset, qint32 value) {
    qToLittleEndian(value, record.data() + offset);
}

void PutReal(QByteArray& record, int offset, double value) {
    // memcpy moves the double's bit pattern into an integer, so the byte swap acts on the raw IEEE
    // bits and NaN or infinity survive unchanged.
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, record.data() + offset);
}

// A 24-byte record: the code at offset 0, bytes 4 to 7 left zero, the date as a whole number of
// days from the QDate above, stored as a double at 8, and the index at 16.
QByteArray DiarioRecord(int code, const QDate& date, double index) {
    QByteArray record(24, '\0');
    PutInt(record, 0, code);
    PutReal(record, 8, static_cast<double>(QDate(1899, 12, 30).daysTo(date)));
    PutReal(record, 16, index);
    return record;
}

QByteArray ValoresRecord(int year, int month, double wage) {
    // A 56-byte record: year at 0, month at 4, wage as a double at 8, and the rest zero.
    QByteArray record(56, '\0');
    PutInt(record, 0, year);
    PutInt(record, 4, month);
    PutReal(record, 8, wage);
    return record;
}

class TableFiles : public testing::Test {
protected:
    // Writes the bytes under the format's own file name in the program folder, then imports that
    // path, so error messages name this path.
    void import(TableFileKind kind, const QByteArray& bytes, ImportMode mode = ImportMode::Merge) {
        const TableFileFormat& format = TableFileFormatOf(kind);
        const QString path = program.folder() + format.fileName;
        Write(path, bytes);
        ImportTableFile(program.database(), format, path, mode, silent);
    }
    int count(const char* table) {
        return program.database()
            .scalar(QStringLiteral("SELECT count(*) FROM ") + QString::fromLatin1(table))
            .toInt();
    }

    test::TestProgram program;
    Feedback silent;
};

TEST_F(TableFiles, SampleFilesSurviveAReplaceAndAnExportByteForByte) {
    // Each sample gets a fresh program, so one sample's rows cannot reach another's export.
    for (const char* sample : {"s2", "s17", "e5"}) {
        test::TestProgram target;
        const QString tables =
            kSamples + QLatin1Char('/') + QLatin1String(sample) + QStringLiteral("/tables/");
        for (const TableFileFormat& format : TableFileFormats()) {
            // Replace mode loads each file into empty tables, so the export holds only the
            // sample's rows.
            ImportTableFile(target.database(), format, tables + format.fileName,
                            ImportMode::Replace, silent);
        }
        for (const TableFileFormat& format : TableFileFormats()) {
            const QString out = target.folder() + format.fileName;
            ExportTableFile(target.database(), format, out);
            // Equal bytes need the export to keep the record order, the padding and the exact bits
            // of every real.
            EXPECT_EQ(ReadAll(out), ReadAll(tables + format.fileName))
                << sample << " " << format.fileName.toStdString();
        }
    }
}

TEST_F(TableFiles, MergeEditsExistingKeysAndAppendsTheRest) {
    program.insertIndex(QDate(2005, 3, 1), 1.0);
    program.insertIndex(QDate(2005, 3, 1), 7.0, 2);
    import(TableFileKind::Diario,
           DiarioRecord(1, QDate(2005, 3, 1), 1.5) + DiarioRecord(1, QDate(2005, 3, 2), 1.6));
    const ReferenceLookup lookup(program.database());
    EXPECT_EQ(lookup.dailyIndex(QDate(2005, 3, 1)), 1.5);
    EXPECT_EQ(lookup.dailyIndex(QDate(2005, 3, 2)), 1.6);
    EXPECT_EQ(lookup.dailyIndex(QDate(2005, 3, 1), 2), 7.0); // another series stays
    // 1 edited row, 1 new row and the untouched series 2 row make 3.
    EXPECT_EQ(count("DIARIO"), 3);
}

TEST_F(TableFiles, ReplaceEmptiesTheTableFirst) {
    program.insertMinimumWage(1999, 1, 130);
    import(TableFileKind::Valores, ValoresRecord(2005, 3, 300), ImportMode::Replace);
    EXPECT_EQ(count("VALORES"), 1);
    EXPECT_EQ(ReferenceLookup(program.database()).minimumWage(2005, 3), 300.0);
}

TEST_F(TableFiles, AnImpossibleRecordLeavesTheTableAsItWas) {
    program.insertMinimumWage(2005, 3, 300);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    // Each file's first record is valid and its second is not, so a partial write would show as a
    // changed 2005-3 wage even in Replace mode.
    const QByteArray bad[] = {ValoresRecord(2005, 3, 350) + ValoresRecord(2005, 4, nan),
                              ValoresRecord(2005, 3, 350) + ValoresRecord(2005, 4, infinity),
                              ValoresRecord(2005, 3, 350) + ValoresRecord(2005, 13, 1),
                              ValoresRecord(2005, 3, 350) + ValoresRecord(0, 4, 1)};
    for (const QByteArray& bytes : bad) {
        try {
            import(TableFileKind::Valores, bytes, ImportMode::Replace);
            // Reached only if no Error was thrown for the bad file.
            ADD_FAILURE() << "accepted an impossible record";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("Valores.dat")));
            EXPECT_TRUE(error.message().contains(QStringLiteral("registro 2")));
        }
        EXPECT_EQ(count("VALORES"), 1);
        // Replace mode would have emptied the table, so the old 300 shows the check ran before
        // anything was removed.
        EXPECT_EQ(ReferenceLookup(program.database()).minimumWage(2005, 3), 300.0);
    }
    // Merge mode into an empty DIARIO: the NaN index keeps even the table's first row from being
    // stored.
    EXPECT_THROW(import(TableFileKind::Diario, DiarioRecord(1, QDate(2005, 3, 1), nan)), Error);
    EXPECT_EQ(count("DIARIO"), 0);
}

QByteArray BandsRecord(int size, int year, int month, std::initializer_list<double> reals) {
    // Year at 0, month at 4, then each real in turn every 8 bytes from offset 8; the size must
    // leave room for all of them.
    QByteArray record(size, '\0');
    PutInt(record, 0, year);
    PutInt(record, 4, month);
    int offset = 8;
    for (const double value : reals) {
        PutReal(record, offset, value);
        offset += 8;
    }
    return record;
}

// A table file is checked whole before anything is replaced: an empty, short, shifted or
// implausible file leaves the table as it was and names the file and the record.
TEST_F(TableFiles, ShortShiftedOrImplausibleFilesChangeNothingAndSayWhy) {
    program.insertMinimumWage(2005, 3, 300);
    program.insertIndex(QDate(2005, 3, 1), 1.25);
    const QByteArray wages = ValoresRecord(2005, 4, 350) + ValoresRecord(2005, 5, 350);
    const QByteArray index = DiarioRecord(1, QDate(2005, 3, 2), 1.5);
    struct Case {
        TableFileKind kind;
        QByteArray bytes;
        const char* message; // a part of the message
    };
    // Worked cases: removing one byte leaves 111 bytes, not a multiple of 56. Shifting by 3 bytes
    // keeps the length but misreads record 1. A third record repeating month 4 is out of order.
    // For series 2, a record on a day other than the first makes the whole series daily, so the
    // -0.5 in record 1 is rejected against the daily range, though it comes before the record that
    // decides it.
    const Case cases[] = {
        {TableFileKind::Valores, QByteArray(), "está vazio"},
        {TableFileKind::Valores, wages.left(wages.size() - 1), "não formam registros inteiros"},
        {TableFileKind::Valores, wages.mid(3) + QByteArray(3, '\0'), "registro 1"},
        {TableFileKind::Valores, wages + ValoresRecord(2005, 4, 360),
         "registro 3 (mês 4/2005 fora"},
        {TableFileKind::Valores, ValoresRecord(2005, 4, 0), "registro 1 (SalMin = 0)"},
        {TableFileKind::Valores, ValoresRecord(2005, 4, -1), "SalMin = -1 fora do intervalo"},
        {TableFileKind::Valores, ValoresRecord(2005, 4, 1e300), "SalMin = 1e+300 fora"},
        {TableFileKind::Valores, ValoresRecord(1899, 12, 1), "Ano = 1899"},
        {TableFileKind::Diario, index + DiarioRecord(1, QDate(2005, 3, 3), 0),
         "registro 2 (Indice = 0 fora"},
        {TableFileKind::Diario, DiarioRecord(1, QDate(2005, 3, 3), 1e300), "Indice = 1e+300"},
        {TableFileKind::Diario, DiarioRecord(0, QDate(2005, 3, 3), 1), "CodIndice = 0"},
        {TableFileKind::Diario, index + index, "registro 2 (Data 02/03/2005 da série 1 fora"},
        {TableFileKind::Diario, DiarioRecord(1, QDate(2005, 3, 3), 1.5).mid(1) + '\0',
         "registro 1"},
        // Series 7 only on first days: monthly rates, -50 to 100 percent.
        {TableFileKind::Diario,
         DiarioRecord(7, QDate(2005, 3, 1), -0.5) + DiarioRecord(7, QDate(2005, 4, 1), 150),
         "registro 2 (Indice = 150 fora do intervalo de -50 a 100, série 7)"},
        // Series 2 with other days: a daily index, positive.
        {TableFileKind::Diario,
         DiarioRecord(2, QDate(2005, 3, 1), -0.5) + DiarioRecord(2, QDate(2005, 3, 2), 739.5),
         "registro 1 (Indice = -0,5 fora do intervalo de 1e-06 a 1e+09, série 2)"},
        {TableFileKind::FaixasInss,
         BandsRecord(96, 2005, 3, {0, 1000, 8, 900, 9, 0, 0, 0, 0, 0, 0}),
         "Limite2 = 900 não é maior"},
        {TableFileKind::FaixasInss,
         BandsRecord(96, 2005, 3, {0, 1000, 8, 0, 9, 3000, 11, 0, 0, 0, 0}),
         "Limite3 = 3000 não é maior"},
        {TableFileKind::FaixasInss,
         BandsRecord(96, 2005, 3, {0, 1000, 108, 0, 0, 0, 0, 0, 0, 0, 0}),
         "Percentual1 = 108 fora do intervalo de 0 a 100"},
        {TableFileKind::FaixasIr,
         BandsRecord(120, 2005, 3, {900, 1800, 15, 135, 0, 0, 0, 0, 0, 0, 1e308, 315, 90, 0}),
         "PercentualMaximo = 1e+308"},
    };
    for (const Case& c : cases) {
        const TableFileFormat& format = TableFileFormatOf(c.kind);
        // Snapshot of the first real column of every row, used to prove that neither mode changed
        // a value.
        const QString before = program.database()
                                   .scalar(QStringLiteral("SELECT group_concat(%1) FROM %2")
                                               .arg(format.reals.first(), format.tableName))
                                   .toString();
        for (const ImportMode mode : {ImportMode::Merge, ImportMode::Replace}) {
            try {
                import(c.kind, c.bytes, mode);
                ADD_FAILURE() << "accepted: " << c.message;
            } catch (const Error& error) {
                // The message must carry the full path that was read, not only the file name.
                EXPECT_TRUE(error.message().contains(program.folder() + format.fileName))
                    << error.what();
                EXPECT_TRUE(error.message().contains(QString::fromUtf8(c.message)))
                    << error.what() << " / " << c.message;
                // Every rejection ends with the sentence naming the untouched table.
                EXPECT_TRUE(error.message().endsWith(
                    QStringLiteral("a tabela %1 não foi alterada.").arg(format.tableName)));
            }
            EXPECT_EQ(program.database()
                          .scalar(QStringLiteral("SELECT group_concat(%1) FROM %2")
                                      .arg(format.reals.first(), format.tableName))
                          .toString(),
                      before)
                << c.message;
        }
    }
    // Monthly rates may be negative (deflation); a daily series beside them stays an index.
    import(TableFileKind::Diario,
           DiarioRecord(2, QDate(2005, 3, 1), 739.5) + DiarioRecord(7, QDate(2005, 3, 1), -0.25) +
               DiarioRecord(2, QDate(2005, 3, 2), 740.1) + DiarioRecord(7, QDate(2005, 4, 1), 0.5));
    // The row stored before the cases plus the four new records make 5.
    EXPECT_EQ(count("DIARIO"), 5);
    EXPECT_EQ(ReferenceLookup(program.database()).dailyIndex(QDate(2005, 3, 1), 7), -0.25);
}

// Several files are read and checked whole before the first table is touched: a bad last file
// leaves the tables of the good ones as they were too (quorra-cli tables import and the update).
TEST_F(TableFiles, SeveralFilesAreStoredAllTogetherOrNotAtAll) {
    program.insertIndex(QDate(2005, 3, 1), 1.0);
    const QString diario = program.folder() + QStringLiteral("Diario.dat");
    const QString valores = program.folder() + QStringLiteral("Valores.dat");
    Write(diario,
          DiarioRecord(1, QDate(2005, 3, 1), 1.5) + DiarioRecord(1, QDate(2005, 3, 2), 1.6));
    // 50 bytes is shorter than one 56-byte Valores record, so the second file fails after the
    // first has been read.
    Write(valores, ValoresRecord(2005, 3, 300).left(50));
    const std::vector<TableFileImport> both = {
        {&TableFileFormatOf(TableFileKind::Diario), diario},
        {&TableFileFormatOf(TableFileKind::Valores), valores}};
    // Both modes are checked, since Replace mode would empty DIARIO if it were touched before the
    // check.
    for (const ImportMode mode : {ImportMode::Merge, ImportMode::Replace}) {
        EXPECT_THROW(ImportTableFiles(program.database(), both, mode, silent), Error);
        EXPECT_EQ(count("DIARIO"), 1);
        EXPECT_EQ(ReferenceLookup(program.database()).dailyIndex(QDate(2005, 3, 1)), 1.0);
        EXPECT_EQ(count("VALORES"), 0);
    }
    Write(valores, ValoresRecord(2005, 3, 300));
    // With a whole Valores record both files are stored: the DIARIO row for the first day is
    // edited and the second day is added.
    ImportTableFiles(program.database(), both, ImportMode::Merge, silent);
    EXPECT_EQ(count("DIARIO"), 2);
    EXPECT_EQ(count("VALORES"), 1);
}

TEST_F(TableFiles, AMissingFileIsReportedByName) {
    const QString path = program.folder() + QStringLiteral("Valores.dat");
    // The file was never written, so reading it has to fail with a message that names the path.
    try {
        ImportTableFile(program.database(), TableFileFormatOf(TableFileKind::Valores), path,
                        ImportMode::Merge, silent);
        // Reached only if the import did not throw.
        FAIL();
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Não foi possível ler o arquivo")));
        EXPECT_TRUE(error.message().contains(path));
    }
}

TEST_F(TableFiles, FilesAreRecognisedByNameWithoutRegardToCase) {
    // Only the file name is matched, in any letter case; the folder part of the path is ignored.
    EXPECT_EQ(TableFileFormatForPath(QStringLiteral("/x/DIARIO.DAT"))->tableName,
              QStringLiteral("DIARIO"));
    EXPECT_EQ(TableFileFormatForPath(QStringLiteral("faixasir2.dat"))->tableName,
              QStringLiteral("FAIXASIR"));
    // FaixasIR.dat is not a known file name, so no format is returned.
    EXPECT_EQ(TableFileFormatForPath(QStringLiteral("FaixasIR.dat")), nullptr);
}

} // namespace
} // namespace quorra
