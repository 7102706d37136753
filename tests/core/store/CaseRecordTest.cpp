#include "core/store/CaseRecord.h"

#include "base/Error.h"
#include "base/Feedback.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/reference/ReferenceLookup.h"
#include "core/store/CaseFileFixtures.h"
#include "core/store/CaseRecordStore.h"
#include "core/store/CaseTables.h"
#include "core/store/NameValueFile.h"
#include "core/store/NewCaseForm.h"
#include "support/QtPrinters.h"
#include "support/TestFolders.h"

#include <QDir>
#include <QFile>
#include <functional>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

Row Numbered(qint64 number, int year, int court, int region, int sequence, int checkDigit = 0) {
    Row record(CaseTable(u"TAB_PROCESSO"));
    record.setInteger(u"PROCESSO_ID", number);
    record.setInteger(u"NUMERO", number);
    record.setInteger(u"ANO", year);
    record.setInteger(u"VARA", court);
    record.setInteger(u"REGIONAL", region);
    record.setInteger(u"SEQUENCIAL", sequence);
    record.setInteger(u"DV", checkDigit);
    return record;
}

TEST(CaseNumber, CheckDigitAndTexts) {
    const Row record = Numbered(123, 2005, 1, 10, 0, 5);
    EXPECT_EQ(CheckDigitString(record), QStringLiteral("0012320050011000"));
    EXPECT_EQ(CaseCheckDigit(record), 5);
    EXPECT_EQ(DisplayKey(record), QStringLiteral("00123.2005.001.10.00.5"));
    EXPECT_EQ(DisplayKeyWithoutCheckDigit(record), QStringLiteral("00123.2005.001.10.00"));
    EXPECT_EQ(CaseFileName(record), QStringLiteral("00123.2005.001.10.00.QRA.XML"));

    struct Case {
        qint64 number;
        int year, court, region, sequence;
        int digit;
    };
    const Case cases[] = {
        {1, 0, 0, 0, 0, 5},            // 5 x 1
        {2, 0, 0, 0, 0, 0},            // 5 x 2 = 10: a remainder of 10 gives 0
        {11, 0, 0, 0, 0, 0},           // 6 + 5 = 11: a multiple of 11
        {87783, 2009, 258, 20, 27, 5}, // the sample cases
        {32644, 2020, 54, 6, 14, 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CaseCheckDigit(Numbered(c.number, c.year, c.court, c.region, c.sequence)),
                  c.digit)
            << c.number;
    }
}

class CaseRecordTest : public ::testing::Test {
protected:
    void SetUp() override {
        Feedback silent;
        CreateCaseTables(program.database(), silent);
        for (const QDate& date : {kStart, kEnd, kUpdate})
            program.insertIndex(date, 1.5);
    }

    Row validRecord() const {
        Row record = Numbered(123, 2005, 1, 10, 0, 5);
        record.setDate(u"DATA_INICIO_PACTO", kStart);
        record.setDate(u"DATA_FIM_PACTO", kEnd);
        record.setDate(u"DATA_ATUALIZACAO", kUpdate);
        return record;
    }

    static inline const QDate kStart{2005, 1, 10};
    static inline const QDate kEnd{2008, 6, 30};
    static inline const QDate kUpdate{2009, 3, 31};
    static inline const QDate kToday{2009, 4, 15};
    TestProgram program;
};

TEST_F(CaseRecordTest, DateChecksComeInTheirOrder) {
    const ReferenceLookup lookup(program.database());
    EXPECT_EQ(CheckCaseDates(validRecord(), lookup, kToday), std::nullopt);
    program.insertIndex(QDate(2009, 4, 20), 1.6);
    struct Case {
        std::function<void(Row&)> change;
        const char* message;
        const char* field;
    };
    const Case cases[] = {
        {[](Row& r) { r.setDate(u"DATA_ATUALIZACAO", QDate(2008, 6, 1)); },
         "Data de Atualização deve ser MAIOR ou IGUAL a data da Dispensa.", "DATA_ATUALIZACAO"},
        {[](Row& r) { r.setDate(u"DATA_ATUALIZACAO", QDate(2009, 3, 30)); },
         "Não existe índice de Correção Monetária para a data de atualização.", "DATA_ATUALIZACAO"},
        {[](Row& r) { r.setNull(u"DATA_ATUALIZACAO"); },
         "Data de Atualização deve ser MAIOR ou IGUAL a data da Dispensa.", "DATA_ATUALIZACAO"},
        {[](Row& r) {
             r.setDate(u"DATA_FIM_PACTO", QDate(2009, 4, 20));
             r.setDate(u"DATA_ATUALIZACAO", QDate(2009, 4, 20));
         },
         "Data da Dispensa deve ser MENOR ou IGUAL que a data do Computador.", "DATA_FIM_PACTO"},
        {[](Row& r) { r.setDate(u"DATA_INICIO_PACTO", kEnd); },
         "Data da Dispensa deve ser MAIOR que o Início do Pacto.", "DATA_FIM_PACTO"},
        {[](Row& r) { r.setDate(u"DATA_INICIO_PACTO", QDate(2005, 1, 11)); },
         "Não existe índice de Correção Monetária para a data de Início do Pacto.",
         "DATA_INICIO_PACTO"},
        {[](Row& r) { r.setDate(u"DATA_FIM_PACTO", QDate(2008, 6, 29)); },
         "Não existe índice de Correção Monetária para a data da Dispensa.", "DATA_FIM_PACTO"},
        // Several faults: the first check in the order speaks.
        {[](Row& r) {
             r.setDate(u"DATA_INICIO_PACTO", QDate(2009, 1, 1));
             r.setDate(u"DATA_ATUALIZACAO", QDate(2008, 1, 1));
         },
         "Data de Atualização deve ser MAIOR ou IGUAL a data da Dispensa.", "DATA_ATUALIZACAO"},
    };
    for (const Case& c : cases) {
        Row record = validRecord();
        c.change(record);
        EXPECT_EQ(CheckCaseDates(record, lookup, kToday),
                  (RecordFailure{QString::fromUtf8(c.message), QString::fromLatin1(c.field)}))
            << c.message;
    }
}

TEST_F(CaseRecordTest, NewCaseStartsFromItsDefaultsAndTheRememberedFields) {
    NameValueFile remembered;
    for (const auto& [name, value] :
         {std::pair{"ANO", "2007"}, {"VARA", "3"}, {"REGIONAL", "10"}, {"SEQ", "0"}})
        remembered.setValue(QString::fromLatin1(name), QString::fromLatin1(value));
    remembered.save(NewCaseFieldsPath(program.folder()));

    // Today after the latest index: the update date is the latest index date.
    NewCaseForm form(program.database(), program.folder(), program.folder(), kToday);
    const Row& record = form.record();
    EXPECT_EQ(record.date(u"DATA_ATUALIZACAO"), kUpdate);
    EXPECT_EQ(record.text(u"UNIDADE_SALARIO_FIXO"), QStringLiteral("V"));
    EXPECT_EQ(record.text(u"CALCULA_JUROS"), QStringLiteral("N"));
    EXPECT_EQ(record.text(u"CALCULA_OUTROS_DEB"), QStringLiteral("N"));
    EXPECT_TRUE(record.isNull(u"NUMERO"));
    EXPECT_EQ(record.integer(u"ANO"), 2007);
    EXPECT_EQ(record.integer(u"VARA"), 3);
    EXPECT_EQ(record.integer(u"REGIONAL"), 10);
    EXPECT_EQ(record.integer(u"SEQUENCIAL"), 0);
    EXPECT_EQ(form.initialFocus(), QStringLiteral("NUMERO"));

    // Today before the latest index: today.
    remembered.setValue(QStringLiteral("NUMERO"), QStringLiteral("77"));
    remembered.save(NewCaseFieldsPath(program.folder()));
    NewCaseForm early(program.database(), program.folder(), program.folder(), QDate(2009, 1, 5));
    EXPECT_EQ(early.record().date(u"DATA_ATUALIZACAO"), QDate(2009, 1, 5));
    EXPECT_EQ(early.initialFocus(), QStringLiteral("DATA_INICIO_PACTO"));

    for (const auto& [typed, expanded] : {std::pair{7, 2007}, {98, 1998}, {2031, 2031}}) {
        early.record().setInteger(u"ANO", typed);
        early.expandYear(2026);
        EXPECT_EQ(early.record().integer(u"ANO"), expanded);
    }
    early.record().setNull(u"ANO");
    early.expandYear(2026);
    EXPECT_EQ(early.record().integer(u"ANO"), 2000);
}

TEST_F(CaseRecordTest, NewCaseChecksThenStoresAndRemembersTheFields) {
    NewCaseForm form(program.database(), program.folder(), program.folder(), kToday);
    Row& record = form.record();
    for (const auto& [column, value] : {std::pair{"NUMERO", 123},
                                        {"ANO", 2005},
                                        {"VARA", 1},
                                        {"REGIONAL", 10},
                                        {"SEQUENCIAL", 0}})
        record.setInteger(QString::fromLatin1(column), value);
    record.setDate(u"DATA_INICIO_PACTO", QDate(2005, 1, 11));
    record.setDate(u"DATA_FIM_PACTO", QDate(2009, 4, 16));

    QFile existing(program.folder() + QStringLiteral("00123.2005.001.10.00.QRA.XML"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly));
    existing.close();
    const auto failure = [&] { return form.post().value_or(RecordFailure{}); };
    EXPECT_EQ(failure(),
              (RecordFailure{QStringLiteral("Já existe um processo com esta identificação."),
                             QStringLiteral("NUMERO")}));
    existing.remove();
    EXPECT_EQ(
        failure().message,
        QStringLiteral("Não existe índice de Correção Monetária para a data de Início do Pacto."));
    record.setDate(u"DATA_INICIO_PACTO", kStart);
    EXPECT_EQ(failure().message,
              QStringLiteral("Data da Dispensa deve ser MENOR ou IGUAL que a data do Computador."));
    record.setDate(u"DATA_FIM_PACTO", kStart);
    EXPECT_EQ(failure().message,
              QStringLiteral("Data da Dispensa deve ser MAIOR que o Início do Pacto."));
    record.setDate(u"DATA_FIM_PACTO", QDate(2008, 6, 29));
    EXPECT_EQ(
        failure(),
        (RecordFailure{
            QStringLiteral("Não existe índice de Correção Monetária para a data da Dispensa."),
            QStringLiteral("DATA_FIM_PACTO")}));
    record.setDate(u"DATA_FIM_PACTO", kEnd);
    record.setNull(u"VARA");
    EXPECT_EQ(failure(), (RecordFailure{QStringLiteral("O campo Vara deve ser preenchido."),
                                        QStringLiteral("VARA")}));
    EXPECT_FALSE(ReadCaseRecord(program.database(), 123))
        << "nothing is stored before the checks pass";

    record.setInteger(u"VARA", 1);
    EXPECT_EQ(form.post(), std::nullopt);
    EXPECT_EQ(form.caseId(), 123);
    const auto stored = ReadCaseRecord(program.database(), 123);
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->integer(u"DV"), 5);
    EXPECT_EQ(DisplayKey(*stored), QStringLiteral("00123.2005.001.10.00.5"));
    QFile fields(NewCaseFieldsPath(program.folder()));
    ASSERT_TRUE(fields.open(QIODevice::ReadOnly));
    EXPECT_EQ(fields.readAll(), QByteArray("ANO=2005\r\nVARA=1\r\nREGIONAL=10\r\nSEQ=0\r\n"));

    // The same number again while the first case is still in the case tables.
    NewCaseForm second(program.database(), program.folder(), program.folder(), kToday);
    second.record() = *stored;
    EXPECT_THROW(second.post(), Error);
}

TEST_F(CaseRecordTest, RenumberingMovesEveryRowOfTheCase) {
    std::vector<Row> rows = FullCaseRows(123);
    rows.front().setInteger(u"NUMERO", 123);
    InsertRows(program.database(), rows);
    InsertRows(program.database(), {Numbered(900, 2005, 1, 1, 1)});

    EXPECT_EQ(RenumberCase(program.database(), 123,
                           {QStringLiteral("456"), QStringLiteral("2010"), QStringLiteral("2"),
                            QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("9")}),
              std::nullopt);
    EXPECT_TRUE(StoredCaseRows(program.database(), 123).empty());
    const std::vector<Row> moved = StoredCaseRows(program.database(), 456);
    ASSERT_EQ(moved.size(), rows.size());
    const Row& record = moved.front();
    EXPECT_EQ(DisplayKey(record), QStringLiteral("00456.2010.002.03.04.9")) << "DV as typed";
    EXPECT_EQ(record.integer(u"PROCESSO_ID"), 456);
    EXPECT_EQ(RowTexts(moved[1]).mid(2), RowTexts(rows[1]).mid(2)) << "only the identifier changes";

    // Another case already has the number: refused, nothing moves.
    const CaseNumberFields taken{QStringLiteral("900"), QStringLiteral("2010"),
                                 QStringLiteral("2"),   QStringLiteral("3"),
                                 QStringLiteral("4"),   QStringLiteral("9")};
    EXPECT_THROW(RenumberCase(program.database(), 456, taken), Error);
    EXPECT_EQ(StoredCaseRows(program.database(), 456).size(), rows.size());

    const CaseNumberFields empty{QStringLiteral("457"), QString(),           QStringLiteral("2"),
                                 QStringLiteral("3"),   QStringLiteral("4"), QStringLiteral("9")};
    EXPECT_EQ(
        RenumberCase(program.database(), 456, empty),
        (RecordFailure{QStringLiteral("O campo Ano deve ser preenchido."), QStringLiteral("ANO")}));
    EXPECT_EQ(StoredCaseRows(program.database(), 456).size(), rows.size());
}

} // namespace
} // namespace quorra::test
