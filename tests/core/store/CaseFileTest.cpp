/*
 * Tests the case file: ExportCaseFile and CaseFileBytes write a case's rows from the case tables
 * as Windows-1252 tagged text, and ImportCaseFileRows reads such a file back into the tables. Each
 * test gets its own TestProgram with the case tables created in SetUp. Helpers write raw bytes and
 * import them, turn a thrown Error into its message, and read the stored case back as RowTexts.
 * The tests cover round trips, an exact layout whatever the locale, sample files, lenient reading,
 * unknown data skipped with one message, rows of another case, refused files that change nothing,
 * failed writes that keep the previous file, and the recent-files list.
 */
#include "base/Error.h"
#include "base/Feedback.h"
#include "base/Windows1252.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/store/CaseFileFixtures.h"
#include "core/store/CaseFileReader.h"
#include "core/store/CaseFileWriter.h"
#include "core/store/CaseRecord.h"
#include "core/store/CaseRecordStore.h"
#include "core/store/CaseTables.h"
#include "core/store/RecentFiles.h"
#include "support/QtPrinters.h"
#include "support/RecordingPrompts.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <algorithm>
#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>

namespace quorra::test {
namespace {

// SmallCase hard-codes 123 in its text, so this value must match it.
constexpr qint64 kCase = 123;

QByteArray ReadBytes(const QString& path) {
    QFile file(path);
    // EXPECT, because ASSERT cannot be used in a function that returns a value; if the open fails,
    // empty bytes are returned.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

void WriteBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // A failing ASSERT returns only from this helper, not from the calling test.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

class CaseFileTest : public ::testing::Test {
protected:
    // The case tables must exist before any insert or import; the Feedback member receives the
    // progress messages.
    void SetUp() override { CreateCaseTables(program.database(), silent); }

    QString path(const QString& name) const { return program.folder() + name; }

    // Writes bytes as a case file and reads it into the case tables.
    void importBytes(const QByteArray& bytes, const QString& name = QStringLiteral("c.QRA.XML")) {
        WriteBytes(path(name), bytes);
        ImportCaseFileRows(program.database(), path(name), prompts, silent);
    }

    // Returns "(no error)" when the import succeeds, so a table of expected messages can be
    // compared as plain text.
    QString importError(const QByteArray& bytes) {
        try {
            importBytes(bytes);
        } catch (const Error& error) {
            return error.message();
        }
        return QStringLiteral("(no error)");
    }

    std::vector<QStringList> storedTexts(qint64 caseId = kCase) {
        std::vector<QStringList> texts;
        for (const Row& row : StoredCaseRows(program.database(), caseId))
            texts.push_back(RowTexts(row));
        return texts;
    }

    TestProgram program;
    RecordingPrompts prompts;
    Feedback silent;
};

QByteArray SmallCase(const QByteArray& body) {
    return "<PROCESSO>\r\n <TAB_PROCESSO>\r\n  <PROCESSO_ID>123</PROCESSO_ID>\r\n"
           "  <NUMERO>123</NUMERO>\r\n </TAB_PROCESSO>\r\n" +
           body + "</PROCESSO>\r\n";
}

TEST_F(CaseFileTest, RoundTripKeepsEveryRowAndNullColumn) {
    const std::vector<Row> rows = FullCaseRows(kCase);
    InsertRows(program.database(), rows);
    const std::vector<QStringList> before = storedTexts();
    // Rows are read once before the round trip, so typed values can be compared afterwards as well
    // as texts.
    const std::vector<Row> stored = StoredCaseRows(program.database(), kCase);
    ASSERT_EQ(stored.size(), rows.size());

    ExportCaseFile(program.database(), path(QStringLiteral("a.QRA.XML")), kCase, program.folder());
    ImportCaseFileRows(program.database(), path(QStringLiteral("a.QRA.XML")), prompts, silent);

    // The texts are equal after importing over the same case, so the import added no second copy
    // of any row.
    EXPECT_EQ(storedTexts(), before);
    const std::vector<Row> reread = StoredCaseRows(program.database(), kCase);
    for (size_t r = 0; r < reread.size(); ++r) {
        for (int i = 0; i < static_cast<int>(reread[r].table().columns.size()); ++i)
            EXPECT_EQ(reread[r].value(i), stored[r].value(i))
                << RowTexts(stored[r]).join(u' ').toStdString();
    }
    // CaseFileBytes produces exactly the bytes that ExportCaseFile wrote to disk.
    EXPECT_EQ(CaseFileBytes(program.database(), kCase),
              ReadBytes(path(QStringLiteral("a.QRA.XML"))));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

TEST_F(CaseFileTest, WritesTheLayoutLineByLine) {
    Row record(CaseTable(u"TAB_PROCESSO"));
    record.setInteger(u"PROCESSO_ID", kCase);
    record.setInteger(u"NUMERO", kCase);
    record.setInteger(u"VARA", 1);
    record.setText(u"RECLAMANTE_PRINCIPAL", QStringLiteral("José <Zé> & Cia"));
    record.setDate(u"DATA_ATUALIZACAO", QDate(2009, 3, 31));
    record.setTimestamp(u"DATA_CALCULO", QDateTime(QDate(2009, 4, 1), QTime(13, 5, 9)));
    // Money has four decimal places and is written with a comma and no trailing zeros: 12345000
    // units give "1234,5" and -15000000 give "-1500".
    record.setMoney(u"SALARIO_FIXO", Money::fromUnits(12345000));
    record.setMoney(u"TOTAL_CALCULO", Money::fromUnits(-15000000));
    Row history(CaseTable(u"TAB_VARIACAO_SALARIAL"));
    history.setInteger(u"PROCESSO_ID", kCase);
    history.setInteger(u"ANO", 2009);
    history.setInteger(u"MES", 3);
    InsertRows(program.database(), {record, history});

    // CRLF line ends, one space before table tags and two before column tags; "<", ">" and "&"
    // become entities, é is the single byte 0xE9, and dates are dd/MM/yyyy. Only columns that hold
    // a value are written.
    const QByteArray expected =
        "<PROCESSO>\r\n"
        " <TAB_PROCESSO>\r\n"
        "  <PROCESSO_ID>123</PROCESSO_ID>\r\n"
        "  <NUMERO>123</NUMERO>\r\n"
        "  <VARA>1</VARA>\r\n"
        "  <RECLAMANTE_PRINCIPAL>Jos\xe9 &lt;Z\xe9&gt; &amp; Cia</RECLAMANTE_PRINCIPAL>\r\n"
        "  <DATA_ATUALIZACAO>31/03/2009</DATA_ATUALIZACAO>\r\n"
        "  <DATA_CALCULO>01/04/2009 13:05:09</DATA_CALCULO>\r\n"
        "  <SALARIO_FIXO>1234,5</SALARIO_FIXO>\r\n"
        "  <TOTAL_CALCULO>-1500</TOTAL_CALCULO>\r\n"
        " </TAB_PROCESSO>\r\n"
        " <TAB_VARIACAO_SALARIAL>\r\n"
        "  <PROCESSO_ID>123</PROCESSO_ID>\r\n"
        "  <ANO>2009</ANO>\r\n"
        "  <MES>3</MES>\r\n"
        " </TAB_VARIACAO_SALARIAL>\r\n"
        "</PROCESSO>\r\n";
    // The file does not depend on the machine's regional settings.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // The same bytes come out under US English and Brazilian Portuguese. The default is then reset
    // to C so that later tests are not affected.
    EXPECT_EQ(CaseFileBytes(program.database(), kCase), expected);
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    EXPECT_EQ(CaseFileBytes(program.database(), kCase), expected);
    QLocale::setDefault(QLocale::c());

    // Reading the expected bytes turns the entities back into the original characters.
    importBytes(expected);
    EXPECT_EQ(ReadCaseRecord(program.database(), kCase)->text(u"RECLAMANTE_PRINCIPAL"),
              QStringLiteral("José <Zé> & Cia"));
}

TEST_F(CaseFileTest, SampleFilesReadAndWriteBackByteForByte) {
    // Each subfolder may hold case.QRA.XML and expected.QRA.XML. Every file found is imported and
    // must export byte for byte.
    const QDir samples(QStringLiteral(QUORRA_GOLDEN_DIR));
    int files = 0;
    for (const QString& sample : samples.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const char* name : {"case.QRA.XML", "expected.QRA.XML"}) {
            const QString file = samples.filePath(sample + QLatin1Char('/') + QLatin1String(name));
            if (!QFile::exists(file))
                continue;
            ImportCaseFileRows(program.database(), file, prompts, silent);
            // The case id comes from the imported file, because each sample carries its own id.
            const qint64 caseId = FirstCaseRecord(program.database())->integer(u"PROCESSO_ID");
            EXPECT_EQ(CaseFileBytes(program.database(), caseId), ReadBytes(file))
                << file.toStdString();
            ++files;
        }
    }
    // Requiring at least six files makes an empty or moved sample folder fail the test instead of
    // passing it.
    EXPECT_GE(files, 6);
    EXPECT_TRUE(prompts.messages.isEmpty()) << prompts.messages.join(u'\n').toStdString();
}

TEST_F(CaseFileTest, ADatabaseWithoutCaseTablesGetsThemOnImport) {
    InsertRows(program.database(), FullCaseRows(kCase));
    const QString file = path(QStringLiteral("a.QRA.XML"));
    ExportCaseFile(program.database(), file, kCase, program.folder());
    // Only the fixture's own program got the case tables in SetUp, so this import must create them
    // itself.
    TestProgram fresh;
    ImportCaseFileRows(fresh.database(), file, prompts, silent);
    EXPECT_EQ(CaseFileBytes(fresh.database(), kCase), ReadBytes(file));
}

TEST_F(CaseFileTest, OneLineLowerCaseAndReorderedFilesReadLikeTheProgramsOwn) {
    InsertRows(program.database(), FullCaseRows(kCase));
    const std::vector<QStringList> before = storedTexts();
    const QByteArray own = CaseFileBytes(program.database(), kCase);

    QByteArray oneLine = own;
    // CRLF is removed first, which leaves ">  <" and "> <" between tags; removing those two then
    // joins everything into one line.
    oneLine.replace("\r\n", "").replace(">  <", "><").replace("> <", "><");
    ASSERT_EQ(oneLine.count('\n'), 0);
    importBytes(oneLine);
    EXPECT_EQ(storedTexts(), before);

    QString lowerTags = DecodeWindows1252(own);
    // Only tag names match, so the values between the tags keep their letter case; the text is
    // decoded first and encoded again afterwards.
    static const QRegularExpression tag(QStringLiteral("<(/?[A-Z0-9_]+)>"));
    QString lowered;
    qsizetype last = 0;
    for (auto it = tag.globalMatch(lowerTags); it.hasNext();) {
        const auto match = it.next();
        lowered += lowerTags.mid(last, match.capturedStart() - last) + match.captured().toLower();
        last = match.capturedEnd();
    }
    lowered += lowerTags.mid(last);
    importBytes(*EncodeWindows1252(lowered));
    EXPECT_EQ(storedTexts(), before);

    // Each row's columns in the reverse of the table's order.
    QList<QByteArray> lines = own.split('\n');
    // A run of lines starting with "  <" is one row's columns, and each run is reversed in place.
    // first jumps to the run's last line so that ++first moves past it; a line outside a run gives
    // an empty range.
    for (qsizetype first = 0; first < lines.size(); ++first) {
        qsizetype end = first;
        while (end < lines.size() && lines[end].startsWith("  <"))
            ++end;
        std::reverse(lines.begin() + first, lines.begin() + end);
        first = std::max(first, end - 1);
    }
    // Makes sure the reversal really changed the text, so the import below tests something.
    ASSERT_NE(lines.join('\n'), own);
    importBytes(lines.join('\n'));
    EXPECT_EQ(storedTexts(), before);
}

// A damaged file can name huge or countless unknown tables and columns: the message cuts each
// name short and names the first ten.
TEST_F(CaseFileTest, WhatIsSkippedIsNamedInShort) {
    // Twelve unknown columns, C1 to C12, in TAB_FGTS, plus one unknown table whose name is 100000
    // characters long.
    QByteArray columns;
    for (int i = 1; i <= 12; ++i)
        columns += "<C" + QByteArray::number(i) + ">1</C" + QByteArray::number(i) + ">";
    const QByteArray longTag = "TAB_" + QByteArray(100000, 'X');
    const QString file = path(QStringLiteral("c.QRA.XML"));
    WriteBytes(file,
               SmallCase(" <" + longTag + "></" + longTag + ">\r\n <TAB_FGTS><PROCESSO_ID>123" +
                         "</PROCESSO_ID>" + columns + "</TAB_FGTS>\r\n"));
    // The return value here is 13: one unknown table plus twelve unknown columns.
    EXPECT_EQ(ImportCaseFileRows(program.database(), file, prompts, silent), 13);
    // The long name is cut to 40 characters ("TAB_" and 36 X) followed by "…". Ten items are
    // named, the table and C1 to C9; C10 to C12 become "e mais 3".
    QStringList named{QStringLiteral("a tabela TAB_%1…").arg(QString(36, u'X'))};
    for (int i = 1; i <= 9; ++i)
        named << QStringLiteral("a coluna C%1 da tabela TAB_FGTS").arg(i);
    EXPECT_EQ(prompts.messages,
              QStringList{QStringLiteral("O arquivo \"%1\" contém dados que esta versão do "
                                         "programa não conhece e que foram ignorados: %2 e mais 3.")
                              .arg(file, named.join(QStringLiteral("; ")))});
}

TEST_F(CaseFileTest, NumeroUnicoIsReadAsNumeroOnlyInTheCaseRecord) {
    // NUMERO_UNICO and VARA_UNICO are read as NUMERO and VARA only in TAB_PROCESSO. In TAB_FGTS,
    // NUMERO_UNICO is reported as unknown, but the row itself is still stored.
    importBytes("<PROCESSO>\r\n <TAB_PROCESSO>\r\n  <PROCESSO_ID>7</PROCESSO_ID>\r\n"
                "  <NUMERO_UNICO>7</NUMERO_UNICO>\r\n  <VARA_UNICO>12</VARA_UNICO>\r\n"
                " </TAB_PROCESSO>\r\n <TAB_FGTS>\r\n  <PROCESSO_ID>7</PROCESSO_ID>\r\n"
                "  <NUMERO_UNICO>7</NUMERO_UNICO>\r\n </TAB_FGTS>\r\n</PROCESSO>\r\n");
    const auto record = ReadCaseRecord(program.database(), 7);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->integer(u"NUMERO"), 7);
    EXPECT_EQ(record->integer(u"VARA"), 12);
    EXPECT_EQ(prompts.messages,
              QStringList{QStringLiteral("O arquivo \"%1\" contém dados que esta versão do "
                                         "programa não conhece e que foram ignorados: a coluna "
                                         "NUMERO_UNICO da tabela TAB_FGTS.")
                              .arg(path(QStringLiteral("c.QRA.XML")))});
    EXPECT_EQ(RowStore(program.database()).caseRows(CaseTable(u"TAB_FGTS"), 7).size(), 1u);
}

// A file of a later version opens with what this one knows: unknown columns are left out of
// their rows (of the case record too), unknown tables are skipped, and one message names them.
TEST_F(CaseFileTest, UnknownColumnsAndTablesAreSkippedWithOneMessage) {
    // TAB_NOVA appears twice and the unknown column is spelled "Cor" and "COR", yet the message
    // names each once, in upper case, in the order first seen.
    importBytes("<PROCESSO>\r\n <TAB_PROCESSO>\r\n  <PROCESSO_ID>123</PROCESSO_ID>\r\n"
                "  <NUMERO>123</NUMERO>\r\n  <INDICE_NOVO>IPCA</INDICE_NOVO>\r\n"
                " </TAB_PROCESSO>\r\n"
                " <TAB_NOVA>\r\n  <PROCESSO_ID>123</PROCESSO_ID>\r\n  <COR>azul</COR>\r\n"
                " </TAB_NOVA>\r\n"
                " <TAB_OUTROS_DEBITO>\r\n  <PROCESSO_ID>123</PROCESSO_ID>\r\n"
                "  <DESCRICAO>Vale</DESCRICAO>\r\n  <VALOR_DEVIDO>10</VALOR_DEVIDO>\r\n"
                "  <Cor>azul</Cor>\r\n </TAB_OUTROS_DEBITO>\r\n"
                " <TAB_OUTROS_DEBITO>\r\n  <PROCESSO_ID>123</PROCESSO_ID>\r\n"
                "  <DESCRICAO>Uniforme</DESCRICAO>\r\n  <COR>verde</COR>\r\n"
                "  <VALOR_DESCONTADO>10</VALOR_DESCONTADO>\r\n </TAB_OUTROS_DEBITO>\r\n"
                " <TAB_NOVA><PROCESSO_ID>123</PROCESSO_ID></TAB_NOVA>\r\n"
                "</PROCESSO>\r\n");
    EXPECT_EQ(prompts.messages,
              QStringList{QStringLiteral("O arquivo \"%1\" contém dados que esta versão do "
                                         "programa não conhece e que foram ignorados: a coluna "
                                         "INDICE_NOVO da tabela TAB_PROCESSO; a tabela TAB_NOVA; "
                                         "a coluna VALOR_DEVIDO da tabela TAB_OUTROS_DEBITO; a "
                                         "coluna COR da tabela TAB_OUTROS_DEBITO.")
                              .arg(path(QStringLiteral("c.QRA.XML")))});
    EXPECT_EQ(ReadCaseRecord(program.database(), kCase)->integer(u"NUMERO"), kCase);
    const auto debits =
        RowStore(program.database()).caseRows(CaseTable(u"TAB_OUTROS_DEBITO"), kCase);
    ASSERT_EQ(debits.size(), 2u);
    QStringList kept;
    for (const Row& debit : debits)
        kept << RowTexts(debit)
                    .filter(QRegularExpression(QStringLiteral("^(DESCRICAO|VALOR_DESCONTADO)=")))
                    .join(u' ');
    // Sorted, because the test does not rely on the order in which caseRows returns the two rows.
    kept.sort();
    // Vale's VALOR_DESCONTADO is null, because its only value came in the skipped VALOR_DEVIDO.
    EXPECT_EQ(kept, (QStringList{QStringLiteral("DESCRICAO=Uniforme VALOR_DESCONTADO=10"),
                                 QStringLiteral("DESCRICAO=Vale VALOR_DESCONTADO=null")}));
}

// The criterion, the filing date and the rule of reflexes travel in the case record; a record
// without them (every file written before they existed) reads them as null, the old rules.
TEST_F(CaseFileTest, CriterionFilingDateAndReflexRuleAreWrittenAndReadBack) {
    Row record(CaseTable(u"TAB_PROCESSO"));
    record.setInteger(u"PROCESSO_ID", kCase);
    record.setInteger(u"NUMERO", kCase);
    record.setDate(u"DATA_AJUIZAMENTO", QDate(2022, 11, 10));
    record.setText(u"CRITERIO_ATUALIZACAO", QStringLiteral("LEI14905"));
    record.setText(u"REGRA_REFLEXOS", ReflexRuleCode(ReflexRule::CourtPractice));
    InsertRows(program.database(), {record});
    const QByteArray bytes = CaseFileBytes(program.database(), kCase);
    EXPECT_TRUE(bytes.contains("  <DATA_AJUIZAMENTO>10/11/2022</DATA_AJUIZAMENTO>\r\n"));
    EXPECT_TRUE(bytes.contains("  <CRITERIO_ATUALIZACAO>LEI14905</CRITERIO_ATUALIZACAO>\r\n"));
    // ReflexRuleCode(CourtPractice) is written as "J".
    EXPECT_TRUE(bytes.contains("  <REGRA_REFLEXOS>J</REGRA_REFLEXOS>\r\n"));

    importBytes(bytes);
    const auto reread = ReadCaseRecord(program.database(), kCase);
    EXPECT_EQ(reread->date(u"DATA_AJUIZAMENTO"), QDate(2022, 11, 10));
    EXPECT_EQ(reread->text(u"CRITERIO_ATUALIZACAO"), QStringLiteral("LEI14905"));
    EXPECT_EQ(ReflexRuleOf(*reread), ReflexRule::CourtPractice);

    // SmallCase("") has none of the three columns; importing it over the case leaves them null,
    // ReflexRuleOf gives AsBefore, and the export omits them.
    importBytes(SmallCase(""));
    const auto older = ReadCaseRecord(program.database(), kCase);
    EXPECT_TRUE(older->isNull(u"CRITERIO_ATUALIZACAO"));
    EXPECT_TRUE(older->isNull(u"DATA_AJUIZAMENTO"));
    EXPECT_EQ(ReflexRuleOf(*older), ReflexRule::AsBefore);
    EXPECT_FALSE(CaseFileBytes(program.database(), kCase).contains("CRITERIO"));
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// The accumulated-income columns of TAB_IR travel with the row; a row without them reads them
// as null, which the calculation takes for the month's table.
TEST_F(CaseFileTest, AccumulatedIncomeColumnsAreWrittenAndReadBack) {
    Row record(CaseTable(u"TAB_PROCESSO"));
    record.setInteger(u"PROCESSO_ID", kCase);
    record.setInteger(u"NUMERO", kCase);
    Row tax(CaseTable(u"TAB_IR"));
    tax.setInteger(u"PROCESSO_ID", kCase);
    tax.setText(u"TIPO_TRIBUTACAO", QStringLiteral("R"));
    tax.setInteger(u"NUMERO_DEPENDENTES", 3);
    tax.setMoney(u"DESPESAS_JUDICIAIS", Money::fromUnits(12'345'678));
    tax.setInteger(u"NUMERO_MESES", 27);
    tax.setMoney(u"IR_ANO", Money::fromUnits(12'557'500));
    InsertRows(program.database(), {record, tax});
    const QByteArray bytes = CaseFileBytes(program.database(), kCase);
    EXPECT_TRUE(bytes.contains("  <TIPO_TRIBUTACAO>R</TIPO_TRIBUTACAO>\r\n"));
    // Four decimal places come out in full: 12345678 units give "1234,5678".
    EXPECT_TRUE(bytes.contains("  <DESPESAS_JUDICIAIS>1234,5678</DESPESAS_JUDICIAIS>\r\n"));

    importBytes(bytes);
    const Row reread = RowStore(program.database()).caseRows(CaseTable(u"TAB_IR"), kCase).front();
    EXPECT_EQ(reread.text(u"TIPO_TRIBUTACAO"), QStringLiteral("R"));
    EXPECT_EQ(reread.integer(u"NUMERO_DEPENDENTES"), 3);
    EXPECT_EQ(reread.money(u"DESPESAS_JUDICIAIS"), Money::fromUnits(12'345'678));
    EXPECT_EQ(reread.integer(u"NUMERO_MESES"), 27);
    EXPECT_EQ(reread.money(u"IR_ANO"), Money::fromUnits(12'557'500));
    EXPECT_EQ(CaseFileBytes(program.database(), kCase), bytes);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// The weekly rest's choice and local holidays travel in TAB_RSR; a row without them (every file
// written before they existed) reads them as null, one sixth.
TEST_F(CaseFileTest, WeeklyRestCalendarAndLocalHolidaysAreWrittenAndReadBack) {
    Row record(CaseTable(u"TAB_PROCESSO"));
    record.setInteger(u"PROCESSO_ID", kCase);
    record.setInteger(u"NUMERO", kCase);
    Row rest(CaseTable(u"TAB_RSR"));
    rest.setInteger(u"PROCESSO_ID", kCase);
    rest.setText(u"SOBRE_HORA_EXTRA", QStringLiteral("S"));
    rest.setText(u"TIPO_CALCULO", QStringLiteral("C"));
    rest.setText(u"FERIADOS_LOCAIS", QStringLiteral("20/01/2024;13/06/2024"));
    InsertRows(program.database(), {record, rest});
    const QByteArray bytes = CaseFileBytes(program.database(), kCase);
    EXPECT_TRUE(bytes.contains("  <TIPO_CALCULO>C</TIPO_CALCULO>\r\n"));
    EXPECT_TRUE(bytes.contains("  <FERIADOS_LOCAIS>20/01/2024;13/06/2024</FERIADOS_LOCAIS>\r\n"));

    importBytes(bytes);
    const std::vector<Row> reread =
        RowStore(program.database()).caseRows(CaseTable(u"TAB_RSR"), kCase);
    ASSERT_EQ(reread.size(), 1U);
    EXPECT_EQ(reread.front().text(u"TIPO_CALCULO"), QStringLiteral("C"));
    EXPECT_EQ(reread.front().text(u"FERIADOS_LOCAIS"), QStringLiteral("20/01/2024;13/06/2024"));
    EXPECT_EQ(CaseFileBytes(program.database(), kCase), bytes);
    EXPECT_TRUE(prompts.messages.isEmpty());
}

// Rows of another case, or of none, are dropped with a message naming the file, the line and
// the table, also when they come before the case record; the import tells how many it dropped.
TEST_F(CaseFileTest, RowsOfAnotherCaseAreDroppedWithAMessage) {
    const QString file = path(QStringLiteral("c.QRA.XML"));
    WriteBytes(
        file, "<PROCESSO>\r\n"
              " <TAB_FGTS><PROCESSO_ID>55</PROCESSO_ID></TAB_FGTS>\r\n"
              " <TAB_PROCESSO><PROCESSO_ID>123</PROCESSO_ID><NUMERO>123</NUMERO></TAB_PROCESSO>\r\n"
              " <TAB_JUROS><PROCESSO_ID>9</PROCESSO_ID></TAB_JUROS>\r\n"
              " <TAB_JUROS></TAB_JUROS>\r\n"
              " <TAB_PROCESSO><PROCESSO_ID>124</PROCESSO_ID><NUMERO>124</NUMERO></TAB_PROCESSO>\r\n"
              " <TAB_INSS><PROCESSO_ID>123</PROCESSO_ID></TAB_INSS>\r\n"
              "</PROCESSO>\r\n");
    // This local name hides the fixture's Feedback member for the call below.
    StatusSink silent;
    // Four rows are dropped: TAB_FGTS of case 55, TAB_JUROS of case 9, TAB_JUROS with no id, and
    // the case record of 124.
    EXPECT_EQ(ImportCaseFileRows(program.database(), file, prompts, silent), 4);
    const QString quoted = QLatin1Char('"') + file + QLatin1Char('"');
    // Rows after the case record get one message each, with their line number. The row that came
    // before it is counted per table in a closing message that has no line number.
    EXPECT_EQ(prompts.messages,
              (QStringList{QStringLiteral("Arquivo %1, linha 4, tabela TAB_JUROS: a linha pertence "
                                          "ao processo 9, não ao processo 123 e foi ignorada.")
                               .arg(quoted),
                           QStringLiteral("Arquivo %1, linha 5, tabela TAB_JUROS: a linha pertence "
                                          "a nenhum processo (PROCESSO_ID vazio) e foi ignorada.")
                               .arg(quoted),
                           QStringLiteral("Arquivo %1, linha 6, tabela TAB_PROCESSO: a linha "
                                          "pertence ao processo 124, não ao processo 123 e foi "
                                          "ignorada.")
                               .arg(quoted),
                           QStringLiteral("Arquivo %1, tabela TAB_FGTS: 1 linha(s) de outro "
                                          "processo ou sem PROCESSO_ID foram ignoradas.")
                               .arg(quoted)}));
    const RowStore store(program.database());
    EXPECT_TRUE(store.caseRows(CaseTable(u"TAB_FGTS"), 55).empty());
    EXPECT_EQ(store.caseRows(CaseTable(u"TAB_INSS"), 123).size(), 1u);
    EXPECT_EQ(
        program.database().scalar(QStringLiteral("SELECT count(*) FROM TAB_PROCESSO")).toInt(), 1);
}

TEST_F(CaseFileTest, EntitiesAreDecodedAndABareAmpersandStays) {
    // Each known entity is decoded once, so "&amp;amp;" becomes "&amp;"; "&lt" without a semicolon
    // and a bare "&" are kept as written.
    importBytes("<PROCESSO><TAB_PROCESSO><PROCESSO_ID>1</PROCESSO_ID>"
                "<RECLAMANTE_PRINCIPAL>A &amp; B &lt;C&gt; &lt &amp;amp; D & E"
                "</RECLAMANTE_PRINCIPAL></TAB_PROCESSO></PROCESSO>");
    EXPECT_EQ(ReadCaseRecord(program.database(), 1)->text(u"RECLAMANTE_PRINCIPAL"),
              QStringLiteral("A & B <C> &lt &amp; D & E"));
}

TEST_F(CaseFileTest, BadFilesAreRefusedAndChangeNothing) {
    InsertRows(program.database(), FullCaseRows(kCase));
    const std::vector<QStringList> before = storedTexts();
    const QString file = path(QStringLiteral("c.QRA.XML"));
    const QString quoted = QLatin1Char('"') + file + QLatin1Char('"');
    struct Case {
        QByteArray bytes;
        QString message;
    };
    const Case cases[] = {
        {"<PROCESSO>\r\n <TAB_XPTO>\r\n  <PROCESSO_ID>123</PROCESSO_ID>\r\n </TAB_XPTO>\r\n"
         "</PROCESSO>\r\n",
         QStringLiteral("O arquivo %1 não contém os dados do processo.").arg(quoted)},
        {SmallCase(" <TAB_FGTS><PROCESSO_ID>123</PROCESSO_ID></TAB_FGTS>\r\n"
                   " <TAB_FGTS><PROCESSO_ID>123</PROCESSO_ID></TAB_FGTS>\r\n"),
         QStringLiteral("Estrutura com informações repetidas :TAB_FGTS (arquivo %1, linha 7).")
             .arg(quoted)},
        {"<CALCULO>\r\n <TAB_PROCESSO>\r\n </TAB_PROCESSO>\r\n</CALCULO>\r\n",
         QStringLiteral("Arquivo %1 não respeita as regras definidas.").arg(quoted)},
        {SmallCase(" <TAB_SALARIO><PROCESSO_ID>123</PROCESSO_ID><ANO>1.5</ANO></TAB_SALARIO>\r\n"),
         QStringLiteral(
             "Arquivo %1, linha 6, tabela TAB_SALARIO: valor \"1.5\" inválido para a coluna ANO.")
             .arg(quoted)},
        {SmallCase(" <TAB_JUROS><PROCESSO_ID>123</PROCESSO_ID>"
                   "<DATA_FIM_JUROS>2009-03-31</DATA_FIM_JUROS></TAB_JUROS>\r\n"),
         QStringLiteral("Arquivo %1, linha 6, tabela TAB_JUROS: valor \"2009-03-31\" inválido "
                        "para a coluna DATA_FIM_JUROS.")
             .arg(quoted)},
        {SmallCase(" <TAB_FGTS>\r\n  <PROCESSO_ID>123\r\n </TAB_FGTS>\r\n"),
         QStringLiteral("O arquivo %1 está danificado: o elemento <PROCESSO_ID> não foi fechado.")
             .arg(quoted)},
        {SmallCase(" <TAB_FGTS>\r\n  <PROCESSO_ID>123</PROCESSO_ID> > <\r\n </TAB_FGTS>\r\n"),
         QStringLiteral("O arquivo %1 está danificado: \"> <\" não é um elemento válido.")
             .arg(quoted)},
        {"<PROCESSO>\r\n</PROCESSO>\r\n",
         QStringLiteral("O arquivo %1 não contém os dados do processo.").arg(quoted)},
        {"\xEF\xBB\xBF" + SmallCase(""),
         QStringLiteral("O arquivo %1 está gravado em UTF-8; os arquivos de processo devem usar o "
                        "código de página Windows-1252.")
             .arg(quoted)},
        {SmallCase("").replace("123</NUMERO>", "123</NUMERO><RECLAMANTE_PRINCIPAL>Jo\xC3\xA3o"
                                               "</RECLAMANTE_PRINCIPAL>"),
         QStringLiteral("O arquivo %1 está gravado em UTF-8; os arquivos de processo devem usar o "
                        "código de página Windows-1252.")
             .arg(quoted)},
        // A damaged salary-history row would make the run build the whole history again.
        {SmallCase(" <TAB_VARIACAO_SALARIAL>\r\n  <PROCESSO_ID>123</PROCESSO_ID>\r\n"
                   "  <ANO></ANO>\r\n  <MES>5</MES>\r\n </TAB_VARIACAO_SALARIAL>\r\n"),
         QStringLiteral("Arquivo %1, linha 6, tabela TAB_VARIACAO_SALARIAL: a coluna ANO da "
                        "chave está vazia ou ausente.")
             .arg(quoted)},
        {SmallCase(" <TAB_VARIACAO_SALARIAL><PROCESSO_ID>123</PROCESSO_ID><ANO>2005</ANO>"
                   "<SALARIO_FIXO>1000</SALARIO_FIXO></TAB_VARIACAO_SALARIAL>\r\n"),
         QStringLiteral("Arquivo %1, linha 6, tabela TAB_VARIACAO_SALARIAL: a coluna MES da "
                        "chave está vazia ou ausente.")
             .arg(quoted)},
        {SmallCase(
             " <TAB_FGTS>\r\n  <PROCESSO_ID>123</PROCESSO_ID>\r\n </TAB_FGTS>\r\n <TAB_SALARIO>"
             "<PROCESSO_ID>123</PROCESSO_ID><BASE_CALCULO>1E300</BASE_CALCULO>"
             "</TAB_SALARIO>\r\n"),
         QStringLiteral("Arquivo %1, linha 9, tabela TAB_SALARIO: valor \"1E300\" acima do máximo "
                        "aceito na coluna BASE_CALCULO (valor máximo 99.999.999.999.999,9999).")
             .arg(quoted)},
        // Long values and tags are cut short in the message.
        {SmallCase(" <TAB_SALARIO><PROCESSO_ID>123</PROCESSO_ID><ANO>" + QByteArray(100000, '7') +
                   "</ANO></TAB_SALARIO>\r\n"),
         QStringLiteral("Arquivo %1, linha 6, tabela TAB_SALARIO: valor \"%2…\" inválido para a "
                        "coluna ANO.")
             .arg(quoted, QString(40, u'7'))},
        // A NUL byte is damage, not another encoding.
        {SmallCase(QByteArray(" <TAB_FGTS>\r\n  <PROCESSO_ID>12") + '\0' +
                   "</PROCESSO_ID>\r\n </TAB_FGTS>\r\n"),
         QStringLiteral("O arquivo %1 está danificado: há um byte nulo na linha 7.").arg(quoted)},
        {QByteArray("\xFF\xFE<\0P\0", 6),
         QStringLiteral("O arquivo %1 está gravado em UTF-16; os arquivos de processo devem usar o "
                        "código de página Windows-1252.")
             .arg(quoted)},
    };
    // importError writes each case's bytes afresh. The file must come back unchanged and the
    // stored case must match its state before, so a refused import leaves the tables as they were.
    for (const Case& c : cases) {
        EXPECT_EQ(importError(c.bytes), c.message);
        EXPECT_EQ(ReadBytes(file), c.bytes) << "the file is only read";
        EXPECT_EQ(storedTexts(), before) << "the case tables are as they were";
    }
}

TEST_F(CaseFileTest, AFailedWriteKeepsThePreviousFile) {
    InsertRows(program.database(), FullCaseRows(kCase));
    const QString file = path(QStringLiteral("c.QRA.XML"));
    WriteBytes(file, "previous");

    // A file-size limit makes the write fail part way, as a full disk would.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit original{};
    getrlimit(RLIMIT_FSIZE, &original);
    rlimit small = original;
    small.rlim_cur = 100;
    setrlimit(RLIMIT_FSIZE, &small);
    QString message;
    try {
        ExportCaseFile(program.database(), file, kCase, program.folder());
    } catch (const Error& error) {
        message = error.message();
    }
    setrlimit(RLIMIT_FSIZE, &original);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_TRUE(
        message.startsWith(QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(file)))
        << message.toStdString();
    // The old content survives, and no temporary file matching "c.QRA.XML*" is left in the folder.
    EXPECT_EQ(ReadBytes(file), QByteArray("previous"));
    EXPECT_EQ(QDir(program.folder()).entryList({QStringLiteral("c.QRA.XML*")}, QDir::Files),
              QStringList{QStringLiteral("c.QRA.XML")})
        << "no temporary file is left behind";

    // A path inside a folder that does not exist makes the export throw. Neither failed export
    // entered the recent list.
    const QString missing = path(QStringLiteral("Sem Pasta/c.QRA.XML"));
    EXPECT_THROW(ExportCaseFile(program.database(), missing, kCase, program.folder()), Error);
    EXPECT_TRUE(RecentFiles(program.folder()).entries().isEmpty());
}

// A value the code page cannot hold, slipped by the checks of entry, is named and nothing is
// written.
TEST_F(CaseFileTest, ACharacterOutsideTheCodePageIsNamedAndTheFileKept) {
    InsertRows(program.database(), FullCaseRows(kCase));
    // Direct SQL skips the entry checks, so a character that Windows-1252 cannot hold reaches the
    // table.
    program.database().execute(
        QStringLiteral("UPDATE TAB_PROCESSO SET RECLAMANTE_PRINCIPAL = ? WHERE PROCESSO_ID = ?"),
        {QStringLiteral("José 漢"), kCase});
    const QString file = path(QStringLiteral("c.QRA.XML"));
    WriteBytes(file, "previous");
    try {
        WriteCaseFile(program.database(), file, kCase);
        ADD_FAILURE() << "written";
    } catch (const Error& error) {
        EXPECT_EQ(
            error.message(),
            QStringLiteral("O caractere \"漢\" não pode ser gravado no arquivo do processo."));
    }
    EXPECT_EQ(ReadBytes(file), QByteArray("previous"));
}

TEST_F(CaseFileTest, RecentListKeepsTheLastNineOldestFirst) {
    InsertRows(program.database(), FullCaseRows(kCase));
    QStringList written;
    // Ten exports, but the list keeps only the last nine, so written.mid(1) drops the first.
    for (int i = 1; i <= 10; ++i) {
        written << path(QStringLiteral("caso%1.QRA.XML").arg(i));
        ExportCaseFile(program.database(), written.last(), kCase, program.folder());
    }
    EXPECT_EQ(RecentFiles(program.folder()).entries(), written.mid(1));

    // A path already listed moves to the end instead of entering twice.
    ExportCaseFile(program.database(), written[3], kCase, program.folder());
    QStringList expected = written.mid(1);
    // Exporting written[3] again moves it to the end; the list still holds nine entries.
    expected.move(expected.indexOf(written[3]), expected.size() - 1);
    EXPECT_EQ(RecentFiles(program.folder()).entries(), expected);
    // UltimosArquivos.txt in the program folder is Windows-1252 with CRLF after every entry, the
    // last one included.
    EXPECT_EQ(ReadBytes(program.folder() + QStringLiteral("UltimosArquivos.txt")),
              *EncodeWindows1252(expected.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")));

    // Paths are compared without regard to letter case.
    RecentFiles recent(program.folder());
    // The upper-cased path matches the existing entry, which moves to the end instead of being
    // added a second time.
    recent.touch(written[5].toUpper());
    expected.move(expected.indexOf(written[5]), expected.size() - 1);
    EXPECT_EQ(recent.entries(), expected);
}

} // namespace
} // namespace quorra::test
