/*
 * Builds the fixed catalogue of case tables and reference tables as TableDefs, each made from
 * groups of column definitions joined in order, plus a list of key column names. Building a table
 * also fills its name index and stores its column list and its insert, update and case-rows SQL,
 * which the free *Of functions then return instead of rebuilding. A column is found by name
 * ignoring letter case. The lookup tries a per-thread cache of recent hits keyed by table and name
 * address, then an open-addressing hash of ASCII-folded names, then a plain scan. Both catalogues
 * are built once, on first use, into function-local statics whose elements never move.
 */
#include "core/database/Schema.h"

#include "base/Error.h"
#include "base/TextHelpers.h"

#include <QByteArray>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

namespace quorra {

namespace {

// Every case table begins with this column, and having it is what gives a table a stored case-rows
// statement in buildColumnIndex.
ColumnDef Id() {
    return {QStringLiteral("PROCESSO_ID"), ColumnType::Identifier, 18, 0};
}
// These helpers set only the name and type, plus the length for Flag and Text and the precision
// and scale for Dec; the other ColumnDef members keep their defaults.
ColumnDef Int(const char* name) {
    return {QString::fromLatin1(name), ColumnType::Integer};
}
ColumnDef Small(const char* name) {
    return {QString::fromLatin1(name), ColumnType::SmallInt};
}
// A one-character text column, used for the "S"/"N" indicators and one-letter codes described
// beside some tables.
ColumnDef Flag(const char* name) {
    return {QString::fromLatin1(name), ColumnType::Char, 1};
}
ColumnDef Text(const char* name, int size) {
    return {QString::fromLatin1(name), ColumnType::Varchar, size};
}
ColumnDef Day(const char* name) {
    return {QString::fromLatin1(name), ColumnType::Date};
}
ColumnDef Stamp(const char* name) {
    return {QString::fromLatin1(name), ColumnType::Timestamp};
}
// StorageType stores it as INTEGER, and Row holds it as a count of ten-thousandths.
ColumnDef Cash(const char* name) {
    return {QString::fromLatin1(name), ColumnType::Money};
}
// The only type stored as REAL; Row rejects values beyond ±kMaxReal.
ColumnDef Real(const char* name) {
    return {QString::fromLatin1(name), ColumnType::Float};
}
// The value is kept as a count of 10^-scale: in DECIMAL(7, 4), 0,0800 is the count 800.
ColumnDef Dec(const char* name, int precision, int scale) {
    return {QString::fromLatin1(name), ColumnType::Decimal, precision, scale};
}

// Turns a run of indicator names into one group of Flag columns, in the given order.
std::vector<ColumnDef> Flags(std::initializer_list<const char*> names) {
    std::vector<ColumnDef> columns;
    for (const char* name : names)
        columns.push_back(Flag(name));
    return columns;
}

// What a 13th-salary year or a vacation period stores of its overtime and night reflexes under
// the courts' rule: the average hours and the hour value used, and the months averaged over.
std::vector<ColumnDef> ReflexDetailColumns() {
    // TAB_FERIAS and TAB_13_SALARIO both end with this group. TAB_AVISO_PREVIO lists most of the
    // same names inline, with VALOR_DEVIDO placed between them.
    return {Dec("NUMERO_MEDIO_HE_DIURNAS", 6, 2),
            Cash("VALOR_HE_DIURNA"),
            Dec("NUMERO_MEDIO_HE_NOTURNAS", 6, 2),
            Cash("VALOR_HE_NOTURNA"),
            Dec("NUMERO_MEDIO_HN", 6, 2),
            Cash("VALOR_HN"),
            Day("INICIO_MEDIAS"),
            Day("FIM_MEDIAS")};
}

// A column's index is its place across all the groups taken in order. Adding a column shifts every
// later index, and Row values, insert marks and update bindings all go by these indexes.
TableDef Table(const char* name, const char* title, std::vector<std::vector<ColumnDef>> groups,
               std::initializer_list<const char*> key) {
    TableDef table;
    table.name = QString::fromLatin1(name);
    // Titles are read as UTF-8 because they carry accents ("Aviso Prévio"), while names are read
    // as Latin-1.
    table.title = QString::fromUtf8(title);
    for (auto& group : groups)
        table.columns.insert(table.columns.end(), group.begin(), group.end());
    // Key names must match column names (letter case aside); one that matches none becomes -1 in
    // keyColumns.
    for (const char* column : key)
        table.key << QString::fromLatin1(column);
    // Must come last: the index, keyColumns and the stored SQL are all derived from the columns
    // and key set above.
    table.buildColumnIndex();
    return table;
}

// This order is what CaseTablesInCreationOrder returns; CaseTableList presents the same tables in
// another order.
std::vector<TableDef> BuildCaseTables() {
    std::vector<TableDef> t;
    // A case may hold several rows here, one for each distinct SEQUENCIAL, ANO_INICIAL and
    // MES_INICIAL; TAB_HORAS_EXTRAS uses the same four-column key.
    t.push_back(
        Table("TAB_NOTURNO", "Adicional Noturno",
              {{Id(), Small("SEQUENCIAL"), Small("ANO_INICIAL"), Small("MES_INICIAL"),
                Small("ANO_FINAL"), Small("MES_FINAL")},
               Flags({"IND_SALARIO_FIXO", "IND_SALARIO_VARIAVEL", "IND_APENAS_REFLEXO",
                      "IND_DIFERENCA_SALARIAL"}),
               {Small("IND_DIVISOR_HORA"), Dec("OUTRO_DIVISOR", 6, 2),
                Dec("ACRESCIMO_NOTURNO", 7, 4), Dec("NUMERO_MEDIO", 7, 2), Cash("VALOR_APURADO")}},
              {"PROCESSO_ID", "SEQUENCIAL", "ANO_INICIAL", "MES_INICIAL"}));
    // Keyed by PROCESSO_ID alone, so a case has at most one row; many tables below use the same
    // key.
    t.push_back(Table(
        "TAB_AVISO_PREVIO", "Aviso Prévio",
        {{Id()},
         Flags({"IND_REFLEXO_13_SALARIO", "IND_REFLEXO_FERIAS", "SOBRE_SALARIO_FIXO",
                "SOBRE_SALARIO_VARIAVEL", "SOBRE_HORA_EXTRA", "SOBRE_NOTURNO",
                "SOBRE_INSALUBRIDADE", "SOBRE_PERICULOSIDADE", "SOBRE_RSR",
                "SOBRE_DIFERENCA_SALARIAL"}),
         {Small("QUANTIDADE_DIAS"), Dec("NUMERO_MEDIO_HE_DIURNAS", 6, 2), Cash("VALOR_HE_DIURNA"),
          Dec("NUMERO_MEDIO_HE_NOTURNAS", 6, 2), Cash("VALOR_HE_NOTURNA"),
          Dec("NUMERO_MEDIO_HN", 6, 2), Cash("VALOR_HN"), Cash("VALOR_DEVIDO")},
         // The months the reflexes averaged over, under the courts' rule only.
         {Day("INICIO_MEDIAS"), Day("FIM_MEDIAS")}},
        {"PROCESSO_ID"}));
    // One row per case and month. INDICE_CM and INDICE_JUROS are FLOAT columns stored as REAL,
    // while the rates are DECIMAL(7, 4) counts.
    t.push_back(
        Table("TAB_DEMONSTRATIVO_MENSAL", "Demonstrativo Mensal",
              {{Id(), Small("ANO"), Small("MES")},
               Flags({"IND_APENAS_REFLEXO_HE", "IND_APENAS_REFLEXO_AN", "IND_APENAS_REFLEXO_AI",
                      "IND_APENAS_REFLEXO_AP", "IND_APENAS_REFLEXO_RSR"}),
               {Cash("SALARIO_FIXO"),
                Cash("SALARIO_VARIAVEL"),
                Real("INDICE_CM"),
                Cash("SALARIO"),
                Cash("AVISO_PREVIO"),
                Cash("DECIMO_TERCEIRO_SALARIO"),
                Cash("FERIAS"),
                Cash("HORA_EXTRA"),
                Dec("NUMERO_MEDIO_HE_DIURNO", 6, 2),
                Cash("SALARIO_HE_DIURNO"),
                Dec("NUMERO_MEDIO_HE_NOTURNO", 6, 2),
                Cash("SALARIO_HE_NOTURNO"),
                Cash("FGTS"),
                Cash("INSS"),
                Dec("ALIQUOTA_INSS", 7, 4),
                Cash("INSS_EMPREGADOR"),
                Dec("ALIQUOTA_INSS_EMPREGADOR", 7, 4),
                Cash("INSS_RAT"),
                Dec("ALIQUOTA_INSS_RAT", 7, 4),
                Cash("INSS_TERCEIROS"),
                Dec("ALIQUOTA_INSS_TERCEIROS", 7, 4),
                Cash("NOTURNO"),
                Dec("NUMERO_MEDIO_HN", 6, 2),
                Cash("SALARIO_HORA_NOTURNO"),
                Cash("INSALUBRIDADE"),
                Cash("PERICULOSIDADE"),
                Cash("OUTROS_CREDITO"),
                Cash("OUTROS_DEBITO"),
                Cash("RSR"),
                Cash("DIFERENCA_SALARIAL"),
                Real("INDICE_JUROS")}},
              {"PROCESSO_ID", "ANO", "MES"}));
    // Keyed by the period's first day, so one row per case and starting date.
    t.push_back(Table("TAB_FERIAS", "Férias",
                      {{Id(), Day("PERIODO_INICIAL"), Day("PERIODO_FINAL")},
                       Flags({"IND_FERIAS", "IND_TERCO", "IND_DOBRO", "IND_REFERENCIA",
                              "SOBRE_SALARIO_FIXO", "SOBRE_SALARIO_VARIAVEL", "SOBRE_HORA_EXTRA",
                              "SOBRE_NOTURNO", "SOBRE_INSALUBRIDADE", "SOBRE_PERICULOSIDADE",
                              "SOBRE_RSR", "SOBRE_DIFERENCA_SALARIAL"}),
                       {Small("NUMERO_MESES"), Cash("BASE_CALCULO"), Cash("VALOR_DEVIDO")},
                       ReflexDetailColumns()},
                      {"PROCESSO_ID", "PERIODO_INICIAL"}));
    t.push_back(Table(
        "TAB_FGTS", "FGTS",
        {{Id(), Small("ANO_INICIAL"), Small("MES_INICIAL"), Small("ANO_FINAL"), Small("MES_FINAL")},
         Flags({"IND_AVISO_PREVIO", "IND_SALARIO", "IND_13_SALARIO", "IND_HORA_EXTRA",
                "IND_NOTURNO", "IND_INSALUBRIDADE", "IND_PERICULOSIDADE", "IND_RSR",
                "IND_APURA_PERIODO", "IND_APURA_VERBAS_RESCISOR"}),
         {Small("TIPO_PERCENTUAL"), Small("TIPO_MULTA"), Cash("VALOR_APURADO")},
         // "S" the fine only on the deposits the calculation claims, "N" (or empty) on the salary
         // and the claimed earnings of every month of the period.
         {Flag("IND_MULTA_SOBRE_APURADO")}},
        {"PROCESSO_ID"}));
    t.push_back(
        Table("TAB_HORAS_EXTRAS", "Horas Extras",
              {{Id(), Small("SEQUENCIAL"), Small("ANO_INICIAL"), Small("MES_INICIAL"),
                Small("ANO_FINAL"), Small("MES_FINAL")},
               Flags({"IND_APENAS_ADICIONAL", "IND_SALARIO_FIXO", "IND_SALARIO_VARIAVEL",
                      "IND_APENAS_REFLEXO", "IND_DIFERENCA_SALARIAL"}),
               {Small("IND_DIVISOR_HORA"), Dec("OUTRO_DIVISOR", 6, 2), Dec("PERCENTUAL", 7, 4),
                Dec("ACRESCIMO_NOTURNO", 7, 4), Dec("NUMERO_MEDIO_DIURNO", 6, 2),
                Dec("NUMERO_MEDIO_NOTURNO", 6, 2), Cash("VALOR_APURADO")},
               // The overtime hours already paid: "mm/yyyy=day/night" texts separated by ";",
               // and "S" to deduct them month by month, "N" (or empty) over the whole period.
               {Text("HORAS_PAGAS", 4000), Flag("IND_DEDUCAO_MES_A_MES")}},
              {"PROCESSO_ID", "SEQUENCIAL", "ANO_INICIAL", "MES_INICIAL"}));
    // BASE_CALCULO is a one-character Flag here, unlike the Money column of the same name in
    // TAB_FERIAS, TAB_IR, TAB_JUROS, TAB_SALARIO and TAB_13_SALARIO.
    t.push_back(Table(
        "TAB_INSALUBRIDADE", "Insalubridade",
        {{Id(), Small("ANO_INICIAL"), Small("MES_INICIAL"), Small("ANO_FINAL"), Small("MES_FINAL"),
          Small("GRAU"), Flag("IND_APENAS_REFLEXO"), Flag("BASE_CALCULO"), Cash("VALOR_APURADO")}},
        {"PROCESSO_ID"}));
    t.push_back(Table(
        "TAB_INSS", "INSS",
        {{Id()},
         Flags({"IND_CALCULA_RECLAMANTE", "IND_DESCONTAR_RECLAMADO", "IND_CALCULA_RECLAMADO",
                "IND_SALARIO", "IND_13_SALARIO", "IND_HORA_EXTRA", "IND_NOTURNO",
                "IND_INSALUBRIDADE", "IND_PERICULOSIDADE", "IND_RSR"}),
         {Small("TIPO_RECOLHIMENTO_RECLAMA"), Int("CODPREVEMPREGADOR"),
          Dec("PERCENTUAL_EMPREGADOR", 7, 4), Int("CODPREVSAT"), Dec("PERCENTUAL_RAT", 7, 4),
          Int("CODPREVTERCEIRO"), Dec("PERCENTUAL_TERCEIROS", 7, 4), Cash("VALOR_INSS"),
          Cash("VALOR_INSS_EMPREGADOR"), Cash("VALOR_INSS_RAT"), Cash("VALOR_INSS_TERCEIROS")}},
        {"PROCESSO_ID"}));
    t.push_back(
        Table("TAB_IR", "Imposto de Renda",
              {{Id()},
               Flags({"IND_AVISO_PREVIO", "IND_SALARIO", "IND_13_SALARIO", "IND_FERIAS",
                      "IND_JUROS", "IND_HORA_EXTRA", "IND_NOTURNO", "IND_INSALUBRIDADE",
                      "IND_PERICULOSIDADE", "IND_RSR"}),
               {Cash("TOTAL_CALCULO"), Cash("INSS_EMPREGADO"), Cash("BASE_CALCULO"),
                Dec("ALIQUOTA_PRINCIPAL", 7, 4), Cash("DEDUCAO_PRINCIPAL"), Cash("IR_PRINCIPAL"),
                Dec("ALIQUOTA_13_SALARIO", 7, 4), Cash("DEDUCAO_13_SALARIO"), Cash("IR_13_SALARIO"),
                Dec("ALIQUOTA_JUROS", 7, 4), Cash("DEDUCAO_JUROS"), Cash("IR_JUROS"), Cash("IR")},
               // Accumulated income (art. 12-A of Lei 7.713/88): the choice and its inputs, then
               // the results of the earlier years' part (beside the principal's columns) and of
               // the payment year's part.
               {Flag("TIPO_TRIBUTACAO"), Small("NUMERO_DEPENDENTES"), Cash("DESPESAS_JUDICIAIS"),
                Small("NUMERO_MESES"), Text("TABELA_RRA", 250), Cash("DESPESAS_RRA"),
                Cash("REDUCAO_RRA"), Cash("TOTAL_ANO"), Cash("INSS_ANO"), Cash("DESPESAS_ANO"),
                Cash("DEPENDENTES_ANO"), Cash("BASE_ANO"), Dec("ALIQUOTA_ANO", 7, 4),
                Cash("DEDUCAO_ANO"), Cash("REDUCAO_ANO"), Cash("IR_ANO")}},
              {"PROCESSO_ID"}));
    // Both journey tables copy these groups, so they share these column names in the same relative
    // order.
    const std::vector<ColumnDef> weekDays =
        Flags({"IND_SEGUNDA", "IND_TERCA", "IND_QUARTA", "IND_QUINTA", "IND_SEXTA", "IND_SABADO",
               "IND_DOMINGO", "IND_REDUCAO_HORA"});
    const std::vector<ColumnDef> clockTimes = {Int("ENTRADA"), Int("SAIDA"), Int("INTERVALO"),
                                               Int("ENTRADA_NOTURNO"), Int("SAIDA_NOTURNO")};
    // Given no key columns, unlike every other case table.
    t.push_back(Table("TAB_JT_EXTRA", "Jornada de Horas Extras",
                      {{Id()},
                       weekDays,
                       {Flag("TIPO_APURACAO")},
                       clockTimes,
                       {Int("JORNADA_EXTRA"), Int("TETO_JORNADA_EXTRA")}},
                      {}));
    t.push_back(Table("TAB_JT_NOTURNO", "Jornada de Adicional Noturno",
                      {{Id()}, weekDays, clockTimes}, {}));
    t.push_back(Table("TAB_JUROS", "Juros",
                      {{Id(), Day("DATA_INICIO_JUROS"), Day("DATA_FIM_JUROS")},
                       Flags({"METODO_JUROS", "IND_AVISO_PREVIO", "IND_SALARIO", "IND_13_SALARIO",
                              "IND_FERIAS", "IND_FGTS", "IND_HORA_EXTRA", "IND_NOTURNO",
                              "IND_INSALUBRIDADE", "IND_PERICULOSIDADE", "IND_RSR", "IND_MULTAS"}),
                       {Cash("BASE_CALCULO"), Dec("ALIQUOTA", 7, 4), Cash("JUROS")}},
                      {"PROCESSO_ID"}));
    // Two blocks, one for each fine (467 and 477), each holding its indicator, its bases and its
    // result. Names are the stored column names and must be used as spelled here.
    t.push_back(
        Table("TAB_MULTAS", "Multas",
              {{Id()},
               Flags({"IND_CALCULA_467", "SOBRE_467_AVISO_PREVIO", "SOBRE_467_SALARIO",
                      "SOBRE_467_13_SALARIO", "SOBRE_467_FERIAS", "SOBRE_467_FGTS",
                      "SOBRE_467_HORA_EXTRA", "SOBRE_467_NOTURNO", "SOBRE_467_INSALUBRIDADE",
                      "SOBRE_467_PERICULOSIDADE", "SOBRE_467_RSR"}),
               {Cash("VALOR_APURADO_467")},
               Flags({"IND_CALCULA_477", "SOBRE_477_SALARIO_FIXO", "SOBRE_477_SALARIO_VARIAVE",
                      "SOBRE_477_HORA_EXTRA", "SOBRE_477_NOTURNO", "SOBRE_477_INSALUBRIDADE",
                      "SOBRE_477_PERICULOSIDADE"}),
               {Cash("VALOR_APURADO_477"), Flag("SOBRE_477_DIFERENCA_SALAR")}},
              {"PROCESSO_ID"}));
    // DESCRICAO is part of the key, so two entries of the same case and month need different
    // descriptions; TAB_OUTROS_DEBITO keeps the same rule.
    t.push_back(Table("TAB_OUTROS_CREDITO", "Outros (Crédito)",
                      {{Id(), Text("DESCRICAO", 100), Small("ANO"), Small("MES"), Cash("VALOR"),
                        Cash("VALOR_DEVIDO")}},
                      {"PROCESSO_ID", "DESCRICAO", "ANO", "MES"}));
    t.push_back(Table("TAB_OUTROS_DEBITO", "Outros (Débito)",
                      {{Id(), Text("DESCRICAO", 100), Small("ANO"), Small("MES"), Cash("VALOR"),
                        Cash("VALOR_DESCONTADO")}},
                      {"PROCESSO_ID", "DESCRICAO", "ANO", "MES"}));
    // DECIMAL(4, 2) holds at most 99,99; Row rejects a value with more digits.
    t.push_back(Table(
        "TAB_PERICULOSIDADE", "Periculosidade",
        {{Id(), Small("ANO_INICIAL"), Small("MES_INICIAL"), Small("ANO_FINAL"), Small("MES_FINAL"),
          Dec("PERCENTUAL", 4, 2), Flag("IND_APENAS_REFLEXO"), Cash("VALOR_APURADO")}},
        {"PROCESSO_ID"}));
    // DATA_CALCULO is the only Timestamp column in either catalogue.
    t.push_back(Table(
        "TAB_PROCESSO", "Processo",
        {{Id(), Int("NUMERO"), Small("ANO"), Int("VARA"), Small("REGIONAL"), Small("SEQUENCIAL"),
          Small("DV"), Text("RECLAMANTE_PRINCIPAL", 180), Text("RECLAMADO_PRINCIPAL", 180),
          Day("DATA_AJUIZAMENTO"), Day("DATA_ATUALIZACAO"), Stamp("DATA_CALCULO"),
          Day("DATA_INICIO_PACTO"), Day("DATA_FIM_PACTO")},
         Flags({"CALCULA_AVISO_PREVIO", "CALCULA_SALARIO", "CALCULA_13_SALARIO", "CALCULA_FERIAS",
                "CALCULA_FGTS", "CALCULA_INSS", "CALCULA_IR", "CALCULA_JUROS",
                "CALCULA_HORAS_EXTRAS", "CALCULA_NOTURNO", "CALCULA_INSALUBRIDADE",
                "CALCULA_PERICULOSIDADE", "CALCULA_RSR", "CALCULA_MULTAS", "CALCULA_OUTROS_CRED",
                "CALCULA_OUTROS_DEB", "UNIDADE_SALARIO_FIXO"}),
         {Cash("SALARIO_FIXO"),        Cash("VALOR_AVISO_PREVIO"),    Cash("VALOR_SALARIO"),
          Cash("VALOR_13_SALARIO"),    Cash("VALOR_FERIAS"),          Cash("VALOR_FGTS"),
          Cash("VALOR_INSS_TOTAL"),    Cash("VALOR_INSS_RECLAMANTE"), Cash("VALOR_INSS_EMPREGADOR"),
          Cash("VALOR_INSS_RAT"),      Cash("VALOR_INSS_TERCEIROS"),  Cash("VALOR_IR"),
          Cash("VALOR_JUROS"),         Cash("VALOR_HORAS_EXTRAS"),    Cash("VALOR_NOTURNO"),
          Cash("VALOR_INSALUBRIDADE"), Cash("VALOR_PERICULOSIDADE"),  Cash("VALOR_RSR"),
          Cash("VALOR_MULTAS"),        Cash("VALOR_OUTROS_CRED"),     Cash("VALOR_OUTROS_DEB"),
          Cash("TOTAL_CALCULO"),       Cash("LIQUIDO_RECLAMANTE")},
         // "J" averages and reflexes as the labour courts compute them, "A" (or empty) as before.
         {Text("CRITERIO_ATUALIZACAO", 10), Text("REGRA_REFLEXOS", 1)}},
        {"PROCESSO_ID"}));
    t.push_back(Table("TAB_RSR", "Repouso Semanal Remunerado",
                      {{Id()},
                       Flags({"SOBRE_SALARIO_FIXO", "SOBRE_SALARIO_VARIAVEL", "SOBRE_HORA_EXTRA",
                              "SOBRE_NOTURNO", "SOBRE_INSALUBRIDADE", "SOBRE_PERICULOSIDADE",
                              "IND_APENAS_REFLEXO", "SOBRE_DIFERENCA_SALARIAL"}),
                       {Cash("VALOR_DEVIDO")},
                       // "C" by the calendar, "S" (or empty) one sixth; the local holidays as
                       // "dd/mm/yyyy" texts separated by ";".
                       {Text("TIPO_CALCULO", 1), Text("FERIADOS_LOCAIS", 4000)}},
                      {"PROCESSO_ID"}));
    t.push_back(Table("TAB_SALARIO", "Salário",
                      {{Id(), Small("ANO"), Small("MES")},
                       Flags({"IND_CALCULA", "SOBRE_SALARIO_FIXO", "SOBRE_SALARIO_VARIAVEL",
                              "SOBRE_DIFERENCA_SALARIAL"}),
                       {Small("NUMERO_DIAS"), Cash("BASE_CALCULO"), Cash("VALOR_DEVIDO")}},
                      {"PROCESSO_ID", "ANO", "MES"}));
    t.push_back(
        Table("TAB_VARIACAO_SALARIAL", "Variação Salarial",
              {{Id(), Small("ANO"), Small("MES"), Cash("SALARIO_FIXO"), Cash("SALARIO_VARIAVEL"),
                Flag("UNIDADE_SALARIO_FIXO"), Cash("PARADIGMA"), Flag("UNIDADE_PARADIGMA")}},
              {"PROCESSO_ID", "ANO", "MES"}));
    // One row per case and year, ending with the reflex detail columns it shares with TAB_FERIAS.
    t.push_back(Table("TAB_13_SALARIO", "13º Salário",
                      {{Id(), Small("ANO")},
                       Flags({"IND_CALCULA", "SOBRE_SALARIO_FIXO", "SOBRE_SALARIO_VARIAVEL",
                              "SOBRE_HORA_EXTRA", "SOBRE_NOTURNO", "SOBRE_INSALUBRIDADE",
                              "SOBRE_PERICULOSIDADE", "SOBRE_RSR", "SOBRE_DIFERENCA_SALARIAL"}),
                       {Small("NUMERO_MESES"), Cash("BASE_CALCULO"), Cash("VALOR_DEVIDO")},
                       ReflexDetailColumns()},
                      {"PROCESSO_ID", "ANO"}));
    return t;
}

// Reference tables have no title and mixed-case column names. None has PROCESSO_ID, so none gets a
// stored case-rows statement.
std::vector<TableDef> BuildReferenceTables() {
    std::vector<TableDef> t;
    t.push_back(Table("DIARIO", "", {{Int("CodIndice"), Day("Data"), Real("Indice")}},
                      {"CodIndice", "Data"}));
    t.push_back(
        Table("VALORES", "",
              {{Small("Ano"), Small("Mes"), Real("SalMin"), Real("SalFam1"), Real("SalFam2"),
                Real("LimMinimo"), Real("LimMaximo"), Real("ValorMaximo")}},
              {"Ano", "Mes"}));
    t.push_back(Table(
        "FAIXASINSS", "",
        {{Small("Ano"), Small("Mes"), Real("LimiteMinimo"), Real("Limite1"), Real("Percentual1"),
          Real("Limite2"), Real("Percentual2"), Real("Limite3"), Real("Percentual3"),
          Real("Limite4"), Real("Percentual4"), Real("Limite5"), Real("Percentual5")}},
        {"Ano", "Mes"}));
    t.push_back(Table(
        "FAIXASIR", "",
        {{Small("Ano"), Small("Mes"), Real("LimiteMinimo"), Real("Limite1"), Real("Percentual1"),
          Real("Deducao1"), Real("Limite2"), Real("Percentual2"), Real("Deducao2"), Real("Limite3"),
          Real("Percentual3"), Real("Deducao3"), Real("PercentualMaximo"), Real("DeducaoMaximo"),
          Real("DeducaoDependente"), Real("DeducaoDaBase")}},
        {"Ano", "Mes"}));
    // Three tables of the same shape that differ only in name, each keyed by Codigo.
    for (const char* name : {"PrevEmpregador", "PrevSAT", "PrevTerceiro"}) {
        t.push_back(
            Table(name, "", {{Int("Codigo"), Text("Natureza", 100), Real("Taxa")}}, {"Codigo"}));
    }
    // The name starts in lower case; FindIn compares through EqualIgnoringCase, so
    // "TAB_OUTROS_DESCRICAO" finds it too.
    t.push_back(Table("tab_OUTROS_DESCRICAO", "",
                      {{Text("IND_CREDITO_DEBITO", 1), Text("DESCRICAO", 100)}},
                      {"IND_CREDITO_DEBITO", "DESCRICAO"}));
    return t;
}

// A linear search; the returned pointer points into the vector, and the static catalogues never
// change after they are built.
const TableDef* FindIn(const std::vector<TableDef>& tables, QStringView name) {
    for (const TableDef& table : tables) {
        if (EqualIgnoringCase(table.name, name))
            return &table;
    }
    return nullptr;
}

// Money and Decimal go to INTEGER because Row holds them as scaled counts; dates and timestamps
// are stored as TEXT. The final return gives an empty type only for a value outside the listed
// enumerators.
QString StorageType(const ColumnDef& column) {
    switch (column.type) {
    case ColumnType::Identifier:
    case ColumnType::Integer:
    case ColumnType::SmallInt:
    case ColumnType::Money:
    case ColumnType::Decimal:
        return QStringLiteral("INTEGER");
    case ColumnType::Float:
        return QStringLiteral("REAL");
    case ColumnType::Char:
    case ColumnType::Varchar:
    case ColumnType::Date:
    case ColumnType::Timestamp:
        return QStringLiteral("TEXT");
    }
    return {};
}

} // namespace

namespace {

// A hash of an ASCII name that ignores letter case; nullopt for a name outside ASCII, which only
// the full comparison can match (Unicode case folding).
std::optional<size_t> FoldedHash(QStringView name) {
    // 64-bit FNV-1a over UTF-16 units: each folded unit is xored in, then the hash is multiplied
    // by the FNV prime.
    size_t hash = 14695981039346656037ULL;
    for (const QChar c : name) {
        char16_t unit = c.unicode();
        // Giving up instead of hashing sends the caller to the full case-insensitive comparison,
        // which may fold characters outside ASCII.
        if (unit >= 0x80)
            return std::nullopt;
        // Folds only a–z to A–Z, so "Ano", "ANO" and "ano" hash alike: 'a' (0x61) becomes 'A'
        // (0x41).
        if (unit >= u'a' && unit <= u'z')
            unit = static_cast<char16_t>(unit - (u'a' - u'A'));
        hash = (hash ^ unit) * 1099511628211ULL;
    }
    return hash;
}

// Names in column order joined by ", ": for DIARIO, "CodIndice, Data, Indice".
QString JoinedColumnNames(const std::vector<ColumnDef>& columns) {
    QStringList names;
    for (const ColumnDef& column : columns)
        names << column.name;
    return names.join(QStringLiteral(", "));
}

} // namespace

QString ColumnListOf(const TableDef& table) {
    // Gives the stored list once buildColumnIndex has run, and otherwise joins the names on the
    // spot.
    return table.columnList.isEmpty() ? JoinedColumnNames(table.columns) : table.columnList;
}

QString OrderClauseOf(const TableDef& table) {
    // Key order for a keyed table (" ORDER BY PROCESSO_ID, ANO, MES" for TAB_SALARIO), rowid order
    // otherwise. The leading space lets callers append the clause straight after a WHERE
    // condition.
    return QStringLiteral(" ORDER BY ") +
           (table.hasKey() ? table.key.join(QStringLiteral(", ")) : QStringLiteral("rowid"));
}

QString InsertStatementOf(const TableDef& table) {
    if (!table.insertStatement.isEmpty())
        return table.insertStatement;
    // For three columns this gives "?, ?, ?, ", and chop(2) drops the trailing ", " to leave "?,
    // ?, ?".
    QString marks = QStringLiteral("?, ").repeated(static_cast<qsizetype>(table.columns.size()));
    marks.chop(2);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
        .arg(table.name, ColumnListOf(table), marks);
}

QString UpdateStatementOf(const TableDef& table) {
    if (!table.updateStatement.isEmpty())
        return table.updateStatement;
    QStringList assignments;
    QStringList conditions;
    // Every column is assigned, key columns included, so positions 0 to n-1 carry the whole row
    // and the key values follow for WHERE. RowStore::update binds in exactly this order.
    for (const ColumnDef& column : table.columns)
        assignments << column.name + QStringLiteral(" = ?");
    for (const QString& key : table.key)
        conditions << key + QStringLiteral(" = ?");
    return QStringLiteral("UPDATE %1 SET %2 WHERE %3")
        .arg(table.name, assignments.join(QStringLiteral(", ")),
             conditions.join(QStringLiteral(" AND ")));
}

QString CaseRowsStatementOf(const TableDef& table) {
    if (!table.caseRowsStatement.isEmpty())
        return table.caseRowsStatement;
    // For TAB_FGTS: "SELECT <columns> FROM TAB_FGTS WHERE PROCESSO_ID = ? ORDER BY PROCESSO_ID".
    return QStringLiteral("SELECT %1 FROM %2 WHERE PROCESSO_ID = ?")
               .arg(ColumnListOf(table), table.name) +
           OrderClauseOf(table);
}

std::vector<int> KeyColumnsOf(const TableDef& table) {
    // The stored indexes are used only when their count matches the key; otherwise each key name
    // is looked up again, and one with no column gives -1.
    if (table.keyColumns.size() == static_cast<size_t>(table.key.size()))
        return table.keyColumns;
    std::vector<int> columns;
    for (const QString& key : table.key)
        columns.push_back(table.indexOf(key));
    return columns;
}

void TableDef::buildColumnIndex() {
    // The slot count is a power of two, at least 8 and at least twice the column count. The table
    // is then at most half full, and every probe reaches an empty slot. TAB_SALARIO's 10 columns
    // get 32 slots and DIARIO's 3 get 8.
    size_t slotCount = 8;
    while (slotCount < columns.size() * 2)
        slotCount *= 2;
    columnSlots.assign(slotCount, -1);
    for (size_t i = 0; i < columns.size(); ++i) {
        const std::optional<size_t> hash = FoldedHash(columns[i].name);
        if (!hash) {
            // A single name outside ASCII drops the whole hash table, and SearchColumn then scans
            // every column.
            columnSlots.clear(); // such a name is found by the plain search
            break;
        }
        // Linear probing: the first slot is the masked hash, and the next slots wrap around
        // through the mask.
        size_t slot = *hash & (slotCount - 1);
        while (columnSlots[slot] >= 0)
            slot = (slot + 1) & (slotCount - 1);
        columnSlots[slot] = static_cast<int>(i);
    }
    // The slots are filled first because indexOf, used by KeyColumnsOf and the PROCESSO_ID test,
    // needs them. Each *Of builder returns its stored text once set, so they build from these
    // columns only because the fields are still empty.
    columnList = JoinedColumnNames(columns);
    keyColumns = KeyColumnsOf(*this);
    insertStatement = InsertStatementOf(*this);
    if (hasKey())
        updateStatement = UpdateStatementOf(*this);
    // Only tables with a PROCESSO_ID column store a case-rows statement; for any other table
    // CaseRowsStatementOf builds one on every call.
    if (indexOf(u"PROCESSO_ID") >= 0)
        caseRowsStatement = CaseRowsStatementOf(*this);
}

namespace {

// The columns found last on this thread, by table and by the place of the name's characters: a
// run asks for the same columns by the same literal names thousands of times. An entry serves
// only a name equal to its column's name, so a name at a place used again is searched anew.
struct FoundColumn {
    const TableDef* table = nullptr;
    const QChar* name = nullptr;
    size_t index = 0;
};
// A fixed number of entries. A new hit that lands in a used entry replaces the old one, which
// costs only a later search.
constexpr size_t kFoundColumns = 256;
thread_local std::array<FoundColumn, kFoundColumns> t_foundColumns;

FoundColumn& FoundColumnSlot(const TableDef* table, const QChar* name) {
    // Mixes the name's address with the table's address shifted right by 4, whose low bits barely
    // vary between aligned objects. Bits from two shifts are then combined and reduced modulo 256.
    const auto bits =
        reinterpret_cast<std::uintptr_t>(name) ^ (reinterpret_cast<std::uintptr_t>(table) >> 4);
    return t_foundColumns[((bits >> 1) ^ (bits >> 9)) % kFoundColumns];
}

// The index of the column by its name: the hash table of the names, or a search column by
// column for a table without one.
int SearchColumn(const TableDef& table, QStringView name) {
    const auto& columns = table.columns;
    const auto& columnSlots = table.columnSlots;
    // The hash path runs only when the name is ASCII and the table kept its slots. Reaching an
    // empty slot proves that no column has that name.
    if (const std::optional<size_t> hash = FoldedHash(name); hash && !columnSlots.empty()) {
        const size_t mask = columnSlots.size() - 1;
        for (size_t slot = *hash & mask; columnSlots[slot] >= 0; slot = (slot + 1) & mask) {
            const int index = columnSlots[slot];
            if (EqualIgnoringCase(columns[static_cast<size_t>(index)].name, name))
                return index;
        }
        return -1;
    }
    // Reached for a non-ASCII name or a table whose slots were dropped; compares every name
    // ignoring case.
    for (size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

} // namespace

int TableDef::indexOf(QStringView name) const {
    FoundColumn& found = FoundColumnSlot(this, name.data());
    // A hit needs the same table address, the same character address, an index inside the table
    // and an exact, case-sensitive name match. The last two reject entries left by an earlier
    // table or string at the same address; such a lookup falls through to the search.
    if (found.table == this && found.name == name.data() && found.index < columns.size() &&
        columns[found.index].name == name)
        return static_cast<int>(found.index);
    const int index = SearchColumn(*this, name);
    // Only found columns are remembered; a name with no column is searched again on every call.
    if (index >= 0)
        found = {this, name.data(), static_cast<size_t>(index)};
    return index;
}

const ColumnDef& TableDef::column(QStringView name) const {
    const int index = indexOf(name);
    if (index < 0)
        throw Error(QStringLiteral("Coluna %1 não existe na tabela %2.").arg(name, this->name));
    return columns[static_cast<size_t>(index)];
}

const std::vector<TableDef>& CaseTablesInCreationOrder() {
    // Built on the first call, and C++ runs that initialisation only once even across threads. No
    // table is added or moved afterwards, so pointers into the vector stay valid.
    static const std::vector<TableDef> tables = BuildCaseTables();
    return tables;
}

const std::vector<const TableDef*>& CaseTableList() {
    static const std::vector<const TableDef*> list = [] {
        std::vector<const TableDef*> ordered;
        // The order callers see through CaseTableList, starting with TAB_PROCESSO. Each of the 21
        // names matches a built table, so no entry is null.
        for (const char* name : {"TAB_PROCESSO",
                                 "TAB_HORAS_EXTRAS",
                                 "TAB_AVISO_PREVIO",
                                 "TAB_FGTS",
                                 "TAB_INSALUBRIDADE",
                                 "TAB_INSS",
                                 "TAB_IR",
                                 "TAB_JT_EXTRA",
                                 "TAB_JT_NOTURNO",
                                 "TAB_JUROS",
                                 "TAB_MULTAS",
                                 "TAB_OUTROS_CREDITO",
                                 "TAB_OUTROS_DEBITO",
                                 "TAB_PERICULOSIDADE",
                                 "TAB_RSR",
                                 "TAB_SALARIO",
                                 "TAB_VARIACAO_SALARIAL",
                                 "TAB_13_SALARIO",
                                 "TAB_FERIAS",
                                 "TAB_NOTURNO",
                                 "TAB_DEMONSTRATIVO_MENSAL"}) {
            ordered.push_back(FindIn(CaseTablesInCreationOrder(), QString::fromLatin1(name)));
        }
        return ordered;
    }();
    return list;
}

const TableDef* FindCaseTable(QStringView name) {
    return FindIn(CaseTablesInCreationOrder(), name);
}

bool IsCaseTableName(const char* name) {
    // Latin-1 copies are made once, so a C string can be compared without building a QString;
    // qstricmp ignores letter case.
    static const std::vector<QByteArray> names = [] {
        std::vector<QByteArray> latin1;
        for (const TableDef& table : CaseTablesInCreationOrder())
            latin1.push_back(table.name.toLatin1());
        return latin1;
    }();
    return std::any_of(names.begin(), names.end(), [name](const QByteArray& caseTable) {
        return qstricmp(name, caseTable) == 0;
    });
}

const TableDef& CaseTable(QStringView name) {
    const TableDef* table = FindCaseTable(name);
    if (!table)
        throw Error(QStringLiteral("Tabela %1 não existe.").arg(name));
    return *table;
}

const std::vector<TableDef>& ReferenceTableDefs() {
    // Built once on first use, like the case catalogue, so ReferenceTable's references stay valid.
    static const std::vector<TableDef> tables = BuildReferenceTables();
    return tables;
}

const TableDef& ReferenceTable(QStringView name) {
    const TableDef* table = FindIn(ReferenceTableDefs(), name);
    if (!table)
        throw Error(QStringLiteral("Tabela %1 não existe.").arg(name));
    return *table;
}

// For DIARIO this gives "CREATE TABLE DIARIO (CodIndice INTEGER, Data TEXT, Indice REAL, PRIMARY
// KEY (CodIndice, Data))". The PRIMARY KEY makes a second row with the same key fail as a
// constraint violation.
QString CreateTableStatement(const TableDef& table) {
    QStringList parts;
    for (const ColumnDef& column : table.columns)
        parts << column.name + QLatin1Char(' ') + StorageType(column);
    if (table.hasKey())
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(table.key.join(QStringLiteral(", ")));
    return QStringLiteral("CREATE TABLE %1 (%2)").arg(table.name, parts.join(QStringLiteral(", ")));
}

} // namespace quorra
