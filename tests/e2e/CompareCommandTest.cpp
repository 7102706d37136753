/*
 * Each parameterised test writes the sample case and an edited copy into one suite-wide temporary
 * home, calculates both with the CLI, runs compare on the two results, and looks for its expected
 * lines in the report after Simplified has folded wrapped lines. SetUpTestSuite must run first: it
 * imports the golden s3 tables into the sample home, while the shipped home receives no import.
 * The two plain tests use the golden s2 files as they are.
 */
#include "ProgramRun.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

// quorra-cli compare over pairs of calculated cases that differ in one thing each: the sample
// case s3 (a contract of fourteen months with every item ticked) and a copy with one change,
// both calculated by quorra-cli calc. The layout of the report is pinned by the golden case s3.
namespace quorra::test {
namespace {

using namespace Qt::StringLiterals;

QString GoldenFile(const QString& path) {
    return QStringLiteral(QUORRA_GOLDEN_DIR "/") + path;
}

QString ReadLatin1(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

QString ReadUtf8(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// ASSERT_TRUE inside a helper only returns from the helper, so the test goes on and fails later at
// the calculation.
void WriteLatin1(const QString& path, const QString& text) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toLatin1());
}

// The text with the first occurrence of from, inside the first section of that table (or
// anywhere when table is empty), replaced by to.
QString Edited(QString text, const QString& table, const QString& from, const QString& to) {
    // With no table the search covers the whole text. With a table, e.g. TAB_HORAS_EXTRAS, it runs
    // from the first opening tag to the closing tag after it.
    qsizetype start = 0;
    qsizetype end = text.size();
    if (!table.isEmpty()) {
        start = text.indexOf(u'<' + table + u'>');
        end = text.indexOf(u"</"_s + table + u'>', start);
    }
    const qsizetype at = text.indexOf(from, start);
    // A missing opening tag makes start -1, and a missing closing tag makes end -1, so any hit is
    // past it: both give an empty string. The test rejects an empty string, and an empty input to
    // a nested Edited stays empty.
    if (start < 0 || at < 0 || at > end)
        return {};
    return text.replace(at, from.size(), to);
}

// Lines with their runs of white space made one space: a reason wrapped over two lines of the
// report is found whole.
QString Simplified(const QString& report) {
    // Drops blank lines and lines starting with "---". A line indented by six spaces that is not a
    // "- " item is appended to the previous one after a space. Every other line starts with "\n",
    // the first one included, which is why expected lines can begin with "\n".
    QString joined;
    for (const QString& line : report.split(u'\n')) {
        const QString simple = line.simplified();
        if (!simple.isEmpty() && !simple.startsWith(u"---"_s))
            joined += (line.startsWith(u"      "_s) && !line.trimmed().startsWith(u'-') ? u" "_s
                                                                                        : u"\n"_s) +
                      simple;
    }
    return joined;
}

struct Pair {
    // Used both in the calculated file names and as the test name, so it must stay unique and a
    // valid gtest name.
    const char* name;
    // Whether the case is calculated with the shipped tables (the criteria of today's law need
    // IPCA-E and SELIC, which the sample's own tables lack).
    bool shippedTables;
    std::function<QString(const QString&)> edit;
    // Each must appear verbatim in the Simplified report; other lines are not checked.
    std::vector<const char*> expectedLines;
};

class CompareCommand : public testing::TestWithParam<Pair> {
protected:
    static void SetUpTestSuite() {
        // Created once per suite and deleted in TearDownTestSuite, which removes the folder with
        // every calculated file in it.
        s_home = new QTemporaryDir;
        QStringList tables;
        const QDir folder(GoldenFile(u"s3/tables"_s));
        // The golden tables are passed sorted by name, and --replace overwrites whatever the
        // sample home already held.
        for (const QString& name : folder.entryList({u"*.dat"_s}, QDir::Files, QDir::Name))
            tables << folder.filePath(name);
        const ProgramResult imported =
            RunProgram(CliPath(), QStringList{u"tables"_s, u"import"_s, u"--home"_s, sampleHome(),
                                              u"--replace"_s} +
                                      tables);
        ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    }
    static void TearDownTestSuite() {
        delete s_home;
        s_home = nullptr;
    }
    static QString sampleHome() { return s_home->filePath(u"sample"_s); }
    static QString shippedHome() { return s_home->filePath(u"shipped"_s); }

    // Calculates the case text into a calculated file of the folder.
    static QString calculate(const QString& text, const QString& name, bool shippedTables) {
        const QString input = s_home->filePath(name + u".QRA.XML"_s);
        const QString output = s_home->filePath(name + u"-calculado.QRA.XML"_s);
        WriteLatin1(input, text);
        const ProgramResult run = RunProgram(
            CliPath(), {u"calc"_s, u"--home"_s, shippedTables ? shippedHome() : sampleHome(), input,
                        u"-o"_s, output});
        // EXPECT rather than ASSERT, since gtest's ASSERT macros only work in functions returning
        // void. The output path is returned even on failure, and the compare run then fails on it.
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return output;
    }

    // Shared by every pair; the "-a"/"-b" suffixes on each pair's name keep their files apart.
    static QTemporaryDir* s_home;
};

QTemporaryDir* CompareCommand::s_home = nullptr;

TEST_P(CompareCommand, ExplainsTheOneDifference) {
    const Pair& pair = GetParam();
    const QString base = ReadLatin1(GoldenFile(u"s3/case.QRA.XML"_s));
    const QString changed = pair.edit(base);
    ASSERT_FALSE(changed.isEmpty()) << "the edit found nothing to change";
    // The unedited case is calculated too, with the same tables, so the two sides differ only by
    // the edit.
    const QString first =
        calculate(base, QString::fromLatin1(pair.name) + u"-a"_s, pair.shippedTables);
    const QString second =
        calculate(changed, QString::fromLatin1(pair.name) + u"-b"_s, pair.shippedTables);

    const ProgramResult result = RunProgram(CliPath(), {u"compare"_s, first, second});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    // Only containment is checked, so changes to the rest of the report's layout do not break
    // these tests.
    const QString report = Simplified(result.out);
    for (const char* line : pair.expectedLines)
        EXPECT_TRUE(report.contains(QString::fromUtf8(line))) << line << "\n"
                                                              << report.toStdString();
}

const Pair kPairs[] = {
    {"salario",
     false,
     [](const QString& text) {
         return Edited(text, {}, u"<SALARIO_FIXO>3947,74</SALARIO_FIXO>"_s,
                       u"<SALARIO_FIXO>4100,00</SALARIO_FIXO>"_s);
     },
     {"Variação salarial de 07/2019: salário fixo 3.947,7400 em A e 4.100,0000 em B",
      "\n07/2019\nSalário fixo 3.947,7400 4.100,0000 152,2600",
      "Dados do cálculo\nDatas, critério e salário iguais nos dois cálculos."}},
    {"periodo",
     false,
     [](const QString& text) {
         // Only the first MES_FINAL inside the first TAB_HORAS_EXTRAS section changes, from 3 to
         // 1. This shortens one row's period (03/2020 to 01/2020), which the report lists per
         // month.
         return Edited(text, u"TAB_HORAS_EXTRAS"_s, u"<MES_FINAL>3</MES_FINAL>"_s,
                       u"<MES_FINAL>1</MES_FINAL>"_s);
     },
     {"- Horas Extras linha 1: período 10/2019 a 03/2020 em A e 10/2019 a 01/2020 em B",
      "- Horas Extras em 02/2020: 10/2019 a 03/2020, 05/2019 a 07/2020 em A e 05/2019 a "
      "07/2020 em B",
      "- Horas Extras em 03/2020: 10/2019 a 03/2020, 05/2019 a 07/2020 em A e 05/2019 a "
      "07/2020 em B"}},
    {"atualizacao",
     false,
     [](const QString& text) {
         return Edited(text, {}, u"<DATA_ATUALIZACAO>19/12/2023"_s,
                       u"<DATA_ATUALIZACAO>19/06/2023"_s);
     },
     {"Data de atualização 19/12/2023 19/06/2023", "Salário 9.916,3200 ",
      "- Data de atualização 19/12/2023 em A e 19/06/2023 em B",
      "- Índice de correção de 05/2019: "}},
    {"reflexos",
     false,
     [](const QString& text) {
         // Adds an element the base case lacks, right after the closing CALCULA_OUTROS_DEB tag.
         return Edited(text, {}, u"</CALCULA_OUTROS_DEB>"_s,
                       u"</CALCULA_OUTROS_DEB>\n  <REGRA_REFLEXOS>J</REGRA_REFLEXOS>"_s);
     },
     {"Médias e reflexos Como antes Conforme a jurisprudência do TST",
      "- Médias e reflexos Como antes em A e Conforme a jurisprudência do TST em B"}},
    {"criterio",
     true,
     [](const QString& text) {
         // Two nested edits: one inserts a filing date before DATA_ATUALIZACAO, the other a
         // CRITERIO_ATUALIZACAO after CALCULA_OUTROS_DEB. If either finds nothing the result is
         // empty, and the test stops.
         return Edited(Edited(text, {}, u"<DATA_ATUALIZACAO>"_s,
                              u"<DATA_AJUIZAMENTO>10/09/2020</DATA_AJUIZAMENTO>\n"
                              "  <DATA_ATUALIZACAO>"_s),
                       {}, u"</CALCULA_OUTROS_DEB>"_s,
                       u"</CALCULA_OUTROS_DEB>\n  <CRITERIO_ATUALIZACAO>ADC58"
                       "</CRITERIO_ATUALIZACAO>"_s);
     },
     {"Critério de atualização Tabela Única JT (TR) + juros ADC 58/59 (IPCA-E + SELIC)",
      "- Critério de atualização Tabela Única JT (TR) + juros em A e ADC 58/59 (IPCA-E + "
      "SELIC) em B",
      "(pelo critério ou pelas datas de atualização e ajuizamento)"}},
};

INSTANTIATE_TEST_SUITE_P(Pairs, CompareCommand, testing::ValuesIn(kPairs),
                         [](const testing::TestParamInfo<Pair>& info) {
                             // Names the instances after the pair, e.g.
                             // Pairs/CompareCommand.ExplainsTheOneDifference/salario.
                             return std::string(info.param.name);
                         });

// Two copies of one calculated file: nothing differs, and the PDF carries the same report.
TEST(CompareCommandFiles, SameCaseTwiceHasNoDifferenceAndWritesPdf) {
    QTemporaryDir out;
    const QString pdf = out.filePath(u"comparacao.pdf"_s);
    const QString text = out.filePath(u"comparacao.txt"_s);
    const QString sample = GoldenFile(u"s2/expected.QRA.XML"_s);
    // The same file on both sides, with the report written both as a PDF and as UTF-8 text.
    const ProgramResult result =
        RunProgram(CliPath(), {u"compare"_s, sample, sample, u"--pdf"_s, pdf, u"--text"_s, text});
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const QString report = Simplified(ReadUtf8(text));
    EXPECT_TRUE(report.contains(u"Nenhum mês difere.\nOs dois cálculos têm os mesmos valores."_s))
        << report.toStdString();
    // The total appears once for each side, with equal values.
    EXPECT_TRUE(report.contains(u"Total 33.567,6651 33.567,6651\n"_s)) << report.toStdString();
    // A missing pdftotext fails the test instead of skipping it.
    ASSERT_FALSE(QStandardPaths::findExecutable(u"pdftotext"_s).isEmpty());
    // "-raw" keeps the text in content-stream order, and "-" sends it to standard output.
    const QString pdfText = RunProgram(u"pdftotext"_s, {u"-raw"_s, pdf, u"-"_s}).out;
    EXPECT_TRUE(pdfText.contains(u"Comparação de Cálculos"_s)) << pdfText.toStdString();
    EXPECT_TRUE(pdfText.contains(u"33.567,6651"_s)) << pdfText.toStdString();
}

// A case file that was never calculated is refused, and nothing is written.
TEST(CompareCommandFiles, RefusesAFileNotCalculated) {
    QTemporaryDir out;
    const QString text = out.filePath(u"comparacao.txt"_s);
    const ProgramResult result =
        RunProgram(CliPath(), {u"compare"_s, GoldenFile(u"s2/expected.QRA.XML"_s),
                               GoldenFile(u"s2/case.QRA.XML"_s), u"--text"_s, text});
    // A file that was not calculated gives exit code 1, and the --text file must not be created.
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_TRUE(result.err.contains(u"O processo do arquivo \"case.QRA.XML\" ainda não foi "
                                    "calculado: abra-o e use \"Calcular\" antes de compará-lo."_s))
        << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(text));

    const ProgramResult one =
        RunProgram(CliPath(), {u"compare"_s, GoldenFile(u"s2/expected.QRA.XML"_s)});
    // Giving only one file is a different error, with exit code 2.
    EXPECT_EQ(one.exitCode, 2);
    EXPECT_TRUE(one.err.contains(u"Informe os dois arquivos de processo a comparar."_s));
}

} // namespace
} // namespace quorra::test
