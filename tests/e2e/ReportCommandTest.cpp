#include "ProgramRun.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// The layout of the plain-text and RTF reports is pinned by the golden cases (tests/golden);
// here the PDF and the command's arguments.
namespace quorra::test {
namespace {

using namespace Qt::StringLiterals;

QString Sample(const char* name) {
    return QStringLiteral(QUORRA_GOLDEN_DIR "/%1/expected.QRA.XML").arg(QLatin1String(name));
}

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

ProgramResult Report(const QStringList& arguments) {
    return RunProgram(CliPath(), QStringList{u"report"_s} + arguments);
}

// Lines with their runs of white space made one space, without empty lines and without the
// rules of the plain text.
QStringList Words(const QString& text) {
    static const QRegularExpression rule(u"^-+$"_s);
    QStringList lines;
    for (const QString& line : text.split(u'\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty() && !rule.match(simple).hasMatch())
            lines << simple;
    }
    return lines;
}

QString PdfText(const QString& pdf, int page) {
    const QString number = QString::number(page);
    return RunProgram(u"pdftotext"_s, {u"-raw"_s, u"-f"_s, number, u"-l"_s, number, pdf, u"-"_s})
        .out;
}

// A 29-year statement: A4 pages, each starting with the page header of its report, and
// between the repeated headers the same lines as the plain text.
TEST(ReportCommand, PdfPagesCarryTheTextWithTheHeaderOnEveryPage) {
    ASSERT_FALSE(QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty())
        << "pdftotext (poppler-utils) is needed";
    QTemporaryDir out;
    const QString pdf = out.filePath(u"s17.pdf"_s);
    const QString text = out.filePath(u"s17.txt"_s);
    const ProgramResult result = Report({Sample("s17"), u"--pdf"_s, pdf, u"--text"_s, text});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();

    const QString info = RunProgram(u"pdfinfo"_s, {pdf}).out;
    EXPECT_TRUE(info.contains(u"595 x 842 pts (A4)"_s)) << info.toStdString();
    const int pages = QRegularExpression(u"Pages:\\s+(\\d+)"_s).match(info).captured(1).toInt();
    ASSERT_GE(pages, 11);

    const QString summaryTitle = u"R E S U M O D E C Á L C U L O"_s;
    const QString statementTitle = u"D E M ON S T R A T I VO D E C Á L C U L O"_s;
    QStringList joined;
    QStringList lastHeader;
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = Words(PdfText(pdf, page));
        ASSERT_FALSE(lines.isEmpty()) << page;
        const bool statement = lines.front() == statementTitle;
        ASSERT_TRUE(statement || lines.front() == summaryTitle) << page;
        const QStringList header = lines.mid(0, statement ? 5 : 4);
        if (statement) {
            EXPECT_TRUE(header.back().startsWith(u"Ano/Mês Remunera. Índice CM"_s)) << page;
        }
        // A page that repeats the header of the page before continues its report.
        joined << (header == lastHeader ? lines.mid(header.size()) : lines);
        lastHeader = header;
    }
    const QStringList expected = Words(QString::fromUtf8(ReadAll(text)));
    for (qsizetype i = 0; i < std::min(joined.size(), expected.size()); ++i)
        ASSERT_EQ(joined[i], expected[i]) << "line " << i;
    EXPECT_EQ(joined.size(), expected.size());
}

TEST(ReportCommand, BadArgumentsAndFilesAreReported) {
    QTemporaryDir out;
    const ProgramResult noOutput = Report({Sample("s3")});
    EXPECT_EQ(noOutput.exitCode, 2);
    EXPECT_TRUE(noOutput.err.contains(u"Informe a saída com --pdf, --rtf ou --text."_s));

    const QString missing = out.filePath(u"falta.QRA.XML"_s);
    const ProgramResult noFile = Report({missing, u"--pdf"_s, out.filePath(u"x.pdf"_s)});
    EXPECT_EQ(noFile.exitCode, 1);
    EXPECT_FALSE(noFile.err.trimmed().isEmpty());
    EXPECT_FALSE(QFile::exists(out.filePath(u"x.pdf"_s)));
}

} // namespace
} // namespace quorra::test
