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

void PutInt(QByteArray& record, int offset, qint32 value) {
    qToLittleEndian(value, record.data() + offset);
}

void PutReal(QByteArray& record, int offset, double value) {
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, record.data() + offset);
}

QByteArray DiarioRecord(int code, const QDate& date, double index) {
    QByteArray record(24, '\0');
    PutInt(record, 0, code);
    PutReal(record, 8, static_cast<double>(QDate(1899, 12, 30).daysTo(date)));
    PutReal(record, 16, index);
    return record;
}

QByteArray ValoresRecord(int year, int month, double wage) {
    QByteArray record(56, '\0');
    PutInt(record, 0, year);
    PutInt(record, 4, month);
    PutReal(record, 8, wage);
    return record;
}

class TableFiles : public testing::Test {
protected:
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
    for (const char* sample : {"s2", "s17", "e5"}) {
        test::TestProgram target;
        const QString tables =
            kSamples + QLatin1Char('/') + QLatin1String(sample) + QStringLiteral("/tables/");
        for (const TableFileFormat& format : TableFileFormats()) {
            ImportTableFile(target.database(), format, tables + format.fileName,
                            ImportMode::Replace, silent);
        }
        for (const TableFileFormat& format : TableFileFormats()) {
            const QString out = target.folder() + format.fileName;
            ExportTableFile(target.database(), format, out);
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
    EXPECT_EQ(count("DIARIO"), 3);
}

TEST_F(TableFiles, ReplaceEmptiesTheTableFirst) {
    program.insertMinimumWage(1999, 1, 130);
    import(TableFileKind::Valores, ValoresRecord(2005, 3, 300), ImportMode::Replace);
    EXPECT_EQ(count("VALORES"), 1);
    EXPECT_EQ(ReferenceLookup(program.database()).minimumWage(2005, 3), 300.0);
}

TEST_F(TableFiles, AShortTailIsIgnored) {
    import(TableFileKind::Valores, ValoresRecord(2005, 3, 300) + QByteArray(55, '\x7f'));
    EXPECT_EQ(count("VALORES"), 1);
}

TEST_F(TableFiles, AnImpossibleRecordLeavesTheTableAsItWas) {
    program.insertMinimumWage(2005, 3, 300);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    const QByteArray bad[] = {ValoresRecord(2005, 3, 350) + ValoresRecord(2005, 4, nan),
                              ValoresRecord(2005, 3, 350) + ValoresRecord(2005, 4, infinity),
                              ValoresRecord(2005, 3, 350) + ValoresRecord(2005, 13, 1),
                              ValoresRecord(2005, 3, 350) + ValoresRecord(0, 4, 1)};
    for (const QByteArray& bytes : bad) {
        try {
            import(TableFileKind::Valores, bytes, ImportMode::Replace);
            ADD_FAILURE() << "accepted an impossible record";
        } catch (const Error& error) {
            EXPECT_TRUE(error.message().contains(QStringLiteral("Valores.dat")));
            EXPECT_TRUE(error.message().contains(QStringLiteral("registro 2")));
        }
        EXPECT_EQ(count("VALORES"), 1);
        EXPECT_EQ(ReferenceLookup(program.database()).minimumWage(2005, 3), 300.0);
    }
    EXPECT_THROW(import(TableFileKind::Diario, DiarioRecord(1, QDate(2005, 3, 1), nan)), Error);
    EXPECT_EQ(count("DIARIO"), 0);
}

TEST_F(TableFiles, AMissingFileIsReportedByName) {
    const QString path = program.folder() + QStringLiteral("Valores.dat");
    try {
        ImportTableFile(program.database(), TableFileFormatOf(TableFileKind::Valores), path,
                        ImportMode::Merge, silent);
        FAIL();
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().startsWith(QStringLiteral("Não foi possível ler o arquivo")));
        EXPECT_TRUE(error.message().contains(path));
    }
}

TEST_F(TableFiles, FilesAreRecognisedByNameWithoutRegardToCase) {
    EXPECT_EQ(TableFileFormatForPath(QStringLiteral("/x/DIARIO.DAT"))->tableName,
              QStringLiteral("DIARIO"));
    EXPECT_EQ(TableFileFormatForPath(QStringLiteral("faixasir2.dat"))->tableName,
              QStringLiteral("FAIXASIR"));
    EXPECT_EQ(TableFileFormatForPath(QStringLiteral("FaixasIR.dat")), nullptr);
}

} // namespace
} // namespace quorra
