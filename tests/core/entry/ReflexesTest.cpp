/*
 * Tests Reflexes, which is built for one earning item and a case. Its boxes are enabled by the
 * case's calculation switches. A box shows as checked from the item's flag on the first row of its
 * table, and store writes each box to every row of the enabled tables. spreadOnlyReflexes copies
 * the only-reflexes option to the multi-row items. Any type other than the five listed earning
 * items throws an Error.
 */
#include "core/entry/Reflexes.h"

#include "base/Error.h"
#include "support/CaseFixture.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace quorra::test {
namespace {

using enum ReflexTarget;

QStringList OvertimeFlags(CaseFixture& fixture, const char* table) {
    // Returns the two flag columns of every stored row of the table as "COLUMN=value" texts.
    return fixture.stored(table, {"SOBRE_HORA_EXTRA", "SOBRE_NOTURNO"});
}

TEST(Reflexes, BoxesFollowTheCaseSwitchesAndOkUpdatesEveryRowOfTheirTables) {
    // Only the notice and thirteenth switches are on, so the vacation box is disabled.
    CaseFixture fixture({"CALCULA_AVISO_PREVIO", "CALCULA_13_SALARIO"});
    fixture.insert("TAB_AVISO_PREVIO", {{"SOBRE_HORA_EXTRA", "S"}, {"SOBRE_NOTURNO", "N"}});
    fixture.insert("TAB_13_SALARIO",
                   {{"ANO", "2018"}, {"SOBRE_HORA_EXTRA", "N"}, {"SOBRE_NOTURNO", "S"}});
    fixture.insert("TAB_13_SALARIO",
                   {{"ANO", "2019"}, {"SOBRE_HORA_EXTRA", "N"}, {"SOBRE_NOTURNO", "N"}});
    fixture.insert("TAB_FERIAS", {{"PERIODO_INICIAL", "15/03/2018"}, {"SOBRE_HORA_EXTRA", "S"}});

    Reflexes reflexes(fixture.database(), QStringLiteral("Hora_Extra"), CaseFixture::kCase);
    EXPECT_EQ(reflexes.caption(), QStringLiteral("Reflexos - Horas Extras"));
    EXPECT_TRUE(reflexes.enabled(Notice));
    EXPECT_TRUE(reflexes.enabled(Thirteenth));
    EXPECT_FALSE(reflexes.enabled(Vacation));
    // The notice row holds S for overtime, and the first thirteenth row holds N.
    EXPECT_TRUE(reflexes.reflected(Notice));
    EXPECT_FALSE(reflexes.reflected(Thirteenth));
    EXPECT_FALSE(reflexes.reflected(Vacation)); // disabled: unchecked whatever it holds

    // The three values go to notice, thirteenth and vacation in that order. Vacation is disabled,
    // so its value is not written.
    reflexes.store({false, true, false});
    EXPECT_EQ(OvertimeFlags(fixture, "TAB_AVISO_PREVIO"),
              QStringList{QStringLiteral("SOBRE_HORA_EXTRA=N SOBRE_NOTURNO=N")});
    // Every row takes the first row's other flags and the box's own.
    EXPECT_EQ(OvertimeFlags(fixture, "TAB_13_SALARIO"),
              QStringList({QStringLiteral("SOBRE_HORA_EXTRA=S SOBRE_NOTURNO=S"),
                           QStringLiteral("SOBRE_HORA_EXTRA=S SOBRE_NOTURNO=S")}));
    // The vacation row keeps its S, and its night flag stays null.
    EXPECT_EQ(OvertimeFlags(fixture, "TAB_FERIAS"),
              QStringList{QStringLiteral("SOBRE_HORA_EXTRA=S SOBRE_NOTURNO=")});
}

TEST(Reflexes, TheOnlyReflexesOptionReachesEveryRowOfOvertimeAndNightPremium) {
    CaseFixture fixture;
    for (const char* sequence : {"1", "2"}) {
        fixture.insert("TAB_HORAS_EXTRAS", {{"SEQUENCIAL", sequence},
                                            {"ANO_INICIAL", "2018"},
                                            {"MES_INICIAL", sequence},
                                            {"IND_APENAS_REFLEXO", "N"}});
    }
    fixture.insert("TAB_RSR", {{"IND_APENAS_REFLEXO", "N"}});
    // The type is given as HORA_EXTRA here and as Hora_Extra above, and both spellings are
    // accepted.
    Reflexes(fixture.database(), QStringLiteral("HORA_EXTRA"), CaseFixture::kCase)
        .spreadOnlyReflexes(QStringLiteral("S"));
    // Both overtime rows receive S.
    EXPECT_EQ(fixture.stored("TAB_HORAS_EXTRAS", {"IND_APENAS_REFLEXO"}),
              QStringList({QStringLiteral("IND_APENAS_REFLEXO=S"),
                           QStringLiteral("IND_APENAS_REFLEXO=S")}));
    // The single-row items keep it on their one row, which their dialog posts.
    Reflexes(fixture.database(), QStringLiteral("RSR"), CaseFixture::kCase)
        .spreadOnlyReflexes(QStringLiteral("S"));
    // The RSR row keeps N, because spreading does not write to a single-row item.
    EXPECT_EQ(fixture.stored("TAB_RSR", {"IND_APENAS_REFLEXO"}),
              QStringList{QStringLiteral("IND_APENAS_REFLEXO=N")});
}

TEST(Reflexes, OnlyTheFiveEarningItemsHaveReflexes) {
    CaseFixture fixture;
    // A non-earning item, an unrelated item and an empty type all throw the same Error.
    for (const char* item : {"SALARIO_FIXO", "FGTS", ""}) {
        try {
            Reflexes(fixture.database(), QString::fromLatin1(item), CaseFixture::kCase);
            // This line is reached only if the constructor returned without throwing.
            ADD_FAILURE() << item;
        } catch (const Error& error) {
            EXPECT_EQ(error.message(), QStringLiteral("Tipo deve ser Hora_Extra ou Noturno ou "
                                                      "Insalubridade ou Periculosidade ou RSR."));
        }
    }
    // The caption spells out the item's name.
    EXPECT_EQ(Reflexes(fixture.database(), QStringLiteral("RSR"), CaseFixture::kCase).caption(),
              QStringLiteral("Reflexos - Descanso Semanal Remunerado"));
}

} // namespace
} // namespace quorra::test
