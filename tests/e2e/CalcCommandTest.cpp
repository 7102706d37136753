#include "CaseFileText.h"
#include "ProgramRun.h"
#include "core/store/CaseLock.h"
#include "support/QtPrinters.h"
#include "support/TestFolders.h"

#include <QFile>
#include <QSysInfo>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

// A claim of the salary balance of March 2008 (20 days of 3.000,00) corrected to 31/03/2008 by
// the factor 3 / 2: 3.000,00.
const QByteArray kCase =
    "<PROCESSO>\r\n"
    " <TAB_PROCESSO>\r\n"
    "  <PROCESSO_ID>123</PROCESSO_ID>\r\n"
    "  <NUMERO>123</NUMERO>\r\n"
    "  <ANO>2008</ANO>\r\n"
    "  <VARA>1</VARA>\r\n"
    "  <REGIONAL>10</REGIONAL>\r\n"
    "  <SEQUENCIAL>0</SEQUENCIAL>\r\n"
    "  <DV>4</DV>\r\n"
    "  <RECLAMANTE_PRINCIPAL>Jo\xe3o &lt;Z\xe9&gt; &amp; Cia</RECLAMANTE_PRINCIPAL>\r\n"
    "  <DATA_ATUALIZACAO>31/03/2008</DATA_ATUALIZACAO>\r\n"
    "  <DATA_INICIO_PACTO>01/02/2008</DATA_INICIO_PACTO>\r\n"
    "  <DATA_FIM_PACTO>20/03/2008</DATA_FIM_PACTO>\r\n"
    "  <CALCULA_SALARIO>S</CALCULA_SALARIO>\r\n"
    "  <UNIDADE_SALARIO_FIXO>V</UNIDADE_SALARIO_FIXO>\r\n"
    "  <SALARIO_FIXO>3000</SALARIO_FIXO>\r\n"
    " </TAB_PROCESSO>\r\n"
    "</PROCESSO>\r\n";
const QString kResult = QStringLiteral(
    "00123.2008.001.10.00.4  Total Reclamado: 3.000,00  Líquido Reclamante: 3.000,00\n");

class CalcCommandTest : public ::testing::Test {
protected:
    void SetUp() override {
        program.insertIndex(QDate(2008, 2, 1), 2.0);
        program.insertIndex(QDate(2008, 3, 1), 2.0);
        program.insertIndex(QDate(2008, 3, 20), 2.5);
        program.insertIndex(QDate(2008, 3, 31), 3.0);
    }

    QString write(const QString& name, const QByteArray& bytes) {
        const QString path = program.folder() + name;
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    static QByteArray read(const QString& path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    ProgramResult calc(const QStringList& arguments) {
        return RunProgram(CliPath(), QStringList{QStringLiteral("calc"), QStringLiteral("--home"),
                                                 program.folder()} +
                                         arguments);
    }

    TestProgram program;
};

TEST_F(CalcCommandTest, CalculatesACaseAndWritesItToTheOutput) {
    const QString input = write(QStringLiteral("entrada.QRA.XML"), kCase);
    const QString output = program.folder() + QStringLiteral("saida.QRA.XML");
    const ProgramResult run = calc({input, QStringLiteral("-o"), output});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, kResult);
    EXPECT_EQ(run.err, QString());
    EXPECT_EQ(read(input), kCase) << "the file read stays as it was";
    EXPECT_FALSE(QFile::exists(program.folder() + QStringLiteral("UltimosArquivos.txt")))
        << "a batch leaves the recent-files list alone";

    const QByteArray calculated = read(output);
    for (const char* line :
         {"  <VALOR_SALARIO>3000</VALOR_SALARIO>\r\n", "  <TOTAL_CALCULO>3000</TOTAL_CALCULO>\r\n",
          "  <LIQUIDO_RECLAMANTE>3000</LIQUIDO_RECLAMANTE>\r\n",
          "  <RECLAMANTE_PRINCIPAL>Jo\xe3o &lt;Z\xe9&gt; &amp; Cia</RECLAMANTE_PRINCIPAL>\r\n",
          " <TAB_SALARIO>\r\n", " <TAB_DEMONSTRATIVO_MENSAL>\r\n"})
        EXPECT_TRUE(calculated.contains(line)) << line;

    // Reopened and calculated again in place: the same totals and the same file.
    const ProgramResult again = calc({output});
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_EQ(again.out, kResult);
    EXPECT_EQ(WithoutCalculationTime(QString::fromLatin1(read(output))),
              WithoutCalculationTime(QString::fromLatin1(calculated)));
}

// --criterio recalculates under another criterion into -o and leaves the input as it was. The
// salary of 03/2008 falls due in 04/2008, after the last month whose rates apply (02/2008): under
// today's law its factor is 1, under the daily index 3 / 2.
TEST_F(CalcCommandTest, RecalculatesUnderAnotherCriterion) {
    QByteArray filed = kCase;
    filed.replace("  <DATA_ATUALIZACAO>",
                  "  <DATA_AJUIZAMENTO>10/03/2008</DATA_AJUIZAMENTO>\r\n  <DATA_ATUALIZACAO>");
    const QString input = write(QStringLiteral("entrada.QRA.XML"), filed);
    const QString output = program.folder() + QStringLiteral("saida.QRA.XML");

    const ProgramResult law = calc({QStringLiteral("--criterio"), QStringLiteral("lei14905"), input,
                                    QStringLiteral("-o"), output});
    EXPECT_EQ(law.exitCode, 0) << law.err.toStdString();
    EXPECT_EQ(law.out, QStringLiteral("00123.2008.001.10.00.4  Total Reclamado: 2.000,00  "
                                      "Líquido Reclamante: 2.000,00\n"));
    EXPECT_EQ(read(input), filed) << "the input stays as it was";
    const QByteArray calculated = read(output);
    for (const char* line : {"  <CRITERIO_ATUALIZACAO>LEI14905</CRITERIO_ATUALIZACAO>\r\n",
                             "  <DATA_AJUIZAMENTO>10/03/2008</DATA_AJUIZAMENTO>\r\n",
                             "  <INDICE_CM>1</INDICE_CM>\r\n"})
        EXPECT_TRUE(calculated.contains(line)) << line;

    // Back to the daily index, in place.
    const ProgramResult old = calc({QStringLiteral("--criterio"), QStringLiteral("TR"), output});
    EXPECT_EQ(old.exitCode, 0) << old.err.toStdString();
    EXPECT_EQ(old.out, kResult);
    EXPECT_TRUE(read(output).contains("  <CRITERIO_ATUALIZACAO>TR</CRITERIO_ATUALIZACAO>\r\n"));

    const ProgramResult unknown =
        calc({QStringLiteral("--criterio"), QStringLiteral("ipca"), input});
    EXPECT_EQ(unknown.exitCode, 2);
    EXPECT_TRUE(unknown.err.startsWith(
        QStringLiteral("Critério \"ipca\" desconhecido: use tr, adc58 ou lei14905.")))
        << unknown.err.toStdString();
    EXPECT_EQ(read(input), filed);
}

// Alone or side by side, each file is reported in the order given and a failure stops none.
TEST_F(CalcCommandTest, OneFailureDoesNotStopTheOthers) {
    for (const char* jobs : {"1", "3"}) {
        SCOPED_TRACE(jobs);
        const QString good = write(QStringLiteral("bom.QRA.XML"), kCase);
        const QString broken =
            write(QStringLiteral("quebrado.QRA.XML"),
                  "<PROCESSO>\r\n <TAB_XPTO>\r\n </TAB_XPTO>\r\n</PROCESSO>\r\n");
        // Nothing ticked: the default run stores the record, whose update date has no index.
        QByteArray noIndex = kCase;
        noIndex.replace("31/03/2008", "30/03/2008")
            .replace(">S</CALCULA_SALARIO>", ">N</CALCULA_SALARIO>");
        const QString refused = write(QStringLiteral("sem_indice.QRA.XML"), noIndex);
        const QString missing = program.folder() + QStringLiteral("nao_existe.QRA.XML");
        const QString second = write(QStringLiteral("outro.QRA.XML"), kCase);

        const ProgramResult run = calc({QStringLiteral("--jobs"), QLatin1String(jobs), broken, good,
                                        refused, missing, second});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, kResult + kResult);
        const QStringList errors = run.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        ASSERT_EQ(errors.size(), 3) << run.err.toStdString();
        EXPECT_EQ(errors[0], broken + QStringLiteral(": O arquivo \"%1\" não contém os dados do "
                                                     "processo.")
                                          .arg(broken));
        EXPECT_EQ(errors[1],
                  refused + QStringLiteral(": Não existe índice de Correção Monetária para a "
                                           "data de atualização."));
        EXPECT_EQ(errors[2], missing + QStringLiteral(": Não foi possível ler o arquivo \"%1\": o "
                                                      "arquivo ou a pasta não existe.")
                                           .arg(missing));
        EXPECT_TRUE(read(good).contains("<TOTAL_CALCULO>3000</TOTAL_CALCULO>"))
            << "written in place";
        // The two files may be calculated on either side of a second.
        EXPECT_EQ(WithoutCalculationTime(ReadCaseFile(second)),
                  WithoutCalculationTime(ReadCaseFile(good)));
        EXPECT_EQ(read(refused), noIndex);
    }
}

TEST_F(CalcCommandTest, BadArgumentsShowTheUsage) {
    for (const QStringList& arguments :
         {QStringList{},
          QStringList{QStringLiteral("a.QRA.XML"), QStringLiteral("b.QRA.XML"),
                      QStringLiteral("-o"), QStringLiteral("c.QRA.XML")},
          QStringList{QStringLiteral("--depressa"), QStringLiteral("a.QRA.XML")},
          QStringList{QStringLiteral("--jobs"), QStringLiteral("0"),
                      QStringLiteral("a.QRA.XML")}}) {
        const ProgramResult run = calc(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.contains(QStringLiteral("quorra-cli calc"))) << run.err.toStdString();
    }
}

// A run that stops leaves the file read as it was and writes no output, although the import's
// checks changed the case (the salary rows they add) before the run.
TEST_F(CalcCommandTest, AFailedRunLeavesTheInputAsItWasAndWritesNoOutput) {
    QByteArray failing = kCase;
    failing.replace("  <CALCULA_SALARIO>S</CALCULA_SALARIO>\r\n",
                    "  <CALCULA_SALARIO>S</CALCULA_SALARIO>\r\n"
                    "  <CALCULA_PERICULOSIDADE>S</CALCULA_PERICULOSIDADE>\r\n");
    failing.replace(" </TAB_PROCESSO>\r\n", " </TAB_PROCESSO>\r\n"
                                            " <TAB_PERICULOSIDADE>\r\n"
                                            "  <PROCESSO_ID>123</PROCESSO_ID>\r\n"
                                            "  <MES_INICIAL>8</MES_INICIAL>\r\n"
                                            "  <PERCENTUAL>30</PERCENTUAL>\r\n"
                                            " </TAB_PERICULOSIDADE>\r\n");
    const QString input = write(QStringLiteral("falha.QRA.XML"), failing);
    const QString output = program.folder() + QStringLiteral("saida.QRA.XML");
    for (const QStringList& arguments :
         {QStringList{input, QStringLiteral("-o"), output}, QStringList{input}}) {
        const ProgramResult run = calc(arguments);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, QString());
        EXPECT_EQ(run.err, input + QStringLiteral(": Periculosidade: mês inválido (8/0).\n"));
        EXPECT_EQ(read(input), failing);
        EXPECT_FALSE(QFile::exists(output));
    }
}

// Rows of another case, or of none, are dropped with a message naming them; the user's own file
// is then not rewritten (its rows would be lost), and -o writes the case without them.
// A case open in a calculator (its lock names a running process) is neither calculated nor
// written: the calculator's next save would undo the run, or the run the user's work.
TEST_F(CalcCommandTest, ACaseOpenInTheCalculatorIsLeftAlone) {
    const QString input = write(QStringLiteral("aberto.QRA.XML"), kCase);
    const QString lockText = QStringLiteral("usuario=joana\nmaquina=%1\nprocesso=1\ndesde="
                                            "2026-12-16T09:30:00\n")
                                 .arg(QSysInfo::machineHostName());
    QFile lock(CaseLockPath(input));
    ASSERT_TRUE(lock.open(QIODevice::WriteOnly));
    lock.write(lockText.toUtf8());
    lock.close();

    const ProgramResult run = calc({input});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              QStringLiteral("%1: não foi calculado: o arquivo %1 está aberto por joana em "
                             "%2 desde 16/12/2026 09:30.\n")
                  .arg(input, QSysInfo::machineHostName()));
    EXPECT_EQ(read(input), kCase);
    EXPECT_EQ(read(CaseLockPath(input)), lockText.toUtf8());
}

TEST_F(CalcCommandTest, RowsOfAnotherCaseAreNamedAndTheFileIsNotRewritten) {
    QByteArray mixed = kCase;
    mixed.replace(" </TAB_PROCESSO>\r\n", " </TAB_PROCESSO>\r\n"
                                          " <TAB_OUTROS_CREDITO>\r\n"
                                          "  <PROCESSO_ID>999</PROCESSO_ID>\r\n"
                                          "  <DESCRICAO>Alheio</DESCRICAO>\r\n"
                                          " </TAB_OUTROS_CREDITO>\r\n"
                                          " <TAB_OUTROS_CREDITO>\r\n"
                                          "  <DESCRICAO>Sem processo</DESCRICAO>\r\n"
                                          " </TAB_OUTROS_CREDITO>\r\n");
    const QString input = write(QStringLiteral("misto.QRA.XML"), mixed);
    const QString quoted = QLatin1Char('"') + input + QLatin1Char('"');
    const QString warnings =
        input +
        QStringLiteral(": Arquivo %1, linha 18, tabela TAB_OUTROS_CREDITO: a linha pertence "
                       "ao processo 999, não ao processo 123 e foi ignorada.\n")
            .arg(quoted) +
        input +
        QStringLiteral(": Arquivo %1, linha 22, tabela TAB_OUTROS_CREDITO: a linha pertence "
                       "a nenhum processo (PROCESSO_ID vazio) e foi ignorada.\n")
            .arg(quoted);

    const ProgramResult inPlace = calc({input});
    EXPECT_EQ(inPlace.exitCode, 1);
    EXPECT_EQ(inPlace.out, QString());
    EXPECT_EQ(inPlace.err, warnings + input +
                               QStringLiteral(": o arquivo não foi regravado porque partes dele "
                                              "foram ignoradas; grave o cálculo em outro arquivo "
                                              "com -o.\n"));
    EXPECT_EQ(read(input), mixed);

    const QString output = program.folder() + QStringLiteral("saida.QRA.XML");
    const ProgramResult copy = calc({input, QStringLiteral("-o"), output});
    EXPECT_EQ(copy.exitCode, 0) << copy.err.toStdString();
    EXPECT_EQ(copy.out, kResult);
    EXPECT_EQ(copy.err, warnings);
    EXPECT_FALSE(read(output).contains("Alheio"));
}

// A case whose amounts pass the money range is refused, never written with wrapped amounts.
TEST_F(CalcCommandTest, AmountsBeyondTheRangeAreRefusedAndNothingIsWritten) {
    for (const char* salary : {"99999999999999,9999", "100000000000000"}) {
        QByteArray huge = kCase;
        huge.replace("<SALARIO_FIXO>3000</SALARIO_FIXO>",
                     QByteArray("<SALARIO_FIXO>") + salary + "</SALARIO_FIXO>");
        const QString input = write(QStringLiteral("enorme.QRA.XML"), huge);
        const ProgramResult run = calc({input});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, QString());
        EXPECT_TRUE(run.err.contains(QStringLiteral("valor máximo"))) << run.err.toStdString();
        EXPECT_EQ(read(input), huge);
    }
}

// The batch works in a database of its own: the case tables of the program folder, which an
// open calculator uses, keep their rows.
TEST_F(CalcCommandTest, TheCaseTablesOfTheProgramFolderAreLeftAlone) {
    program.database().execute(QStringLiteral(
        "CREATE TABLE IF NOT EXISTS TAB_PROCESSO (PROCESSO_ID INTEGER, NUMERO INTEGER)"));
    program.database().execute(QStringLiteral("INSERT INTO TAB_PROCESSO (PROCESSO_ID, NUMERO) "
                                              "VALUES (777, 777)"));
    const QString input = write(QStringLiteral("entrada.QRA.XML"), kCase);
    const ProgramResult run = calc({input});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, kResult);
    EXPECT_EQ(program.database().scalar(QStringLiteral("SELECT group_concat(PROCESSO_ID) FROM "
                                                       "TAB_PROCESSO")),
              QVariant(QStringLiteral("777")));
}

} // namespace
} // namespace quorra::test
