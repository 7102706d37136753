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
    const QString inssTitle = u"I N S S D O R E C L A M A N T E P O R F A I X A S"_s;
    // The page of charts shows pictures where the text has their tables: it is left out of
    // both (SummaryCharts checks it).
    const QString chartsTitle = u"G R Á F I C O S D O C Á L C U L O"_s;
    QStringList joined;
    QStringList lastHeader;
    int chartPages = 0;
    for (int page = 1; page <= pages; ++page) {
        const QStringList lines = Words(PdfText(pdf, page));
        ASSERT_FALSE(lines.isEmpty()) << page;
        if (lines.front() == chartsTitle) {
            ++chartPages;
            continue;
        }
        const bool statement = lines.front() == statementTitle;
        ASSERT_TRUE(statement || lines.front() == summaryTitle || lines.front() == inssTitle)
            << page;
        const QStringList header = lines.mid(0, statement ? 5 : 4);
        if (statement) {
            EXPECT_TRUE(header.back().startsWith(u"Ano/Mês Remunera. Índice CM"_s)) << page;
        }
        // A page that repeats the header of the page before continues its report.
        joined << (header == lastHeader ? lines.mid(header.size()) : lines);
        lastHeader = header;
    }
    EXPECT_EQ(chartPages, 1);
    QStringList expected = Words(QString::fromUtf8(ReadAll(text)));
    const qsizetype chartsStart = expected.indexOf(chartsTitle);
    const qsizetype chartsEnd = expected.indexOf(statementTitle, chartsStart);
    ASSERT_GE(chartsStart, 0);
    ASSERT_GT(chartsEnd, chartsStart);
    expected.remove(chartsStart, chartsEnd - chartsStart);
    for (qsizetype i = 0; i < std::min(joined.size(), expected.size()); ++i)
        ASSERT_EQ(joined[i], expected[i]) << "line " << i;
    EXPECT_EQ(joined.size(), expected.size());
}

// The darkest pixel of a band of columns of a page rendered in gray (pdftoppm, 72 dpi, PGM).
int DarkestInColumns(const QString& pdf, int page, int fromColumn) {
    const QString base = pdf + u"-page"_s;
    const QString number = QString::number(page);
    RunProgram(u"pdftoppm"_s, {u"-gray"_s, u"-r"_s, u"72"_s, u"-f"_s, number, u"-l"_s, number,
                               u"-singlefile"_s, pdf, base});
    const QByteArray image = ReadAll(base + u".pgm"_s);
    // "P5\n<width> <height>\n255\n" and then one byte per pixel.
    const QList<QByteArray> header = image.left(40).split('\n');
    if (header.size() < 4 || header[0] != "P5")
        return -1;
    const int width = header[1].split(' ')[0].toInt();
    const int height = header[1].split(' ')[1].toInt();
    const qsizetype start = header[0].size() + header[1].size() + header[2].size() + 3;
    int darkest = 255;
    for (int y = 0; y < height; ++y) {
        for (int x = fromColumn; x < width; ++x)
            darkest = std::min(darkest, static_cast<int>(static_cast<unsigned char>(
                                            image[start + qsizetype(y) * width + x])));
    }
    return darkest;
}

// A claimant's name of 180 characters is wrapped inside the page, with or without spaces, never
// cut at the right margin (12 mm, 34 points of the 595 of an A4 page).
TEST(ReportCommand, ALongClaimantNameIsWrappedInsideThePage) {
    ASSERT_FALSE(QStandardPaths::findExecutable(u"pdftoppm"_s).isEmpty())
        << "pdftoppm (poppler-utils) is needed";
    QTemporaryDir out;
    const QByteArray sample = ReadAll(Sample("s2"));
    QByteArray spaced;
    while (spaced.size() < 180)
        spaced += "Maria Aparecida dos Santos ";
    for (const QByteArray& name : {QByteArray(180, 'W'), spaced.left(180)}) {
        const QString file = out.filePath(u"longo.QRA.XML"_s);
        QFile caseFile(file);
        ASSERT_TRUE(caseFile.open(QIODevice::WriteOnly));
        caseFile.write(QByteArray(sample).replace("Reclamante 442", name));
        caseFile.close();
        const QString pdf = out.filePath(u"longo.pdf"_s);
        const ProgramResult result = Report({file, u"--summary"_s, u"--pdf"_s, pdf});
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        EXPECT_EQ(DarkestInColumns(pdf, 1, 595 - 30), 255) << "ink in the right margin";
        EXPECT_TRUE(PdfText(pdf, 1).remove(u'\n').remove(u' ').contains(
            QString::fromLatin1(name).remove(u' ').left(60)));
    }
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

// quorra-cli hands the report to quorra-cli-full from its own folder: without it, a message
// says what is missing and where, and nothing is written.
TEST(ReportCommand, WithoutTheFullProgramBesideItNothingIsWritten) {
    QTemporaryDir folder;
    const QString alone = folder.filePath(u"quorra-cli"_s);
    ASSERT_TRUE(QFile::copy(CliPath(), alone));
    const QString pdf = folder.filePath(u"x.pdf"_s);
    const ProgramResult run = RunProgram(alone, {u"report"_s, Sample("s3"), u"--pdf"_s, pdf});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(u"quorra-cli-full não foi encontrado"_s)) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QDir::toNativeSeparators(folder.path()))) << run.err.toStdString();
    EXPECT_FALSE(QFile::exists(pdf));
}

} // namespace
} // namespace quorra::test
