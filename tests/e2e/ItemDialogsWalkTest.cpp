// Two claims entered in the real calculator through the item dialogs, from the keyboard only,
// and calculated: what the dialogs stored is in the case file, and `quorra-cli calc` over that
// file gives the same file again, to the last digit.
#include "CaseFileText.h"
#include "GuiSession.h"

#include <QMap>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

// Salary history filled by period, salary, 13th salary, vacation, notice, FGTS with the 40 %
// fine, INSS, income tax and interest.
constexpr const char* kChargesWalk = R"walk(
start_calculator
new_case 00124 2020 001 02 00 10/01/20 15/06/2022 2500,00
xdotool key Tab; xdotool type --delay 20 'Maria da Silva'
xdotool key Tab; xdotool type --delay 20 'Empresa Exemplo Ltda'
# From the employer through the dates and the salary to "Variação Salarial...".
xdotool key Tab Tab Tab Tab Tab space
focus 'Salarial$'
# Through the latest month's three values and the two unit groups to the period fill.
xdotool key Tab Tab Tab Tab Tab space
focus 'por Per'
# 1/2021 to 12/2021 at 2.800,00: a complete year moves on by itself.
xdotool key Tab; xdotool type --delay 30 2021; xdotool type --delay 30 12
xdotool key Tab; xdotool type --delay 30 2021; xdotool type --delay 30 '2.800,00'
xdotool key Return; gone 'por Per'; focus 'Salarial$'
# The fill offers the months left, 1/2022 to 6/2022, on the fixed part.
xdotool key space
focus 'por Per'
xdotool type --delay 30 '3.000,00'
xdotool key Return; gone 'por Per'; focus 'Salarial$'
xdotool key alt+o; gone 'Salarial$'; focus '^Quorra$'
# Each item box opens its dialog; the next box is two Tabs on, past the ticked item's button.
xdotool key Tab space
focus 'Aviso Pr'
xdotool type 36; xdotool key Return; gone 'Aviso Pr'; focus '^Quorra$'
xdotool key Tab Tab space
focus 'o de Sal'
# The last month is claimed; May 2022 too.
xdotool key Down space alt+o; gone 'o de Sal'; focus '^Quorra$'
xdotool key Tab Tab space
focus '13o Sal'
xdotool key Down space alt+o; gone '13o Sal'; focus '^Quorra$'
xdotool key Tab Tab space
focus 'de F.*rias$'
# The proportional period is claimed; the period before it too, with its third.
xdotool key Up space Right space alt+o; gone 'de F.*rias$'; focus '^Quorra$'
xdotool key Tab Tab space
focus 'de FGTS$'
xdotool key alt+m Down Down alt+o; gone 'de FGTS$'; focus '^Quorra$'
xdotool key Tab Tab space
focus 'de INSS$'
# The employer's part, with the first entry of each of its three lists.
xdotool key Tab Tab Tab space Tab Down Tab Tab Down Tab Tab Down alt+o
gone 'de INSS$'; focus '^Quorra$'
xdotool key Tab Tab space
focus 'Imposto de Renda$'
xdotool key Return; gone 'Imposto de Renda$'; focus '^Quorra$'
xdotool key Tab Tab space
focus 'de Juros$'
xdotool type --delay 30 20/07/2022; xdotool key Return; gone 'de Juros$'; focus '^Quorra$'
calculate "$QUORRA_HOME/Calculos/00124.2020.001.02.00.QRA.XML"
stop_calculator
)walk";

// Notice, 13th salary and vacation as they come, overtime from a typed week, night premium
// from the same week moved to the evening, unhealthy premium on the minimum wage, hazard
// premium, weekly rest with reflexes on notice, 13th and vacation, other credits and debits.
constexpr const char* kPremiumsWalk = R"walk(
start_calculator
new_case 00125 2021 002 02 00 01/03/21 31/08/2023 3000,00
xdotool key Tab; xdotool type --delay 20 'Jose Pereira'
xdotool key Tab; xdotool type --delay 20 'Industria Modelo SA'
xdotool key Tab Tab Tab Tab Tab Tab space
focus 'Aviso Pr'
xdotool key Return; gone 'Aviso Pr'; focus '^Quorra$'
xdotool key Tab Tab Tab space
focus '13o Sal'
xdotool key alt+o; gone '13o Sal'; focus '^Quorra$'
xdotool key Tab Tab space
focus 'de F.*rias$'
xdotool key alt+o; gone 'de F.*rias$'; focus '^Quorra$'
# From vacation past FGTS, INSS, income tax and interest to overtime.
xdotool key Tab Tab Tab Tab Tab Tab space
focus 'Horas Extras$'
xdotool key Right Right Right Right space
focus 'Jornada de Trabalho - Horas Extras'
# 08:00 to 18:00 with an hour's break, Monday to Friday.
xdotool type --delay 40 0800; xdotool key Tab; xdotool type --delay 40 1800; xdotool key Tab
xdotool type --delay 40 0100; xdotool key Tab
xdotool key space Tab space Tab space Tab space Tab space
xdotool key alt+a alt+o; gone 'Jornada de Trabalho - Horas Extras'; focus 'Horas Extras$'
xdotool key Right Right Right space
focus 'Valor de Hora Extra$'
xdotool key Tab Tab Tab Tab; xdotool type 60; xdotool key Return
gone 'Valor de Hora Extra$'; focus 'Horas Extras$'
xdotool key alt+o; gone 'Horas Extras$'; focus '^Quorra$'
xdotool key Tab Tab space
focus 'Adicional Noturno$'
xdotool key Right Right Right Right space
# The night week starts as a copy of the overtime week: 14:00 to 23:00.
focus 'Jornada de Trabalho Noturna'
xdotool type --delay 40 1400; xdotool key Tab; xdotool type --delay 40 2300; xdotool key Tab
xdotool key alt+a alt+o; gone 'Jornada de Trabalho Noturna'; focus 'Adicional Noturno$'
xdotool key alt+o; gone 'Adicional Noturno$'; focus '^Quorra$'
xdotool key Tab Tab space
focus 'Insalubridade$'
# On the minimum wage, grade "Médio (20 %)".
xdotool key Right Return; gone 'Insalubridade$'; focus '^Quorra$'
xdotool key Tab Tab space
focus 'Periculosidade$'
# 30 % from March 2022.
xdotool key Tab Tab; xdotool type --delay 40 2022; xdotool key Return
gone 'Periculosidade$'; focus '^Quorra$'
xdotool key Tab Tab space
focus 'Repouso Semanal Remunerado$'
# Past the four reflex boxes and the three base boxes to the reflexes button.
xdotool key Tab Tab Tab Tab Tab Tab Tab space
focus '^Reflexos - '
xdotool key space Tab space Tab space Return; gone '^Reflexos - '
focus 'Repouso Semanal Remunerado$'
xdotool key alt+o; gone 'Repouso Semanal Remunerado$'; focus '^Quorra$'
# Past the weekly rest's button and fines to other credits: a new description is kept for
# other cases.
xdotool key Tab Tab Tab space
focus 'Outros Cr'
xdotool type --delay 30 'Vale transporte'; xdotool key Tab
answer Return
focus 'Outros Cr'
xdotool type --delay 30 5; xdotool key Tab; xdotool type --delay 30 2023; xdotool key Tab
xdotool type --delay 30 '450,00'; xdotool key alt+o; gone 'Outros Cr'; focus '^Quorra$'
xdotool key Tab Tab space
focus 'Outros D'
# A description of the shipped list: nothing is asked.
xdotool type --delay 30 'Adiantamento salarial'; xdotool key Tab
xdotool type --delay 30 6; xdotool key Tab; xdotool type --delay 30 2023; xdotool key Tab
xdotool type --delay 30 '200,00'; xdotool key alt+o; gone 'Outros D'; focus '^Quorra$'
# Without an interest row the filing date comes from the criteria dialog.
xdotool key alt+a
focus 'Crit.*rios de Atualiza'
xdotool key alt+j; xdotool type --delay 30 10/09/2023; xdotool key Return
gone 'Crit.*rios de Atualiza'; focus '^Quorra$'
calculate "$QUORRA_HOME/Calculos/00125.2021.002.02.00.QRA.XML"
stop_calculator
)walk";

class ItemDialogsWalkTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!GuiSession::hasTools())
            GTEST_SKIP() << "Xvfb or xdotool is missing (scripts/setup.sh installs them)";
    }

    // Walks the script and reads the case file it leaves.
    QString walk(const char* script, const QString& number) {
        const ProgramResult run = session.drive(script);
        m_trace = run.out + run.err;
        m_file = session.caseFile(number);
        return ReadCaseFile(m_file);
    }
    // The case file once `quorra-cli calc` has calculated it again.
    QString recalculated() {
        const QString output = session.home() + QStringLiteral("/recalculated.QRA.XML");
        const ProgramResult run =
            RunProgram(CliPath(), {QStringLiteral("calc"), QStringLiteral("--home"), session.home(),
                                   m_file, QStringLiteral("-o"), output});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        return ReadCaseFile(output);
    }
    std::string trace() const { return m_trace.toStdString(); }

    GuiSession session;

private:
    QString m_trace;
    QString m_file;
};

// The rows of a table whose flag is "S", each named by its key columns ("5/2022").
QStringList Ticked(const QString& text, const char* table, const char* flag,
                   std::initializer_list<const char*> key) {
    QStringList ticked;
    for (const QString& row : Sections(text, table)) {
        if (Element(row, flag) != QLatin1String("S"))
            continue;
        QStringList parts;
        for (const char* column : key)
            parts << Element(row, column);
        ticked << parts.join(u'/');
    }
    return ticked;
}

// The one row of a single-row table.
QString OnlyRow(const QString& text, const char* table) {
    const QStringList rows = Sections(text, table);
    return rows.size() == 1 ? rows.front() : QString();
}

void ExpectItemsCalculated(const QString& text, std::initializer_list<const char*> totals) {
    for (const char* total : totals) {
        const QString value = Element(text, total);
        EXPECT_FALSE(value.isEmpty() || value == QLatin1String("0")) << total;
    }
}

TEST_F(ItemDialogsWalkTest, ChargesEnteredThroughTheirDialogsAreCalculatedAsTheCommandDoes) {
    const QString text = walk(kChargesWalk, QStringLiteral("00124.2020.001.02.00"));
    SCOPED_TRACE(trace());
    ASSERT_FALSE(Element(text, "DATA_CALCULO").isEmpty());

    QMap<QString, QStringList> fixedByYear;
    for (const QString& month : Sections(text, "TAB_VARIACAO_SALARIAL")) {
        QStringList& values = fixedByYear[Element(month, "ANO")];
        if (!values.contains(Element(month, "SALARIO_FIXO")))
            values << Element(month, "SALARIO_FIXO");
    }
    const QMap<QString, QStringList> filled = {{QStringLiteral("2020"), {QStringLiteral("2500")}},
                                               {QStringLiteral("2021"), {QStringLiteral("2800")}},
                                               {QStringLiteral("2022"), {QStringLiteral("3000")}}};
    EXPECT_EQ(fixedByYear, filled);
    EXPECT_EQ(Element(OnlyRow(text, "TAB_PROCESSO"), "SALARIO_FIXO"), QStringLiteral("3000"));
    EXPECT_EQ(Element(OnlyRow(text, "TAB_AVISO_PREVIO"), "QUANTIDADE_DIAS"), QStringLiteral("36"));
    EXPECT_EQ(Ticked(text, "TAB_SALARIO", "IND_CALCULA", {"MES", "ANO"}),
              QStringList({QStringLiteral("5/2022"), QStringLiteral("6/2022")}));
    EXPECT_EQ(Ticked(text, "TAB_13_SALARIO", "IND_CALCULA", {"ANO"}),
              QStringList({QStringLiteral("2021"), QStringLiteral("2022")}));
    EXPECT_EQ(Ticked(text, "TAB_FERIAS", "IND_TERCO", {"PERIODO_INICIAL"}),
              QStringList({QStringLiteral("10/01/2021"), QStringLiteral("10/01/2022")}));
    EXPECT_EQ(Element(OnlyRow(text, "TAB_FGTS"), "TIPO_MULTA"), QStringLiteral("2"));
    const QString inss = OnlyRow(text, "TAB_INSS");
    EXPECT_EQ(Element(inss, "IND_CALCULA_RECLAMADO"), QStringLiteral("S"));
    for (const char* code : {"CODPREVEMPREGADOR", "CODPREVSAT", "CODPREVTERCEIRO"})
        EXPECT_FALSE(Element(inss, code).isEmpty()) << code;
    EXPECT_EQ(Element(OnlyRow(text, "TAB_JUROS"), "DATA_INICIO_JUROS"),
              QStringLiteral("20/07/2022"));
    ExpectItemsCalculated(text, {"VALOR_AVISO_PREVIO", "VALOR_SALARIO", "VALOR_13_SALARIO",
                                 "VALOR_FERIAS", "VALOR_FGTS", "VALOR_INSS_TOTAL", "VALOR_JUROS",
                                 "TOTAL_CALCULO"});
    // A new case taxes its earnings of earlier years as accumulated income, which over these
    // months of 3,000.00 may well owe nothing: the months counted show it was calculated.
    const QString incomeTax = OnlyRow(text, "TAB_IR");
    EXPECT_EQ(Element(incomeTax, "TIPO_TRIBUTACAO"), QStringLiteral("R"));
    ExpectItemsCalculated(incomeTax, {"NUMERO_MESES", "TOTAL_CALCULO"});

    EXPECT_EQ(WithoutCalculationTime(recalculated()), WithoutCalculationTime(text));
}

TEST_F(ItemDialogsWalkTest, PremiumsAndOtherEntriesAreCalculatedAsTheCommandDoes) {
    const QString text = walk(kPremiumsWalk, QStringLiteral("00125.2021.002.02.00"));
    SCOPED_TRACE(trace());
    ASSERT_FALSE(Element(text, "DATA_CALCULO").isEmpty());

    const QString week = Sections(text, "TAB_JT_EXTRA").value(0);
    EXPECT_EQ(Element(week, "ENTRADA"), QStringLiteral("800"));
    EXPECT_EQ(Element(week, "SAIDA"), QStringLiteral("1800"));
    EXPECT_EQ(Element(week, "INTERVALO"), QStringLiteral("100"));
    const QString overtime = OnlyRow(text, "TAB_HORAS_EXTRAS");
    EXPECT_EQ(Element(overtime, "NUMERO_MEDIO_DIURNO"), QStringLiteral("21,43"));
    EXPECT_EQ(Element(overtime, "PERCENTUAL"), QStringLiteral("60"));
    EXPECT_EQ(Element(OnlyRow(text, "TAB_NOTURNO"), "NUMERO_MEDIO"), QStringLiteral("24,65"));
    const QString unhealthy = OnlyRow(text, "TAB_INSALUBRIDADE");
    EXPECT_EQ(Element(unhealthy, "BASE_CALCULO"), QStringLiteral("M"));
    EXPECT_EQ(Element(unhealthy, "GRAU"), QStringLiteral("2"));
    EXPECT_EQ(Element(OnlyRow(text, "TAB_PERICULOSIDADE"), "ANO_INICIAL"), QStringLiteral("2022"));
    for (const char* target : {"TAB_AVISO_PREVIO", "TAB_13_SALARIO", "TAB_FERIAS"})
        EXPECT_EQ(Element(Sections(text, target).value(0), "SOBRE_RSR"), QStringLiteral("S"))
            << target;
    const QString credit = OnlyRow(text, "TAB_OUTROS_CREDITO");
    EXPECT_EQ(Element(credit, "DESCRICAO"), QStringLiteral("Vale transporte"));
    EXPECT_EQ(Element(credit, "VALOR"), QStringLiteral("450"));
    const QString debit = OnlyRow(text, "TAB_OUTROS_DEBITO");
    EXPECT_EQ(Element(debit, "DESCRICAO"), QStringLiteral("Adiantamento salarial"));
    EXPECT_EQ(Element(debit, "VALOR"), QStringLiteral("200"));
    ExpectItemsCalculated(text, {"VALOR_HORAS_EXTRAS", "VALOR_NOTURNO", "VALOR_INSALUBRIDADE",
                                 "VALOR_PERICULOSIDADE", "VALOR_RSR", "VALOR_OUTROS_CRED",
                                 "VALOR_OUTROS_DEB", "TOTAL_CALCULO"});

    EXPECT_EQ(WithoutCalculationTime(recalculated()), WithoutCalculationTime(text));
}

} // namespace
} // namespace quorra::test
