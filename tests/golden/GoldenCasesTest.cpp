// The golden cases: every folder of tests/golden is a case that goes through quorra-cli as a
// user's would. The case's own tables (tables/*.dat), when it has them, are imported with
// "tables import --replace" into a fresh program folder, which otherwise keeps the shipped
// tables; case.QRA.XML is calculated with "calc -o"; the calculated file must match
// expected.QRA.XML (CompareCaseFiles) and its reports ("report --text --rtf") expected.txt and
// expected.rtf byte for byte. A case the calculation refuses has expected_error.txt instead,
// the message printed for it. With QUORRA_UPDATE_GOLDEN=1 the expected files that differ are
// written from the results instead (README.md).
#include "CaseFileComparison.h"
#include "e2e/ProgramRun.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cctype>
#include <gtest/gtest.h>
#include <iostream>

namespace quorra::test {
namespace {

using namespace Qt::StringLiterals;

bool Updating() {
    return qEnvironmentVariable("QUORRA_UPDATE_GOLDEN") == "1"_L1;
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

// The reports show the time of the calculation: the calculated file takes that of the expected
// file, so that its reports do not change with the clock.
void TakeCalculationTime(const QString& calculated, const QString& expected) {
    const auto element = [](const QByteArray& bytes) {
        const qsizetype start = bytes.indexOf("<DATA_CALCULO>");
        const QByteArray close = "</DATA_CALCULO>";
        const qsizetype end = start < 0 ? -1 : bytes.indexOf(close, start);
        return end < 0 ? std::pair<qsizetype, qsizetype>(-1, 0)
                       : std::pair<qsizetype, qsizetype>(start, end + close.size() - start);
    };
    QByteArray bytes = ReadAll(calculated);
    const QByteArray reference = ReadAll(expected);
    const auto [start, length] = element(bytes);
    const auto [referenceStart, referenceLength] = element(reference);
    ASSERT_GE(start, 0) << "no DATA_CALCULO in the calculated file";
    ASSERT_GE(referenceStart, 0) << "no DATA_CALCULO in " << expected.toStdString();
    bytes.replace(start, length, reference.mid(referenceStart, referenceLength));
    WriteAll(calculated, bytes);
}

// Empty when the bytes are the same; otherwise the first line that differs.
QString FirstDifference(const QByteArray& actual, const QByteArray& expected) {
    if (actual == expected)
        return {};
    const QList<QByteArray> got = actual.split('\n');
    const QList<QByteArray> wanted = expected.split('\n');
    qsizetype line = 0;
    while (line < got.size() && line < wanted.size() && got[line] == wanted[line])
        ++line;
    return QStringLiteral("line %1: \"%2\", expected \"%3\"")
        .arg(line + 1)
        .arg(QString::fromUtf8(got.value(line)).trimmed(),
             QString::fromUtf8(wanted.value(line)).trimmed());
}

// The report with the image data of its pictures left out: a chart's pixels depend on the fonts
// of the machine that draws it, the words and figures around it do not.
QByteArray WithoutPictureData(const QByteArray& rtf) {
    static const QRegularExpression picture(
        QStringLiteral("(\\\\pict[^\\r\\n]*)[0-9a-f\\r\\n]+\\}"));
    return QString::fromLatin1(rtf).replace(picture, QStringLiteral("\\1 (imagem)}")).toLatin1();
}

class GoldenCases : public testing::TestWithParam<QString> {
protected:
    GoldenCases()
        : golden(QStringLiteral(QUORRA_GOLDEN_DIR "/") + GetParam()) {}

    // A file of the case's folder.
    QString path(const QString& name) const { return golden.filePath(name); }

    // The case's own tables.
    QStringList tableFiles() const {
        QStringList files;
        const QDir tables(golden.filePath(u"tables"_s));
        for (const QString& name : tables.entryList({u"*.dat"_s}, QDir::Files, QDir::Name))
            files << tables.filePath(name);
        return files;
    }

    // Writes an expected file from a result that differs from it, and says so.
    void update(const QString& name, const QByteArray& result) {
        if (QFile::exists(path(name)) && ReadAll(path(name)) == result)
            return;
        WriteAll(path(name), result);
        std::cout << "  " << GetParam().toStdString() << ": wrote " << name.toStdString() << '\n';
        ++written;
    }

    // A report must match its expected file byte for byte (an RTF report but for the pixels of
    // its pictures).
    void compareReport(const QString& report, const QString& name) const {
        if (!QFile::exists(path(name))) {
            ADD_FAILURE() << name.toStdString() << " is missing: QUORRA_UPDATE_GOLDEN=1 writes it";
            return;
        }
        QByteArray actual = ReadAll(report);
        QByteArray expected = ReadAll(path(name));
        if (name.endsWith(u".rtf"_s)) {
            actual = WithoutPictureData(actual);
            expected = WithoutPictureData(expected);
        }
        EXPECT_EQ(FirstDifference(actual, expected), QString())
            << "the report differs from " << name.toStdString();
    }

    const QDir golden;
    int written = 0;
};

TEST_P(GoldenCases, CalculateAndReportAsExpected) {
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QStringList tables = tableFiles();
    if (!tables.isEmpty()) {
        const ProgramResult imported =
            RunProgram(CliPath(), QStringList{u"tables"_s, u"import"_s, u"--home"_s, home.path(),
                                              u"--replace"_s} +
                                      tables);
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    }

    const QString input = home.filePath(u"case.QRA.XML"_s);
    ASSERT_TRUE(QFile::copy(path(u"case.QRA.XML"_s), input));
    const QString calculated = home.filePath(u"calculated.QRA.XML"_s);
    const ProgramResult run =
        RunProgram(CliPath(), {u"calc"_s, u"--home"_s, home.path(), input, u"-o"_s, calculated},
                   QProcessEnvironment::systemEnvironment(), std::chrono::minutes(5));

    if (QFile::exists(path(u"expected_error.txt"_s))) {
        const QString message = QString::fromUtf8(ReadAll(path(u"expected_error.txt"_s))).trimmed();
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.err, input + u": "_s + message + u'\n');
        EXPECT_FALSE(QFile::exists(calculated));
        return;
    }
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    const QString expectedCase = path(u"expected.QRA.XML"_s);
    const bool hasExpectedCase = QFile::exists(expectedCase);
    if (hasExpectedCase) {
        ASSERT_NO_FATAL_FAILURE(TakeCalculationTime(calculated, expectedCase));
    }
    const QString text = home.filePath(u"report.txt"_s);
    const QString rtf = home.filePath(u"report.rtf"_s);
    const ProgramResult report =
        RunProgram(CliPath(), {u"report"_s, calculated, u"--text"_s, text, u"--rtf"_s, rtf});
    ASSERT_EQ(report.exitCode, 0) << report.err.toStdString();

    CaseFileComparison comparison;
    if (hasExpectedCase)
        comparison = CompareCaseFiles(calculated, expectedCase);
    for (const QString& tie : comparison.ties)
        std::cout << "  " << GetParam().toStdString()
                  << " um décimo de milésimo: " << tie.toStdString() << '\n';

    if (Updating()) {
        // The expected case file changes only when a table differs beyond a tie.
        if (!hasExpectedCase || !comparison.differences.isEmpty())
            update(u"expected.QRA.XML"_s, ReadAll(calculated));
        update(u"expected.txt"_s, ReadAll(text));
        update(u"expected.rtf"_s, ReadAll(rtf));
        if (written == 0)
            std::cout << "  " << GetParam().toStdString() << ": expected files unchanged\n";
        return;
    }

    if (hasExpectedCase) {
        EXPECT_TRUE(comparison.differences.isEmpty())
            << comparison.differences.mid(0, 40).join(u'\n').toStdString();
    } else {
        ADD_FAILURE() << "expected.QRA.XML is missing: QUORRA_UPDATE_GOLDEN=1 writes it";
    }
    compareReport(text, u"expected.txt"_s);
    compareReport(rtf, u"expected.rtf"_s);
}

// A case with two calculated files compare_a.QRA.XML and compare_b.QRA.XML (the case, and the
// case with one change) has their comparison in expected_compare.txt, as "compare --text"
// writes it.
TEST_P(GoldenCases, CompareAsExpected) {
    if (!QFile::exists(path(u"compare_a.QRA.XML"_s)))
        GTEST_SKIP() << "no comparison in this case";
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    const QString text = out.filePath(u"compare.txt"_s);
    const ProgramResult run =
        RunProgram(CliPath(), {u"compare"_s, path(u"compare_a.QRA.XML"_s),
                               path(u"compare_b.QRA.XML"_s), u"--text"_s, text});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    if (Updating()) {
        update(u"expected_compare.txt"_s, ReadAll(text));
        return;
    }
    compareReport(text, u"expected_compare.txt"_s);
}

// The folders are found when the program starts: adding a case is adding a folder.
QStringList GoldenCaseFolders() {
    return QDir(QStringLiteral(QUORRA_GOLDEN_DIR))
        .entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
}

// A test name holds letters, digits and underscores only.
std::string TestName(const testing::TestParamInfo<QString>& info) {
    std::string name = info.param.toStdString();
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Folders, GoldenCases, testing::ValuesIn(GoldenCaseFolders()), TestName);

} // namespace
} // namespace quorra::test
