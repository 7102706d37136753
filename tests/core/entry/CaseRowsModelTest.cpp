/*
 * Tests CaseRowsModel over a CaseFixture database, using one table in two write modes. In cached
 * mode, edits, inserts and deletes stay in the model until writeChanges runs inside a Transaction.
 * The test then commits and calls reload, and the table is compared against a snapshot taken
 * before the model was opened. In immediate mode, each post or removal reaches the table at once.
 * Other tests cover how typed text is read with Brazilian separators, how cells are shown,
 * beforePost checks, required columns and markAll.
 */
#include "core/entry/CaseRowsModel.h"

#include "core/database/Database.h"
#include "core/entry/PeriodChecks.h"
#include "support/CaseFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

// Every open and openSingleRow below uses the fixture's case id, so the model sees the rows that
// fixture.insert adds.
constexpr qint64 kCase = CaseFixture::kCase;

// Other credits of a case: a keyed table with texts, months and amounts.
class CachedRowsTest : public ::testing::Test {
protected:
    // The three rows are months 1, 2 and 3 of 2019. Bônus appears twice, so the rows differ only
    // by month.
    void SetUp() override {
        fixture.insert("TAB_OUTROS_CREDITO",
                       {{"DESCRICAO", "Bônus"}, {"ANO", "2019"}, {"MES", "1"}, {"VALOR", "100"}});
        fixture.insert("TAB_OUTROS_CREDITO",
                       {{"DESCRICAO", "Bônus"}, {"ANO", "2019"}, {"MES", "2"}, {"VALOR", "200"}});
        fixture.insert("TAB_OUTROS_CREDITO",
                       {{"DESCRICAO", "Prêmio"}, {"ANO", "2019"}, {"MES", "3"}, {"VALOR", "300"}});
        // The snapshot is taken before open, so each later comparison with before proves that
        // nothing cached reached the table.
        before = stored();
        rows.open(kCase);
    }

    QStringList stored() {
        // Returns one "COLUMN=value" text per stored row. ANO is left out, and VALOR_DEVIDO is
        // kept so that a result written by someone else can be seen.
        return fixture.stored("TAB_OUTROS_CREDITO", {"DESCRICAO", "MES", "VALOR", "VALOR_DEVIDO"});
    }

    void type(const char* column, const char* text) {
        // A nullopt result means the text was accepted. If the ASSERT fails, it returns only from
        // this helper, so the calling test goes on.
        ASSERT_EQ(
            rows.setTypedText(rows.section(QString::fromLatin1(column)), QString::fromUtf8(text)),
            std::nullopt)
            << column;
    }

    // Writes the cached changes as the OK of a grid dialog does.
    void store() {
        // If writeChanges throws, the transaction is never committed. The reload afterwards makes
        // the cache match what was committed, which is why hasChanges reads false after a store.
        Transaction transaction(fixture.database());
        rows.writeChanges();
        transaction.commit();
        rows.reload();
    }

    CaseFixture fixture;
    // This member is declared after fixture, so the database already exists when the model is
    // built over it.
    CaseRowsModel rows{fixture.database(), CaseTable(u"TAB_OUTROS_CREDITO"), WriteMode::Cached};
    QStringList before;
};

TEST_F(CachedRowsTest, EditsInsertsAndDeletesReachTheTableOnlyWhenStored) {
    type("VALOR", "1.234,56");
    ASSERT_EQ(rows.post(), std::nullopt);
    // Leaving row 0 posts it. removeCurrent then drops Prêmio, which is row 2, from the cache
    // only.
    ASSERT_EQ(rows.moveTo(2), std::nullopt);
    rows.removeCurrent();
    ASSERT_EQ(rows.append(), std::nullopt);
    // append leaves the new row in Insert state until the post below.
    EXPECT_EQ(rows.state(), RowState::Insert);
    type("DESCRICAO", "Comissão");
    type("ANO", "2019");
    type("MES", "4");
    type("VALOR", "50,5");
    ASSERT_EQ(rows.post(), std::nullopt);
    // The engine writes its result into a row meanwhile: storing the user's rows keeps it.
    fixture.database().execute(QStringLiteral("UPDATE TAB_OUTROS_CREDITO SET VALOR_DEVIDO = ? "
                                              "WHERE MES = 1"),
                               {QVariant::fromValue<qlonglong>(99990000)});
    // The raw 99990000 written to VALOR_DEVIDO reads back as 9999. This matches the four decimals
    // kept for amounts elsewhere in these tests.
    QStringList withResult = before;
    withResult[0] = QStringLiteral("DESCRICAO=Bônus MES=1 VALOR=100 VALOR_DEVIDO=9999");
    EXPECT_EQ(stored(), withResult);
    EXPECT_TRUE(rows.hasChanges());

    // The stored row with MES=1 keeps VALOR_DEVIDO=9999 even though the cache loaded that column
    // empty. This shows that the write does not copy the cached row's untouched columns over the
    // table.
    store();
    EXPECT_EQ(stored(), QStringList({
                            QStringLiteral("DESCRICAO=Bônus MES=1 VALOR=1234,56 VALOR_DEVIDO=9999"),
                            QStringLiteral("DESCRICAO=Bônus MES=2 VALOR=200 VALOR_DEVIDO="),
                            QStringLiteral("DESCRICAO=Comissão MES=4 VALOR=50,5 VALOR_DEVIDO="),
                        }));
    EXPECT_FALSE(rows.hasChanges());
}

TEST_F(CachedRowsTest, ClosingDropsEveryChange) {
    type("VALOR", "1");
    ASSERT_EQ(rows.post(), std::nullopt);
    ASSERT_EQ(rows.moveTo(1), std::nullopt);
    rows.removeCurrent();
    ASSERT_EQ(rows.append(), std::nullopt);
    type("DESCRICAO", "Novo");
    type("ANO", "2019");
    type("MES", "5");
    type("VALOR", "1");
    // close drops the posted edit, the removal and the unposted new row together, and writes none
    // of them.
    rows.close();
    EXPECT_EQ(stored(), before);
    rows.open(kCase);
    // Reopening reads the three original rows back with no pending changes.
    EXPECT_EQ(rows.count(), 3);
    EXPECT_FALSE(rows.hasChanges());
}

// The two Bônus rows swap months 1 and 2, and month 3 is deleted and then inserted again. Midway
// through either change, two rows would hold the same key, yet the store below must succeed and
// give the swapped result.
TEST_F(CachedRowsTest, KeysMayBeSwappedAndAFreedKeyTakenAgain) {
    // Right after open, the current row is 0.
    type("MES", "2"); // Bônus 1 -> 2
    ASSERT_EQ(rows.moveTo(1), std::nullopt);
    type("MES", "1"); // Bônus 2 -> 1
    ASSERT_EQ(rows.moveTo(2), std::nullopt);
    rows.removeCurrent(); // Prêmio 3 goes, and a new Prêmio 3 comes
    ASSERT_EQ(rows.append(), std::nullopt);
    type("DESCRICAO", "Prêmio");
    type("ANO", "2019");
    type("MES", "3");
    type("VALOR", "7");
    ASSERT_EQ(rows.post(), std::nullopt);
    store();
    EXPECT_EQ(stored(), QStringList({
                            QStringLiteral("DESCRICAO=Bônus MES=1 VALOR=200 VALOR_DEVIDO="),
                            QStringLiteral("DESCRICAO=Bônus MES=2 VALOR=100 VALOR_DEVIDO="),
                            QStringLiteral("DESCRICAO=Prêmio MES=3 VALOR=7 VALOR_DEVIDO="),
                        }));
}

// The new row repeats Bônus/2019/2, the key of a stored row, so writeChanges throws
// DuplicateKeyError.
TEST_F(CachedRowsTest, ARefusedStoreLeavesTableAndCacheAsTheyWere) {
    type("VALOR", "5");
    ASSERT_EQ(rows.post(), std::nullopt);
    ASSERT_EQ(rows.append(), std::nullopt);
    type("DESCRICAO", "Bônus");
    type("ANO", "2019");
    type("MES", "2"); // the key of a stored row
    ASSERT_EQ(rows.post(), std::nullopt);
    {
        Transaction transaction(fixture.database());
        EXPECT_THROW(rows.writeChanges(), DuplicateKeyError);
    }
    EXPECT_EQ(stored(), before);
    // The cache keeps the edit and the new row, so there are 4 rows, and the user can correct them
    // and store again.
    EXPECT_TRUE(rows.hasChanges());
    EXPECT_EQ(rows.count(), 4);
}

TEST_F(CachedRowsTest, MovingAwayPostsAChangedRowAndDropsAnUntouchedNewOne) {
    const ContractDates contract{QDate(2019, 1, 1), QDate(2019, 3, 31), {}};
    // The contract runs from January to March 2019, so any month after 3/2019 is refused by the
    // hook before the post.
    rows.setBeforePost([&](Row& row) { return CheckMonthInContract(row, contract); });
    ASSERT_EQ(rows.append(), std::nullopt);
    EXPECT_EQ(rows.count(), 4);
    // Moving away from a new row that was never typed into drops it, so the count goes back from 4
    // to 3.
    ASSERT_EQ(rows.moveTo(0), std::nullopt);
    EXPECT_EQ(rows.count(), 3);
    EXPECT_EQ(rows.currentRow(), 0);

    type("MES", "4");
    // MES=4 means April 2019, which is after the end date 31/03/2019. The implicit post is
    // refused, and the move does not happen.
    const auto failure = rows.moveTo(1);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message,
              QStringLiteral("Mês/Ano deve ser menor ou igual a data da Dispensa."));
    EXPECT_EQ(failure->field, QStringLiteral("MES"));
    EXPECT_EQ(rows.currentRow(), 0);
    // After a refused move, the row stays current and in Edit state with the refused value, so the
    // user can correct it or cancel.
    EXPECT_EQ(rows.state(), RowState::Edit);
    EXPECT_EQ(rows.current().integer(u"MES"), 4);
    // cancel restores the loaded MES=1 and leaves no change pending.
    rows.cancel();
    EXPECT_EQ(rows.current().integer(u"MES"), 1);
    EXPECT_FALSE(rows.hasChanges());
}

TEST_F(CachedRowsTest, RequiredColumnsAreNamedByTheirTitles) {
    rows.setTitle(u"DESCRICAO", QStringLiteral("Descrição"));
    // A required column uses its title, Descrição, in the message, while the failure's field keeps
    // the column name.
    rows.setRequired(u"DESCRICAO");
    ASSERT_EQ(rows.append(), std::nullopt);
    const auto failure = rows.post();
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->message, QStringLiteral("O campo Descrição deve ser preenchido."));
    EXPECT_EQ(failure->field, QStringLiteral("DESCRICAO"));
    // The refused post leaves the new row in Insert state.
    EXPECT_EQ(rows.state(), RowState::Insert);
}

TEST_F(CachedRowsTest, TypedTextsAreReadTheBrazilianWay) {
    rows.setTitle(u"VALOR", QStringLiteral("Valor"));
    // The range is 0,01 to 999.999.999,00. The refusal message at the end shows it in Brazilian
    // form.
    rows.setRange(u"VALOR", 0.01L, 999999999.0L);
    struct Case {
        const char* typed;
        const char* stored; // nullptr: refused
    };
    // Dots group thousands in threes and the comma is the decimal mark. "1,23456" is rounded to
    // four decimals, giving 1,2346. "1.5" and "12.34,5" break the grouping, and exponents, text
    // and a lone comma are refused.
    const Case cases[] = {
        {"1.234,56", "1234,56"}, {"1234,56", "1234,56"},   {" 12 ", "12"},   {"0,125", "0,125"},
        {"1,23456", "1,2346"},   {"1.000.000", "1000000"}, {"1.5", nullptr}, {"12.34,5", nullptr},
        {"1,2,3", nullptr},      {"abc", nullptr},         {"1e3", nullptr}, {",", nullptr},
    };
    for (const Case& c : cases) {
        // Every case writes into the current row 0 in turn. Only accepted cases are checked
        // against the stored text.
        const auto refused = rows.setTypedText(rows.section(u"VALOR"), QString::fromUtf8(c.typed));
        if (c.stored) {
            EXPECT_EQ(refused, std::nullopt) << c.typed;
            EXPECT_EQ(rows.current().fileText(rows.section(u"VALOR")),
                      QString::fromLatin1(c.stored))
                << c.typed;
        } else {
            // A refusal quotes the trimmed text and names the column by its title.
            EXPECT_EQ(refused, QStringLiteral("\"%1\" não é um valor válido para Valor.")
                                   .arg(QString::fromUtf8(c.typed).trimmed()));
        }
    }
    EXPECT_EQ(rows.setTypedText(rows.section(u"VALOR"), QStringLiteral("0")),
              QStringLiteral("Valor deve estar entre 0,01 e 999.999.999,00."));
    // An amount beyond the money range is refused by the typed limit, however long it is.
    EXPECT_EQ(rows.setTypedText(rows.section(u"VALOR"), QStringLiteral("100.000.000.000.000")),
              QStringLiteral("O valor máximo é 999.999.999,99."));
    // A 500-digit text gets the same typed-limit message as 100.000.000.000.000, not a parse or
    // range message.
    EXPECT_EQ(rows.setTypedText(rows.section(u"VALOR"), QString(500, u'9')),
              QStringLiteral("O valor máximo é 999.999.999,99."));
    // MES has no title, so its column name appears in the message. A decimal is refused because
    // the column holds whole months.
    EXPECT_EQ(rows.setTypedText(rows.section(u"MES"), QStringLiteral("1,5")),
              QStringLiteral("\"1,5\" não é um valor válido para MES."));
    // ANO refuses 40000 as not valid, not by a range message.
    EXPECT_EQ(rows.setTypedText(rows.section(u"ANO"), QStringLiteral("40000")),
              QStringLiteral("\"40000\" não é um valor válido para ANO."));
}

TEST_F(CachedRowsTest, CellsShowMoneyMonthsAndEditTextsWithoutLosingDecimals) {
    // With this format, MES is shown with two digits, so 1 shows as 01.
    rows.setFormat(u"MES", FieldFormat{-1, 2});
    type("VALOR", "1234,5678");
    const auto text = [&](const char* column, int role) {
        return rows.data(rows.index(0, rows.section(QString::fromLatin1(column))), role).toString();
    };
    // The display role rounds 1234,5678 to two decimals, giving 1.234,57. The edit role keeps all
    // four.
    EXPECT_EQ(text("VALOR", Qt::DisplayRole), QStringLiteral("1.234,57"));
    EXPECT_EQ(text("VALOR", Qt::EditRole), QStringLiteral("1.234,5678"));
    EXPECT_EQ(text("MES", Qt::DisplayRole), QStringLiteral("01"));
    // Storing an editor's text unchanged changes nothing.
    rows.cancel();
    // After cancel, the edit text is the loaded 100. Setting it unchanged does not put the row
    // into Edit.
    ASSERT_EQ(rows.setTypedText(rows.section(u"VALOR"), text("VALOR", Qt::EditRole)), std::nullopt);
    EXPECT_EQ(rows.state(), RowState::Browse);
}

TEST_F(CachedRowsTest, MarkAllChangesOnlyTheRowsHoldingTheFromValue) {
    // This second model is built before its rows are inserted and opened after them.
    CaseRowsModel thirteenth(fixture.database(), CaseTable(u"TAB_13_SALARIO"), WriteMode::Cached);
    for (const char* year : {"2018", "2019"})
        fixture.insert("TAB_13_SALARIO", {{"ANO", year}, {"IND_CALCULA", "N"}});
    fixture.insert("TAB_13_SALARIO", {{"ANO", "2020"}, {"IND_CALCULA", "S"}});
    thirteenth.open(kCase);
    ASSERT_EQ(thirteenth.moveTo(2), std::nullopt);
    // Marking S as S changes no value, so nothing becomes pending.
    ASSERT_EQ(thirteenth.markAll(u"IND_CALCULA", QStringLiteral("S"), QStringLiteral("S")),
              std::nullopt);
    EXPECT_FALSE(thirteenth.hasChanges());

    // N becomes S on rows 0 and 1. The current row stays 2, and the table keeps N because the mode
    // is cached.
    ASSERT_EQ(thirteenth.markAll(u"IND_CALCULA", QStringLiteral("N"), QStringLiteral("S")),
              std::nullopt);
    EXPECT_EQ(thirteenth.currentRow(), 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(thirteenth.row(i).text(u"IND_CALCULA"), QStringLiteral("S"));
    EXPECT_EQ(fixture.stored("TAB_13_SALARIO", {"IND_CALCULA"}),
              QStringList({QStringLiteral("IND_CALCULA=N"), QStringLiteral("IND_CALCULA=N"),
                           QStringLiteral("IND_CALCULA=S")}));

    // A row its check refuses stops the walk there, in edit.
    thirteenth.setBeforePost([](Row& row) -> std::optional<RecordFailure> {
        if (row.integer(u"ANO") == 2019)
            return RecordFailure{QStringLiteral("Recusado."), QStringLiteral("ANO")};
        return std::nullopt;
    });
    // The walk changes row 0 (2018) to N and posts it. It then stops at row 1 (2019), where the
    // check refuses, and row 2 is never reached.
    const auto failure =
        thirteenth.markAll(u"IND_CALCULA", QStringLiteral("S"), QStringLiteral("N"));
    ASSERT_TRUE(failure);
    EXPECT_EQ(thirteenth.currentRow(), 1);
    EXPECT_EQ(thirteenth.state(), RowState::Edit);
    EXPECT_EQ(thirteenth.row(0).text(u"IND_CALCULA"), QStringLiteral("N"));
}

// This fixture holds no model. Each test builds immediate-mode models of its own, so it can reopen
// them.
class ImmediateRowsTest : public ::testing::Test {
protected:
    QStringList stored() {
        return fixture.stored("TAB_RSR", {"SOBRE_HORA_EXTRA", "IND_APENAS_REFLEXO"});
    }
    CaseFixture fixture;
};

TEST_F(ImmediateRowsTest, TheSingleRowIsCreatedOnceAndEveryPostIsWrittenAtOnce) {
    // Each call builds a fresh model, so a reopening sees only what the table holds.
    const auto openRows = [&] {
        auto rows = std::make_unique<CaseRowsModel>(fixture.database(), CaseTable(u"TAB_RSR"),
                                                    WriteMode::Immediate);
        rows->setNewRowInitializer([](Row& row) {
            row.setText(u"SOBRE_HORA_EXTRA", QStringLiteral("S"));
            row.setText(u"IND_APENAS_REFLEXO", QStringLiteral("N"));
        });
        // With no row for the case, openSingleRow creates one through the initializer and stores
        // it at once.
        EXPECT_EQ(rows->openSingleRow(kCase), std::nullopt);
        return rows;
    };
    auto rows = openRows();
    EXPECT_EQ(stored(), QStringList{QStringLiteral("SOBRE_HORA_EXTRA=S IND_APENAS_REFLEXO=N")});
    rows->setField(u"SOBRE_HORA_EXTRA", QStringLiteral("N"));
    // Closing without a post drops the edit, and the stored default row stays as it was.
    rows->close(); // Cancel: the unposted edit goes, the default row stays
    EXPECT_EQ(stored(), QStringList{QStringLiteral("SOBRE_HORA_EXTRA=S IND_APENAS_REFLEXO=N")});

    // Assigning here destroys the previous model. The second opening finds the stored row and adds
    // none.
    rows = openRows();
    EXPECT_EQ(rows->count(), 1);
    rows->setField(u"IND_APENAS_REFLEXO", QStringLiteral("S"));
    // In immediate mode, a post writes at once with no Transaction or store step.
    ASSERT_EQ(rows->post(), std::nullopt);
    EXPECT_EQ(stored(), QStringList{QStringLiteral("SOBRE_HORA_EXTRA=S IND_APENAS_REFLEXO=S")});
    // removeCurrent deletes the row from the table at once, leaving it empty.
    rows->removeCurrent();
    EXPECT_TRUE(stored().isEmpty());
}

TEST_F(ImmediateRowsTest, RowsOfATableWithoutKeyAreWrittenByTheirIdentity) {
    for (const char* start : {"800", "1300"})
        fixture.insert("TAB_JT_EXTRA", {{"ENTRADA", start}});
    CaseRowsModel rows(fixture.database(), CaseTable(u"TAB_JT_EXTRA"), WriteMode::Immediate);
    rows.open(kCase);
    ASSERT_EQ(rows.moveTo(1), std::nullopt);
    // Only the row moved to gets SAIDA. The row with ENTRADA 800 keeps an empty SAIDA, so the
    // update reaches that one row alone.
    rows.setField(u"SAIDA", qint64(1800));
    ASSERT_EQ(rows.post(), std::nullopt);
    EXPECT_EQ(fixture.stored("TAB_JT_EXTRA", {"ENTRADA", "SAIDA"}),
              QStringList({QStringLiteral("ENTRADA=800 SAIDA="),
                           QStringLiteral("ENTRADA=1300 SAIDA=1800")}));
}

} // namespace
} // namespace quorra::test
