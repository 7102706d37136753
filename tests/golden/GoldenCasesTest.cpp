// The golden cases: every folder of tests/golden is a case that goes through quorra-cli as a
// user's would. The case's own tables (tables/*.dat), when it has them, are imported with
// "tables import --replace" into a fresh program folder, which otherwise keeps the shipped
// tables; case.QRA.XML is calculated with "calc -o" and the calculated file must match
// expected.QRA.XML (CompareCaseFiles). A case the calculation refuses has expected_error.txt
// instead, the message printed for it.
#include "CaseFileComparison.h"
#include "e2e/ProgramRun.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cctype>
#include <gtest/gtest.h>
#include <iostream>

namespace quorra::test {
namespace {

using namespace Qt::StringLiterals;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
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

    const QDir golden;
};

TEST_P(GoldenCases, CalculateAsExpected) {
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
    ASSERT_TRUE(QFile::exists(expectedCase)) << "expected.QRA.XML is missing";
    const CaseFileComparison comparison = CompareCaseFiles(calculated, expectedCase);
    for (const QString& tie : comparison.ties)
        std::cout << "  " << GetParam().toStdString()
                  << " um décimo de milésimo: " << tie.toStdString() << '\n';
    EXPECT_TRUE(comparison.differences.isEmpty())
        << comparison.differences.mid(0, 40).join(u'\n').toStdString();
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
