/*
 * Tests how a Row holds typed column values, how RowStore moves them through SQLite, and how they
 * convert to and from the Brazilian-form texts of the case file, along with TableDef's column
 * look-up. The database tests build a TestProgram, create the case tables with a silent
 * StatusSink, insert or update through RowStore and read back with caseRows or plain SQL. The
 * file-text tests need no database: a Row built on a CaseTable definition is filled with
 * setFromFileText and written with fileText. Those calls report a refusal as an optional message,
 * while the direct setters throw Error.
 */
#include "base/Error.h"
#include "base/Feedback.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/store/CaseTables.h"
#include "support/TestFolders.h"

#include <QSqlQuery>
#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <random>

namespace quorra {
namespace {

// Finds a column's position through the row's own table definition; an unknown name gives -1, as
// the Schema tests show.
int Index(const Row& row, const char* column) {
    return row.table().indexOf(QString::fromLatin1(column));
}

// The key 123456789012345678 needs more than 32 bits, so reading the row back by that key shows
// identifiers keep all 18 digits.
TEST(Row, TypedValuesSurviveTheDatabase) {
    test::TestProgram program;
    StatusSink silent;
    CreateCaseTables(program.database(), silent);

    Row record(CaseTable(u"TAB_PROCESSO"));
    record.setInteger(u"PROCESSO_ID", 123456789012345678LL);
    record.setInteger(u"NUMERO", 123);
    record.setText(u"RECLAMANTE_PRINCIPAL", QStringLiteral("José da Silva"));
    record.setText(u"RECLAMADO_PRINCIPAL", QString()); // empty is null
    record.setDate(u"DATA_INICIO_PACTO", QDate(2001, 5, 31));
    record.setTimestamp(u"DATA_CALCULO", QDateTime(QDate(2026, 12, 15), QTime(4, 27, 5)));
    record.setMoney(u"SALARIO_FIXO", Money::fromUnits(37215200));
    // One negative unit is the smallest nonzero money value, so it shows that both sign and the
    // last unit survive storage.
    record.setMoney(u"LIQUIDO_RECLAMANTE", Money::fromUnits(-1));
    RowStore(program.database()).insert(record);

    // The table is named in lower case here, and a column is read as "numero" below, so the read
    // depends on case-insensitive look-ups.
    const auto rows =
        RowStore(program.database()).caseRows(CaseTable(u"tab_processo"), 123456789012345678LL);
    ASSERT_EQ(rows.size(), 1u);
    const Row& back = rows.front();
    EXPECT_EQ(back.integer(u"numero"), 123);
    EXPECT_EQ(back.text(u"RECLAMANTE_PRINCIPAL"), QStringLiteral("José da Silva"));
    EXPECT_TRUE(back.isNull(u"RECLAMADO_PRINCIPAL"));
    // DATA_FIM_PACTO was never set, so a column left untouched is stored and read as null.
    EXPECT_TRUE(back.isNull(u"DATA_FIM_PACTO"));
    EXPECT_EQ(back.date(u"DATA_INICIO_PACTO"), QDate(2001, 5, 31));
    EXPECT_EQ(back.timestamp(u"DATA_CALCULO"), QDateTime(QDate(2026, 12, 15), QTime(4, 27, 5)));
    EXPECT_EQ(back.money(u"SALARIO_FIXO"), Money::fromUnits(37215200));
    EXPECT_EQ(back.money(u"LIQUIDO_RECLAMANTE"), Money::fromUnits(-1));

    // The copy keeps PROCESSO_ID from the stored row, so update changes that same record and the
    // read below sees 1 unit.
    Row update = back;
    update.setMoney(u"SALARIO_FIXO", Money::fromUnits(1));
    RowStore(program.database()).update(update);
    EXPECT_EQ(RowStore(program.database())
                  .caseRows(CaseTable(u"TAB_PROCESSO"), 123456789012345678LL)
                  .front()
                  .money(u"SALARIO_FIXO"),
              Money::fromUnits(1));
}

// Rows move through SQLite's own statements; whatever a table holds, even in a form its column
// does not expect, must read as the generic SQL layer reads it.
TEST(Row, StoredValuesReadAsTheGenericLayerReadsThem) {
    test::TestProgram program;
    StatusSink silent;
    CreateCaseTables(program.database(), silent);
    const TableDef& table = CaseTable(u"TAB_PROCESSO");
    struct Stored {
        const char* column;
        QVariant value;
    };
    // Each value is bound in a form its column's type does not expect, including a date text for a
    // day that does not exist.
    const std::vector<Stored> cases = {
        {"NUMERO", QVariant::fromValue<qlonglong>(-42)},
        {"VARA", QStringLiteral("7")},        // a number stored as text
        {"ANO", 2019.75},                     // a real in an integer column
        {"SALARIO_FIXO", QStringLiteral("")}, // empty text in a money column
        {"RECLAMANTE_PRINCIPAL", QStringLiteral("")},
        {"RECLAMADO_PRINCIPAL", QVariant::fromValue<qlonglong>(12)},
        {"DATA_INICIO_PACTO", QStringLiteral("2001-02-30")},
        {"DATA_FIM_PACTO", QStringLiteral("2020-01-31")},
        {"DATA_CALCULO", QStringLiteral("2026-12-15 04:27:05")},
    };
    for (const Stored& stored : cases) {
        SCOPED_TRACE(stored.column);
        // Emptying the table first leaves exactly one row with key 1 for each case, which the size
        // check below relies on.
        program.database().execute(QStringLiteral("DELETE FROM TAB_PROCESSO"));
        // The column name is spliced into the text and the value is bound as a parameter, so
        // SQLite keeps the value's own storage type.
        program.database().execute(
            QStringLiteral("INSERT INTO TAB_PROCESSO (PROCESSO_ID, %1) VALUES (1, ?)")
                .arg(QLatin1String(stored.column)),
            {stored.value});
        const std::vector<Row> rows = RowStore(program.database()).caseRows(table, 1);
        ASSERT_EQ(rows.size(), 1u);
        QSqlQuery generic = program.database().execute(
            QStringLiteral("SELECT %1 FROM TAB_PROCESSO").arg(QLatin1String(stored.column)));
        ASSERT_TRUE(generic.next());
        // The expected value comes from passing the generic query's value through setFromStorage,
        // so the test checks both read paths agree rather than naming a fixed result.
        Row expected(table);
        const int index = Index(expected, stored.column);
        expected.setFromStorage(index, generic.value(0));
        EXPECT_EQ(rows.front().value(index), expected.value(index));
    }
}

// The case's null texts are stored as NULL, empty texts as empty, by both layers.
TEST(Row, NullAndEmptyTextsKeepTheirStoredForm) {
    test::TestProgram program;
    StatusSink silent;
    CreateCaseTables(program.database(), silent);
    Row record(CaseTable(u"TAB_PROCESSO"));
    record.setInteger(u"PROCESSO_ID", 1);
    // Unlike setText in the first test, setValue keeps an empty string apart from a null one, and
    // the typeof check below expects text, then NULL for the null string and for the invalid date.
    record.setValue(Index(record, "RECLAMANTE_PRINCIPAL"), QStringLiteral(""));
    record.setValue(Index(record, "RECLAMADO_PRINCIPAL"), QString());
    record.setValue(Index(record, "DATA_FIM_PACTO"), QDate());
    RowStore(program.database()).insert(record);
    EXPECT_EQ(program.database()
                  .scalar(QStringLiteral("SELECT typeof(RECLAMANTE_PRINCIPAL) || typeof("
                                         "RECLAMADO_PRINCIPAL) || typeof(DATA_FIM_PACTO) FROM "
                                         "TAB_PROCESSO"))
                  .toString(),
              QStringLiteral("textnullnull"));
}

// A name is matched ignoring letter case only: a shorter name, an accented letter or an empty name
// all give -1.
TEST(Schema, ColumnsAreFoundInAnyLetterCase) {
    const TableDef& table = CaseTable(u"TAB_PROCESSO");
    const int index = table.indexOf(u"DATA_INICIO_PACTO");
    ASSERT_GE(index, 0);
    EXPECT_EQ(table.indexOf(u"data_inicio_pacto"), index);
    EXPECT_EQ(table.indexOf(u"Data_Inicio_Pacto"), index);
    EXPECT_EQ(table.indexOf(u"DATA_INICIO_PACT"), -1);
    EXPECT_EQ(table.indexOf(u"DATA_INÍCIO_PACTO"), -1);
    EXPECT_EQ(table.indexOf(u""), -1);
    // Every column is found at its own position by its lower-case name, so no two names in the
    // table collide once case is ignored.
    for (size_t i = 0; i < table.columns.size(); ++i)
        EXPECT_EQ(table.indexOf(table.columns[i].name.toLower()), static_cast<int>(i));
}

// Look-ups are remembered by table and by the place of the name's characters: a table made again
// at the same place with other columns, or another name at the same place, is searched anew.
TEST(Schema, RememberedLookUpsServeOnlyTheSameNameInTheSameTable) {
    const auto tableOf = [](std::initializer_list<const char*> names) {
        TableDef table;
        table.name = QStringLiteral("T");
        for (const char* name : names)
            table.columns.push_back({QString::fromLatin1(name), ColumnType::Integer});
        table.buildColumnIndex();
        return table;
    };
    const auto lookUp = [&](std::initializer_list<const char*> names, QStringView name) {
        return tableOf(names).indexOf(name);
    };
    // The second round repeats the same look-ups on freshly built tables, so remembered results
    // must not carry a stale position from the first round.
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(lookUp({"A", "B", "C"}, u"C"), 2);
        EXPECT_EQ(lookUp({"C", "A"}, u"C"), 0);
        EXPECT_EQ(lookUp({"A"}, u"C"), -1);
        // In a four-column table the lower-case "c" still gives 2, the same as in the three-column
        // table above.
        EXPECT_EQ(lookUp({"A", "B", "C", "D"}, u"c"), 2);
    }
    const TableDef kept = tableOf({"A", "B", "C"});
    // The name is changed in place below, and the assert confirms its characters stay at the same
    // address, so the look-up must compare the characters and not only where they lie.
    QString name(1, u'B');
    const QChar* place = name.constData();
    EXPECT_EQ(kept.indexOf(name), 1);
    name[0] = u'C';
    ASSERT_EQ(name.constData(), place);
    EXPECT_EQ(kept.indexOf(name), 2);
    name[0] = u'X';
    EXPECT_EQ(kept.indexOf(name), -1);
}

// Numbers are written with a comma for decimals, no thousands separators and no trailing zeros;
// the scale depends on the column, as the cases below show.
TEST(Row, FileTextsInBrazilianForm) {
    Row month(CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"));
    month.setInteger(u"ANO", 2019);
    month.setMoney(u"SALARIO_FIXO", Money::fromUnits(38338600));
    month.setMoney(u"SALARIO_VARIAVEL", Money());
    month.setReal(u"INDICE_CM", 2.27763011);
    month.setScaled(u"NUMERO_MEDIO_HE_DIURNO", 4492);
    month.setScaled(u"ALIQUOTA_INSS_TERCEIROS", 58000);
    month.setText(u"IND_APENAS_REFLEXO_HE", QStringLiteral("N"));
    EXPECT_EQ(month.fileText(Index(month, "ANO")), QStringLiteral("2019"));
    // Money units are ten-thousandths: 38338600 / 10000 = 3833.8600, written as "3833,86".
    EXPECT_EQ(month.fileText(Index(month, "SALARIO_FIXO")), QStringLiteral("3833,86"));
    EXPECT_EQ(month.fileText(Index(month, "SALARIO_VARIAVEL")), QStringLiteral("0"));
    EXPECT_EQ(month.fileText(Index(month, "INDICE_CM")), QStringLiteral("2,27763011"));
    // This column keeps two decimals: 4492 becomes "44,92"; ALIQUOTA_INSS_TERCEIROS keeps four, so
    // 58000 becomes 5.8000, written "5,8".
    EXPECT_EQ(month.fileText(Index(month, "NUMERO_MEDIO_HE_DIURNO")), QStringLiteral("44,92"));
    EXPECT_EQ(month.fileText(Index(month, "ALIQUOTA_INSS_TERCEIROS")), QStringLiteral("5,8"));
    EXPECT_EQ(month.fileText(Index(month, "IND_APENAS_REFLEXO_HE")), QStringLiteral("N"));
    // MES was never set, and an unset value is written as empty text.
    EXPECT_TRUE(month.fileText(Index(month, "MES")).isEmpty());

    Row record(CaseTable(u"TAB_PROCESSO"));
    record.setDate(u"DATA_ATUALIZACAO", QDate(1999, 11, 17));
    record.setTimestamp(u"DATA_CALCULO", QDateTime(QDate(2026, 12, 15), QTime(0, 0)));
    EXPECT_EQ(record.fileText(Index(record, "DATA_ATUALIZACAO")), QStringLiteral("17/11/1999"));
    // A timestamp at midnight is written with the date alone.
    EXPECT_EQ(record.fileText(Index(record, "DATA_CALCULO")), QStringLiteral("15/12/2026"));
}

// Each text is either accepted or refused by the column's type and range: 2147483648 is one past
// the largest 32-bit integer, 32768 one past the largest 16-bit one, and money needs a comma and
// at least one digit.
TEST(Row, FileTextsAreCheckedAgainstTheColumn) {
    Row record(CaseTable(u"TAB_PROCESSO"));
    const struct {
        const char* column;
        const char16_t* text;
        bool accepted;
    } cases[] = {
        {"NUMERO", u"87783", true},
        {"NUMERO", u"1,5", false},
        {"NUMERO", u"abc", false},
        {"NUMERO", u"2147483648", false},
        {"ANO", u"32767", true},
        {"ANO", u"32768", false},
        {"PROCESSO_ID", u"999999999999999999", true},
        {"SALARIO_FIXO", u"3721,52", true},
        {"SALARIO_FIXO", u"3721.52", false},
        {"SALARIO_FIXO", u"", false},
        {"DATA_ATUALIZACAO", u"17/11/1999", true},
        {"DATA_ATUALIZACAO", u"1999-11-17", false},
        {"DATA_CALCULO", u"15/12/2026 04:27:05", true},
        {"CALCULA_SALARIO", u"S", true},
        {"CALCULA_SALARIO", u"SN", false},
        {"RECLAMANTE_PRINCIPAL", u"Ação", true},
        {"RECLAMANTE_PRINCIPAL", u"名前", false},
    };
    for (const auto& c : cases) {
        // An empty optional means the text was accepted; otherwise it holds the refusal message.
        const auto error = record.setFromFileText(Index(record, c.column), c.text);
        EXPECT_EQ(!error.has_value(), c.accepted)
            << c.column << " " << QString::fromUtf16(c.text).toStdString();
    }
    Row rates(CaseTable(u"TAB_INSS"));
    // PERCENTUAL_RAT takes both "999,9999" and "1000", and "2,5" is held as 25000, so it keeps
    // four decimals.
    EXPECT_FALSE(rates.setFromFileText(Index(rates, "PERCENTUAL_RAT"), u"999,9999"));
    EXPECT_TRUE(rates.setFromFileText(Index(rates, "PERCENTUAL_RAT"), u"1000"));
    EXPECT_FALSE(rates.setFromFileText(Index(rates, "PERCENTUAL_RAT"), u"2,5"));
    EXPECT_EQ(rates.scaled(u"PERCENTUAL_RAT"), 25000);
}

// Each text is already in the form fileText writes, so writing it back gives the same characters,
// such as "12" with no decimal part and "-0,0001" for one negative unit.
TEST(Row, FileTextRoundTripsEveryType) {
    Row month(CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"));
    const struct {
        const char* column;
        const char16_t* text;
    } cases[] = {{"PROCESSO_ID", u"87783"},      {"MES", u"-3"},
                 {"SALARIO_FIXO", u"-0,0001"},   {"INDICE_CM", u"1,238423845"},
                 {"NUMERO_MEDIO_HN", u"85,07"},  {"ALIQUOTA_INSS", u"12"},
                 {"IND_APENAS_REFLEXO_AI", u"N"}};
    for (const auto& c : cases) {
        const int index = Index(month, c.column);
        ASSERT_FALSE(month.setFromFileText(index, c.text)) << c.column;
        EXPECT_EQ(month.fileText(index), QString::fromUtf16(c.text)) << c.column;
    }
}

// Whatever a row can hold, the case file writes and reads back: the extremes of every column of
// every case table, and random values between them.
TEST(Row, EveryValueARowCanHoldReadsBackFromItsFileText) {
    // A fixed seed makes the random values the same on every run, so a failure can be repeated.
    std::mt19937_64 random(20);
    const auto power = [](int digits) {
        qint64 p = 1;
        for (int i = 0; i < digits; ++i)
            p *= 10;
        return p;
    };
    for (const TableDef* table : CaseTableList()) {
        for (size_t i = 0; i < table->columns.size(); ++i) {
            const ColumnDef& column = table->columns[i];
            std::vector<FieldValue> values;
            // Adds both extremes, zero and plus and minus one, then 20 random values below the
            // largest, with negative signs on even k.
            const auto integers = [&](qint64 largest) {
                for (const qint64 v : {largest, -largest, qint64(0), qint64(1), qint64(-1)})
                    values.emplace_back(v);
                for (int k = 0; k < 20; ++k)
                    values.emplace_back(static_cast<qint64>(random() % quint64(largest)) *
                                        (k % 2 ? 1 : -1));
            };
            switch (column.type) {
            case ColumnType::Identifier:
                // An identifier holds up to 18 digits: 10^18 - 1.
                integers(power(18) - 1);
                break;
            case ColumnType::Integer:
                integers(std::numeric_limits<qint32>::max());
                // The smallest 32-bit integer is one beyond -max, so it is added apart from the
                // symmetric extremes.
                values.emplace_back(qint64(std::numeric_limits<qint32>::min()));
                break;
            case ColumnType::SmallInt:
                integers(std::numeric_limits<qint16>::max());
                break;
            case ColumnType::Money:
                integers(Money::kMaxUnits);
                break;
            case ColumnType::Decimal:
                // A Decimal column is filled with scaled values of up to column.size digits; for a
                // size of 7 the largest is 9999999.
                integers(power(column.size) - 1);
                break;
            case ColumnType::Float:
                // These include the largest allowed real, the smallest subnormal double and values
                // with many significant digits, so the written text must keep full precision.
                for (const double v : {Row::kMaxReal, -Row::kMaxReal, 1e-300, 0.1, 1.238423845,
                                       999999999999999.9, 4.9e-324, 123456789.123456})
                    values.emplace_back(v);
                break;
            case ColumnType::Date:
                for (const QDate& d : {QDate(1, 1, 1), QDate(9999, 12, 31), QDate(2000, 2, 29)})
                    values.emplace_back(d);
                break;
            case ColumnType::Timestamp:
                values.emplace_back(QDateTime(QDate(9999, 12, 31), QTime(23, 59, 59)));
                values.emplace_back(QDateTime(QDate(1, 1, 1), QTime(0, 0, 1)));
                break;
            case ColumnType::Char:
            case ColumnType::Varchar:
                // Fills the column to its full size with a non-ASCII letter; the text with '<' and
                // '&' is added only where its 7 characters fit.
                values.emplace_back(QString(column.size, QChar(u'ÿ')));
                if (column.size >= 7)
                    values.emplace_back(QStringLiteral("<&amp;>"));
                break;
            }
            // Each value is set on a fresh row, written, read into another fresh row and compared,
            // so any loss in either direction fails.
            for (const FieldValue& value : values) {
                Row row(*table);
                row.setValue(static_cast<int>(i), value);
                const QString text = row.fileText(static_cast<int>(i));
                Row back(*table);
                const auto refusal = back.setFromFileText(static_cast<int>(i), text);
                ASSERT_FALSE(refusal)
                    << table->name.toStdString() << "." << column.name.toStdString() << " "
                    << text.toStdString() << ": " << refusal->toStdString();
                EXPECT_EQ(back.value(static_cast<int>(i)), value)
                    << table->name.toStdString() << "." << column.name.toStdString() << " "
                    << text.toStdString();
            }
        }
    }
}

// A value beyond what a column holds is refused with the maximum, and never repeated whole.
TEST(Row, ValuesBeyondTheColumnAreRefusedWithTheMaximumAndAShortText) {
    Row record(CaseTable(u"TAB_PROCESSO"));
    const int salary = Index(record, "SALARIO_FIXO");
    // The largest money value, 14 integer digits and 4 decimals, is accepted; 10^14 and beyond are
    // refused.
    EXPECT_FALSE(record.setFromFileText(salary, u"99999999999999,9999"));
    for (const char16_t* text :
         {u"100000000000000", u"1E300", u"-1E300", u"99999999999999999999"}) {
        const auto refusal = record.setFromFileText(salary, text);
        ASSERT_TRUE(refusal) << QString::fromUtf16(text).toStdString();
        // The refusal names the maximum in Brazilian form, with points between thousands and a
        // comma before the decimals.
        EXPECT_TRUE(refusal->contains(QStringLiteral("valor máximo 99.999.999.999.999,9999")))
            << refusal->toStdString();
    }
    Row month(CaseTable(u"TAB_DEMONSTRATIVO_MENSAL"));
    const auto factor = month.setFromFileText(Index(month, "INDICE_CM"), u"1E300");
    ASSERT_TRUE(factor);
    EXPECT_TRUE(factor->contains(QStringLiteral("valor máximo"))) << factor->toStdString();
    const auto rate = month.setFromFileText(Index(month, "ALIQUOTA_INSS"), u"1000");
    ASSERT_TRUE(rate);
    EXPECT_TRUE(rate->contains(QStringLiteral("valor máximo 999,9999"))) << rate->toStdString();

    // Ten million characters: the refusal must stay under 200 characters, so it cannot quote the
    // input whole.
    const QString huge(10'000'000, u'7');
    const auto refusal = record.setFromFileText(Index(record, "RECLAMANTE_PRINCIPAL"), huge);
    ASSERT_TRUE(refusal);
    EXPECT_LT(refusal->size(), 200);
    // Putting an 'x' at position 5 turns the long digit text into a non-number, whose refusal must
    // also stay short.
    const auto number = record.setFromFileText(salary, QString(huge).replace(5, 1, u'x'));
    ASSERT_TRUE(number);
    EXPECT_LT(number->size(), 200);

    // The direct setters throw Error for a value out of range or NaN, where setFromFileText
    // returns a message.
    EXPECT_THROW(month.setDecimal(u"ALIQUOTA_INSS", 1000), Error);
    EXPECT_THROW(month.setDecimal(u"ALIQUOTA_INSS", NAN), Error);
    EXPECT_THROW(month.setReal(u"INDICE_CM", 1e300), Error);
    EXPECT_THROW(month.setReal(u"INDICE_CM", NAN), Error);
    // A long double of 999.9999 is stored as 9999999 ten-thousandths, the largest value this
    // column holds.
    month.setDecimal(u"ALIQUOTA_INSS", 999.9999L);
    EXPECT_EQ(month.scaled(u"ALIQUOTA_INSS"), 9999999);
}

} // namespace
} // namespace quorra
