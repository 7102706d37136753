// The real calculator under a virtual X server, driven from the keyboard as a user would: leave
// the search window, create cases in "Novo Processo", calculate, and find the case file on
// disk. A second start meanwhile must hand over to the running copy, with its case file, and end
// at once.
#include "CaseFileText.h"
#include "GuiSession.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

// The start date is typed as digits alone, as people type it. A second start with a case file
// hands it over: the running copy opens it, and "&Calcular " then calculates that case.
constexpr const char* kScript = R"sh(
start_calculator
"$QUORRA_APP"
echo "second start: $?"
focus '^Quorra$'
first="$QUORRA_HOME/Calculos/00123.2020.001.02.00.QRA.XML"
new_case 00123 2020 001 02 00 10012020 15/06/2022 2500,00
# A new case follows today's law, which splits its phases at the filing of the lawsuit.
xdotool key alt+a
focus 'Crit.*rios de Atualiza'
xdotool key alt+j; xdotool type --delay 30 20/07/2022; xdotool key Return
gone 'Crit.*rios de Atualiza'; focus '^Quorra$'
calculate "$first"
new_case 00124 2020 001 02 00 01/02/21 15/06/2022 3100,00
before=$(md5sum < "$first")
"$QUORRA_APP" "$first"
echo "hand-over: $?"
focus '^Quorra$'
sleep 1
xdotool key alt+c
for attempt in $(seq 1 120); do
    [ "$(md5sum < "$first")" != "$before" ] && break
    sleep 0.5
done
sleep 2
stop_calculator
)sh";

TEST(GuiWindowTest, CreatesAndCalculatesACaseFromTheKeyboard) {
    if (!GuiSession::hasTools())
        GTEST_SKIP() << "Xvfb or xdotool is missing (scripts/setup.sh installs them)";
    GuiSession session;
    const ProgramResult run = session.drive(kScript);
    SCOPED_TRACE(run.out.toStdString() + run.err.toStdString());
    EXPECT_TRUE(run.out.contains(u"second start: 0"));
    EXPECT_TRUE(run.out.contains(u"hand-over: 0"));
    // Qt's models are asked for fonts and colours on every paint: none may get a bad value.
    EXPECT_FALSE(run.err.contains(u"QFont::fromString"));

    const QString text = ReadCaseFile(session.caseFile(QStringLiteral("00123.2020.001.02.00")));
    ASSERT_FALSE(text.isEmpty());
    EXPECT_EQ(Element(text, "DATA_INICIO_PACTO"), QStringLiteral("10/01/2020"));
    EXPECT_EQ(Element(text, "DATA_FIM_PACTO"), QStringLiteral("15/06/2022"));
    EXPECT_EQ(Element(text, "CRITERIO_ATUALIZACAO"), QStringLiteral("LEI14905"));
    EXPECT_EQ(Element(text, "DATA_AJUIZAMENTO"), QStringLiteral("20/07/2022"));
    EXPECT_FALSE(Element(text, "DATA_CALCULO").isEmpty());
    // Nothing was ticked: the calculation ran the seven default items.
    for (const char* flag : {"CALCULA_AVISO_PREVIO", "CALCULA_SALARIO", "CALCULA_13_SALARIO",
                             "CALCULA_FERIAS", "CALCULA_FGTS", "CALCULA_INSS", "CALCULA_IR"})
        EXPECT_EQ(Element(text, flag), QStringLiteral("S")) << flag;
    const QString total = Element(text, "TOTAL_CALCULO");
    EXPECT_FALSE(total.isEmpty());
    EXPECT_NE(total, QStringLiteral("0"));
    // "&Calcular " after the hand-over calculated the case handed over, not the one shown before.
    const QString other = ReadCaseFile(session.caseFile(QStringLiteral("00124.2020.001.02.00")));
    EXPECT_TRUE(Element(other, "DATA_CALCULO").isEmpty());
    // The first start in an empty program folder made the database and the case-file folder.
    EXPECT_TRUE(QFile::exists(session.home() + QStringLiteral("/TabelasParadox/Quorra.db")));
    EXPECT_TRUE(QDir(session.home() + QStringLiteral("/Calculos/Backup")).exists());
}

} // namespace
} // namespace quorra::test
