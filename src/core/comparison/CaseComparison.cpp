/*
 * Compares two calculated cases and explains where their results part. CompareCases first compares
 * the general data of TAB_PROCESSO. It then indexes each case's monthly statement, salary history
 * and claimed salary by month in a Sides value, and compares every month present in either
 * statement with CompareMonth, which calls AddMonthReasons to trace each differing month back to
 * typed inputs or reference values. Each item of kItems then gets reasons from its own input
 * tables (TableDifferences) and from the reasons of the months where its statement column differs.
 * Items still without reasons are explained by the others, and the Total and Líquido lines close
 * the list.
 */
#include "core/comparison/CaseComparison.h"

#include "base/BrazilianFormat.h"
#include "core/comparison/CalculatedCase.h"
#include "core/database/Schema.h"
#include "core/reference/CorrectionCriterion.h"
#include "core/store/CaseRecord.h"

#include <QSet>
#include <algorithm>
#include <array>
#include <map>

namespace quorra {

using namespace Qt::StringLiterals;

namespace {

// At most this many reasons of the months are repeated under an item; the rest are counted.
constexpr qsizetype kReasonsPerItem = 6;
// At most this many differing rows of one input table are named under an item.
constexpr qsizetype kRowsPerTable = 6;

// Captions and messages here hold accented letters and are read as UTF-8; plain ASCII column names
// go through QString::fromLatin1 instead.
QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// An item of the summary: its total in TAB_PROCESSO, the flag that ticks it, its column in the
// monthly statement (none for the items computed on the whole) and the tables of its inputs.
struct ItemColumns {
    const char* caption;
    const char* total;
    const char* flag;
    // CompareCases looks this name up in kStatementColumns to get the caption that month
    // differences carry. A name missing there, or nullptr, leaves the item with no month reasons.
    const char* statementColumn;
    // Unused slots are nullptr and are skipped when the item's reasons are gathered.
    std::array<const char*, 2> tables;
};

// The order here is the order of CaseComparison::items. Imposto de Renda, Juros and Multas have no
// statement column, so their reasons come only from their tables, or from the other items.
constexpr std::array<ItemColumns, 16> kItems{{
    {"Aviso Prévio",
     "VALOR_AVISO_PREVIO",
     "CALCULA_AVISO_PREVIO",
     "AVISO_PREVIO",
     {"TAB_AVISO_PREVIO", nullptr}},
    {"Salário", "VALOR_SALARIO", "CALCULA_SALARIO", "SALARIO", {"TAB_SALARIO", nullptr}},
    {"13º Salário",
     "VALOR_13_SALARIO",
     "CALCULA_13_SALARIO",
     "DECIMO_TERCEIRO_SALARIO",
     {"TAB_13_SALARIO", nullptr}},
    {"Férias", "VALOR_FERIAS", "CALCULA_FERIAS", "FERIAS", {"TAB_FERIAS", nullptr}},
    {"INSS", "VALOR_INSS_TOTAL", "CALCULA_INSS", "INSS", {"TAB_INSS", nullptr}},
    {"FGTS", "VALOR_FGTS", "CALCULA_FGTS", "FGTS", {"TAB_FGTS", nullptr}},
    {"Imposto de Renda", "VALOR_IR", "CALCULA_IR", nullptr, {"TAB_IR", nullptr}},
    {"Juros", "VALOR_JUROS", "CALCULA_JUROS", nullptr, {"TAB_JUROS", nullptr}},
    {"Horas Extras",
     "VALOR_HORAS_EXTRAS",
     "CALCULA_HORAS_EXTRAS",
     "HORA_EXTRA",
     {"TAB_HORAS_EXTRAS", "TAB_JT_EXTRA"}},
    {"Adicional Noturno",
     "VALOR_NOTURNO",
     "CALCULA_NOTURNO",
     "NOTURNO",
     {"TAB_NOTURNO", "TAB_JT_NOTURNO"}},
    {"Adicional Insalubridade",
     "VALOR_INSALUBRIDADE",
     "CALCULA_INSALUBRIDADE",
     "INSALUBRIDADE",
     {"TAB_INSALUBRIDADE", nullptr}},
    {"Adicional Periculosidade",
     "VALOR_PERICULOSIDADE",
     "CALCULA_PERICULOSIDADE",
     "PERICULOSIDADE",
     {"TAB_PERICULOSIDADE", nullptr}},
    {"Repouso Sem. Remunerado", "VALOR_RSR", "CALCULA_RSR", "RSR", {"TAB_RSR", nullptr}},
    {"Multas", "VALOR_MULTAS", "CALCULA_MULTAS", nullptr, {"TAB_MULTAS", nullptr}},
    {"Outros (crédito)",
     "VALOR_OUTROS_CRED",
     "CALCULA_OUTROS_CRED",
     "OUTROS_CREDITO",
     {"TAB_OUTROS_CREDITO", nullptr}},
    {"Outros (débito)",
     "VALOR_OUTROS_DEB",
     "CALCULA_OUTROS_DEB",
     "OUTROS_DEBITO",
     {"TAB_OUTROS_DEBITO", nullptr}},
}};

// The general data of TAB_PROCESSO that every item depends on.
struct CaptionedColumn {
    const char* caption;
    const char* column;
};
// Values are compared as report texts. CompareCases matches the captions of the criterion, update
// date and filing date by their exact text to set Sides::sameCorrection, so renaming one of them
// here means renaming it there too.
constexpr std::array<CaptionedColumn, 8> kGeneralData{{
    {"Início do contrato", "DATA_INICIO_PACTO"},
    {"Fim do contrato", "DATA_FIM_PACTO"},
    {"Data de ajuizamento", "DATA_AJUIZAMENTO"},
    {"Data de atualização", "DATA_ATUALIZACAO"},
    {"Critério de atualização", "CRITERIO_ATUALIZACAO"},
    {"Médias e reflexos", "REGRA_REFLEXOS"},
    {"Salário fixo", "SALARIO_FIXO"},
    {"Unidade do salário fixo", "UNIDADE_SALARIO_FIXO"},
}};

// The captions of the statement's columns, in the order the report lists them.
constexpr std::array<CaptionedColumn, 33> kStatementColumns{{
    {"Salário fixo", "SALARIO_FIXO"},
    {"Salário variável", "SALARIO_VARIAVEL"},
    {"Índice de correção", "INDICE_CM"},
    {"Índice de juros", "INDICE_JUROS"},
    {"Salário", "SALARIO"},
    {"Aviso prévio", "AVISO_PREVIO"},
    {"13º salário", "DECIMO_TERCEIRO_SALARIO"},
    {"Férias", "FERIAS"},
    {"Horas extras", "HORA_EXTRA"},
    {"Média de HE diurnas", "NUMERO_MEDIO_HE_DIURNO"},
    {"Salário-hora HE diurna", "SALARIO_HE_DIURNO"},
    {"Média de HE noturnas", "NUMERO_MEDIO_HE_NOTURNO"},
    {"Salário-hora HE noturna", "SALARIO_HE_NOTURNO"},
    {"FGTS", "FGTS"},
    {"INSS", "INSS"},
    {"Alíquota do INSS", "ALIQUOTA_INSS"},
    {"INSS empregador", "INSS_EMPREGADOR"},
    {"Alíquota do empregador", "ALIQUOTA_INSS_EMPREGADOR"},
    {"INSS RAT", "INSS_RAT"},
    {"Alíquota RAT", "ALIQUOTA_INSS_RAT"},
    {"INSS terceiros", "INSS_TERCEIROS"},
    {"Alíquota terceiros", "ALIQUOTA_INSS_TERCEIROS"},
    {"Adicional noturno", "NOTURNO"},
    {"Média de horas noturnas", "NUMERO_MEDIO_HN"},
    {"Salário-hora noturna", "SALARIO_HORA_NOTURNO"},
    {"Insalubridade", "INSALUBRIDADE"},
    {"Periculosidade", "PERICULOSIDADE"},
    {"Outros (crédito)", "OUTROS_CREDITO"},
    {"Outros (débito)", "OUTROS_DEBITO"},
    {"RSR", "RSR"},
    {"Diferença salarial", "DIFERENCA_SALARIAL"},
    {"Apenas reflexo (HE)", "IND_APENAS_REFLEXO_HE"},
    {"Apenas reflexo (insalubridade)", "IND_APENAS_REFLEXO_AI"},
}};

// Columns of the item tables that "Calcular" writes: a difference there is a result, not a
// reason. Amounts typed by the user are listed in kTypedAmounts.
const QSet<QString>& ResultColumns() {
    // A column in this set is never an input, whatever its type, so InputDifferences leaves it
    // out.
    static const QSet<QString> columns{
        QStringLiteral("NUMERO_MEDIO_HE_DIURNAS"),
        QStringLiteral("NUMERO_MEDIO_HE_NOTURNAS"),
        QStringLiteral("NUMERO_MEDIO_HN"),
        QStringLiteral("INICIO_MEDIAS"),
        QStringLiteral("FIM_MEDIAS"),
        QStringLiteral("NUMERO_DIAS"),
        QStringLiteral("NUMERO_MESES"),
        QStringLiteral("TABELA_RRA"),
        QStringLiteral("ALIQUOTA"),
        QStringLiteral("ALIQUOTA_PRINCIPAL"),
        QStringLiteral("ALIQUOTA_13_SALARIO"),
        QStringLiteral("ALIQUOTA_JUROS"),
        QStringLiteral("ALIQUOTA_ANO"),
        QStringLiteral("PROCESSO_ID"),
    };
    return columns;
}
const QSet<QString>& TypedAmounts() {
    // Money columns that the user types; any other Money column is a result.
    static const QSet<QString> columns{
        QStringLiteral("VALOR"), QStringLiteral("DESPESAS_JUDICIAIS"),
        QStringLiteral("SALARIO_FIXO"), QStringLiteral("SALARIO_VARIAVEL"),
        QStringLiteral("PARADIGMA")};
    return columns;
}

// Result columns are out first; then a column of any type but Money is an input, and a Money
// column is one only if it is typed. For example, VALOR counts as an input, but a Money column
// absent from TypedAmounts does not.
bool IsInputColumn(const ColumnDef& column) {
    if (ResultColumns().contains(column.name))
        return false;
    return column.type != ColumnType::Money || TypedAmounts().contains(column.name);
}

// Compared together as one text through PeriodText, so InputDifferences skips them one by one.
bool IsPeriodColumn(const QString& name) {
    return name == QLatin1String("ANO_INICIAL") || name == QLatin1String("MES_INICIAL") ||
           name == QLatin1String("ANO_FINAL") || name == QLatin1String("MES_FINAL");
}

// The month comes first, padded to two digits: (2020, 3) gives "03/2020".
QString MonthText(int year, int month) {
    return QStringLiteral("%1/%2").arg(month, 2, 10, QLatin1Char('0')).arg(year);
}

// Counts months from year 0 so that map keys sort by date: (2020, 3) gives 2020*12 + 2 = 24242.
// The reverse is index / 12 = 2020 and index % 12 + 1 = 3, as AddMonthReasons and CompareMonth do
// it.
int MonthIndex(qint64 year, qint64 month) {
    return static_cast<int>(year * 12 + month - 1);
}

// A column name as a caption: the usual ones by name, others spelt out
// ("IND_REFLEXO_13_SALARIO" -> "Reflexo 13 salario").
QString ColumnCaption(QString name) {
    // Names not in this map fall back to a plain rewrite. IND_ is dropped, the rest is lowercased
    // and underscores become spaces, so "IND_REFLEXO_13_SALARIO" gives "reflexo 13 salario", with
    // no accents added.
    static const std::map<QString, const char*> captions{
        {QStringLiteral("SALARIO_FIXO"), "salário fixo"},
        {QStringLiteral("SALARIO_VARIAVEL"), "salário variável"},
        {QStringLiteral("UNIDADE_SALARIO_FIXO"), "unidade do salário fixo"},
        {QStringLiteral("PARADIGMA"), "salário do paradigma"},
        {QStringLiteral("UNIDADE_PARADIGMA"), "unidade do paradigma"},
        {QStringLiteral("IND_CALCULA"), "calcula"},
        {QStringLiteral("IND_APENAS_REFLEXO"), "apenas reflexo"},
        {QStringLiteral("NUMERO_MEDIO_DIURNO"), "média de horas diurnas"},
        {QStringLiteral("NUMERO_MEDIO_NOTURNO"), "média de horas noturnas"},
        {QStringLiteral("NUMERO_MEDIO"), "média de horas"},
        {QStringLiteral("PERCENTUAL"), "percentual"},
        {QStringLiteral("GRAU"), "grau"},
        {QStringLiteral("BASE_CALCULO"), "base de cálculo"},
        {QStringLiteral("QUANTIDADE_DIAS"), "dias"},
        {QStringLiteral("DATA_INICIO_JUROS"), "início dos juros"},
        {QStringLiteral("DATA_FIM_JUROS"), "fim dos juros"},
        {QStringLiteral("METODO_JUROS"), "método dos juros"},
        {QStringLiteral("VALOR"), "valor"},
    };
    if (const auto found = captions.find(name); found != captions.end())
        return QString::fromUtf8(found->second);
    if (name.startsWith(QLatin1String("IND_")))
        name = name.mid(4);
    name = name.toLower().replace(QLatin1Char('_'), QLatin1Char(' '));
    return name;
}

// The value as the reports show it; "vazio" for a null value.
QString ValueText(const Row& row, int index) {
    // index must be a valid column of the row's table. A null value is checked before the type, so
    // every type reads "vazio" when empty. Char flags S and N read as yes and no in Portuguese;
    // any other char is shown as it stands.
    const ColumnDef& column = row.table().columns[static_cast<size_t>(index)];
    if (std::holds_alternative<std::monostate>(row.value(index)))
        return QStringLiteral("vazio");
    switch (column.type) {
    case ColumnType::Money:
        return ExactMoneyText(row.money(column.name));
    case ColumnType::Float:
        return FormatFixed(row.real(column.name), 9);
    case ColumnType::Decimal:
        return FormatFixed(row.decimal(column.name), column.scale, true);
    case ColumnType::Char: {
        QString flag = row.text(column.name);
        if (flag == QLatin1String("S"))
            return QStringLiteral("sim");
        if (flag == QLatin1String("N"))
            return Utf8("não");
        return flag;
    }
    default:
        return row.fileText(index);
    }
}

// The column must exist in the row's table, since indexOf's result is used as the index unchecked.
QString ValueText(const Row& row, const char* column) {
    return ValueText(row, row.table().indexOf(QString::fromLatin1(column)));
}

// "X em A e Y em B".
QString Both(const QString& first, const QString& second) {
    // A is always the first case and B the second, in every message built here.
    return QStringLiteral("%1 em A e %2 em B").arg(first, second);
}

// For example, "01/2020 a 06/2020", from the four period columns.
QString PeriodText(const Row& row) {
    return QStringLiteral("%1 a %2").arg(MonthText(static_cast<int>(row.integer(u"ANO_INICIAL")),
                                                   static_cast<int>(row.integer(u"MES_INICIAL"))),
                                         MonthText(static_cast<int>(row.integer(u"ANO_FINAL")),
                                                   static_cast<int>(row.integer(u"MES_FINAL"))));
}

// Only the first and last of the four period columns are tested; a table holding them is taken to
// hold all four.
bool HasPeriod(const TableDef& table) {
    return table.indexOf(u"ANO_INICIAL") >= 0 && table.indexOf(u"MES_FINAL") >= 0;
}

// Inclusive at both ends: a period 01/2020 to 06/2020 covers both January and June.
bool Covers(const Row& row, int monthIndex) {
    return MonthIndex(row.integer(u"ANO_INICIAL"), row.integer(u"MES_INICIAL")) <= monthIndex &&
           monthIndex <= MonthIndex(row.integer(u"ANO_FINAL"), row.integer(u"MES_FINAL"));
}

// What names a row of an input table among the others: its key less the case, or its place in
// a table without key.
QString RowLabel(const Row& row, int position) {
    // A keyless table gives "linha 1" for position 0. A keyed table joins what its key holds: the
    // month or year, the sequence, the period start, and DESCRICAO quoted in front. A key with
    // none of these gives an empty label, which TableDifferences turns into no label at all.
    const TableDef& table = row.table();
    if (!table.hasKey())
        return QStringLiteral("linha %1").arg(position + 1);
    QStringList parts;
    if (table.key.contains(QLatin1String("MES")))
        parts << MonthText(static_cast<int>(row.integer(u"ANO")),
                           static_cast<int>(row.integer(u"MES")));
    else if (table.key.contains(QLatin1String("ANO")))
        parts << QString::number(row.integer(u"ANO"));
    if (table.key.contains(QLatin1String("SEQUENCIAL")))
        parts << QStringLiteral("linha %1").arg(row.integer(u"SEQUENCIAL"));
    if (table.key.contains(QLatin1String("PERIODO_INICIAL")))
        parts << Utf8("período de ") + DateText(row.date(u"PERIODO_INICIAL"));
    if (table.key.contains(QLatin1String("DESCRICAO")))
        parts.prepend(QLatin1Char('"') + row.text(u"DESCRICAO") + QLatin1Char('"'));
    return parts.join(QStringLiteral(", "));
}

// The key of a row for matching it with the other case's: its key values, or its position.
QString RowKey(const Row& row, int position) {
    // PROCESSO_ID is left out because the two cases have different case ids; the other key values
    // make rows of A and B meet. Keyless tables match rows by their position instead.
    const TableDef& table = row.table();
    if (!table.hasKey())
        return QString::number(position);
    QStringList parts;
    for (const QString& column : table.key) {
        if (column != QLatin1String("PROCESSO_ID"))
            parts << row.fileText(table.indexOf(column));
    }
    return parts.join(QLatin1Char('|'));
}

// A value left empty, or zero: the program reads both alike in an input.
bool IsBlank(const FieldValue& value) {
    if (std::holds_alternative<std::monostate>(value))
        return true;
    if (const auto* number = std::get_if<qint64>(&value))
        return *number == 0;
    if (const auto* text = std::get_if<QString>(&value))
        return text->isEmpty();
    return false;
}

// So a value left null in A and typed as 0 in B is not reported as a difference.
bool SameInput(const FieldValue& first, const FieldValue& second) {
    return first == second || (IsBlank(first) && IsBlank(second));
}

// The input values of two rows of one table that differ, as "Caption: X em A e Y em B".
QStringList InputDifferences(const Row& first, const Row& second) {
    // Both rows must come from the same table, since the indexes of first's table are used for
    // second too. Key columns are skipped because they already matched the rows, and the period is
    // reported once as a whole.
    const TableDef& table = first.table();
    QStringList texts;
    if (HasPeriod(table) && PeriodText(first) != PeriodText(second))
        texts << Utf8("período ") + Both(PeriodText(first), PeriodText(second));
    for (int i = 0; i < static_cast<int>(table.columns.size()); ++i) {
        const ColumnDef& column = table.columns[static_cast<size_t>(i)];
        if (!IsInputColumn(column) || IsPeriodColumn(column.name) ||
            table.key.contains(column.name) || SameInput(first.value(i), second.value(i)))
            continue;
        texts << ColumnCaption(column.name) + QLatin1Char(' ') +
                     Both(ValueText(first, i), ValueText(second, i));
    }
    return texts;
}

// The rows of a table by their key.
std::map<QString, const Row*> RowsByKey(const std::vector<Row>& rows) {
    // When two rows give the same key, emplace keeps the first. The pointers point into rows, so
    // the case must outlive the map. Keys sort as text: a positional "10" comes before "2".
    std::map<QString, const Row*> byKey;
    for (size_t i = 0; i < rows.size(); ++i)
        byKey.emplace(RowKey(rows[i], static_cast<int>(i)), &rows[i]);
    return byKey;
}

// The differences of the inputs of one table: rows only in one case and rows whose inputs
// differ, at most kRowsPerTable of them named.
QStringList TableDifferences(const QString& tableName, const QString& title,
                             const CalculatedCase& first, const CalculatedCase& second) {
    // A's rows are walked first, reporting rows only in A and rows with differing inputs; then
    // rows only in B. With more than kRowsPerTable texts the list is cut. For example, 9 texts
    // keep 6, and "title: mais 3 linhas diferentes" is added.
    const auto firstRows = RowsByKey(first.rows(tableName));
    const auto secondRows = RowsByKey(second.rows(tableName));
    QStringList texts;
    // For keyless tables the key is the row's position, and parsing it back gives RowLabel its
    // "linha n". For keyed tables the parse may fail and give 0, which RowLabel then ignores. An
    // empty label adds nothing, not even the space.
    const auto labelOf = [](const Row& row, const QString& key) {
        bool positional = false;
        const int position = key.toInt(&positional);
        const QString label = RowLabel(row, positional ? position : 0);
        return label.isEmpty() ? QString() : QLatin1Char(' ') + label;
    };
    for (const auto& [key, row] : firstRows) {
        const auto other = secondRows.find(key);
        if (other == secondRows.end()) {
            texts << title + labelOf(*row, key) + Utf8(": só no cálculo A");
            continue;
        }
        const QStringList changes = InputDifferences(*row, *other->second);
        if (!changes.isEmpty())
            texts << title + labelOf(*row, key) + QStringLiteral(": ") +
                         changes.join(QStringLiteral("; "));
    }
    for (const auto& [key, row] : secondRows) {
        if (!firstRows.contains(key))
            texts << title + labelOf(*row, key) + Utf8(": só no cálculo B");
    }
    if (texts.size() > kRowsPerTable) {
        const qsizetype more = texts.size() - kRowsPerTable;
        texts = texts.mid(0, kRowsPerTable);
        texts << QStringLiteral("%1: mais %2 linhas diferentes").arg(title).arg(more);
    }
    return texts;
}

// Shows the criterion's title when the code is known, else the raw code as the case holds it.
QString CriterionText(const Row& record) {
    const QString code = record.text(u"CRITERIO_ATUALIZACAO");
    const auto criterion = CriterionFromCode(code);
    return criterion ? CriterionTitle(*criterion) : code;
}

// Each field is compared as text. The criterion and the reflex rule replace their raw values with
// titles before the comparison, so two codes with the same title do not differ.
std::vector<DataDifference> GeneralDifferences(const Row& first, const Row& second) {
    std::vector<DataDifference> differences;
    for (const CaptionedColumn& field : kGeneralData) {
        const QString column = QString::fromLatin1(field.column);
        QString a = ValueText(first, field.column);
        QString b = ValueText(second, field.column);
        if (column == QLatin1String("CRITERIO_ATUALIZACAO")) {
            a = CriterionText(first);
            b = CriterionText(second);
        } else if (column == QLatin1String("REGRA_REFLEXOS")) {
            a = ReflexRuleTitle(ReflexRuleOf(first));
            b = ReflexRuleTitle(ReflexRuleOf(second));
        }
        if (a != b)
            differences.push_back({Utf8(field.caption), a, b});
    }
    return differences;
}

// The statement by month.
std::map<int, const Row*> StatementByMonth(const CalculatedCase& calculated) {
    // Months repeated in the statement keep their first row.
    std::map<int, const Row*> months;
    for (const Row& row : calculated.rows(QStringLiteral("TAB_DEMONSTRATIVO_MENSAL")))
        months.emplace(MonthIndex(row.integer(u"ANO"), row.integer(u"MES")), &row);
    return months;
}

// Rows of a table by month (tables keyed by ANO and MES).
std::map<int, const Row*> RowsByMonth(const std::vector<Row>& rows) {
    std::map<int, const Row*> months;
    for (const Row& row : rows)
        months.emplace(MonthIndex(row.integer(u"ANO"), row.integer(u"MES")), &row);
    return months;
}

// A null result tells callers that the month is missing from that case.
const Row* Find(const std::map<int, const Row*>& rows, int monthIndex) {
    const auto found = rows.find(monthIndex);
    return found == rows.end() ? nullptr : found->second;
}

// What both cases hold, prepared once for the months.
struct Sides {
    // These are references and pointers into the two cases, so both cases must outlive the
    // comparison being built.
    const CalculatedCase& first;
    const CalculatedCase& second;
    std::map<int, const Row*> firstStatement;
    std::map<int, const Row*> secondStatement;
    std::map<int, const Row*> firstHistory;
    std::map<int, const Row*> secondHistory;
    std::map<int, const Row*> firstSalary;
    std::map<int, const Row*> secondSalary;
    // Set false by CompareCases when any of the three differs. Only the wording of the index
    // reasons in AddMonthReasons depends on it.
    bool sameCorrection = true; // the same criterion, update and filing dates
};

// The periods of a period table that cover the month, with their inputs, in one case.
QStringList CoveringPeriods(const std::vector<Row>& rows, int monthIndex) {
    // The rows are taken in the case's order, and callers compare these lists as they stand. The
    // same periods in another row order therefore count as different.
    QStringList periods;
    for (const Row& row : rows) {
        if (Covers(row, monthIndex))
            periods << PeriodText(row);
    }
    return periods;
}

std::vector<const Row*> CoveringRows(const std::vector<Row>& rows, int monthIndex) {
    std::vector<const Row*> covering;
    for (const Row& row : rows) {
        if (Covers(row, monthIndex))
            covering.push_back(&row);
    }
    return covering;
}

// Reasons are added in a fixed order: the month missing from one side, the salary history, the
// claimed salary, the other entries, and the item periods. Value-based reasons follow only when
// both statement rows exist. The later guards rely on what the earlier steps found.
void AddMonthReasons(const Sides& sides, int monthIndex, const Row* a, const Row* b,
                     QStringList& reasons) {
    const int year = monthIndex / 12;
    const int month = monthIndex % 12 + 1;
    const QString when = MonthText(year, month);
    // Both may be null only if a caller passes no row at all; CompareCases always passes at least
    // one.
    if (!a || !b) {
        reasons << (a ? Utf8("Mês só no cálculo A (período do contrato ou dos itens)")
                      : Utf8("Mês só no cálculo B (período do contrato ou dos itens)"));
    }

    // The salary history of the month.
    const Row* historyA = Find(sides.firstHistory, monthIndex);
    const Row* historyB = Find(sides.secondHistory, monthIndex);
    // Set when the history is missing on one side or its inputs differ; it later keeps the
    // minimum-wage reason from being claimed.
    bool historyDiffers = false;
    if (historyA && historyB) {
        const QStringList changes = InputDifferences(*historyA, *historyB);
        if (!changes.isEmpty()) {
            historyDiffers = true;
            reasons << Utf8("Variação salarial de %1: %2").arg(when, changes.join(u"; "_s));
        }
    } else if (historyA || historyB) {
        historyDiffers = true;
        reasons << Utf8("Variação salarial de %1: só no cálculo %2")
                       .arg(when, historyA ? u"A"_s : u"B"_s);
    }

    // The claimed salary of the month.
    const Row* salaryA = Find(sides.firstSalary, monthIndex);
    const Row* salaryB = Find(sides.secondSalary, monthIndex);
    if (salaryA && salaryB) {
        const QStringList changes = InputDifferences(*salaryA, *salaryB);
        if (!changes.isEmpty())
            reasons << Utf8("Salário de %1: %2").arg(when, changes.join(u"; "_s));
    } else if (salaryA || salaryB) {
        reasons << Utf8("Salário de %1: só no cálculo %2").arg(when, salaryA ? u"A"_s : u"B"_s);
    }

    // The entries of the month.
    for (const char* table : {"TAB_OUTROS_CREDITO", "TAB_OUTROS_DEBITO"}) {
        const QString name = QString::fromLatin1(table);
        QStringList entriesA;
        QStringList entriesB;
        for (const Row& row : sides.first.rows(name)) {
            if (MonthIndex(row.integer(u"ANO"), row.integer(u"MES")) == monthIndex)
                entriesA << row.text(u"DESCRICAO") + QLatin1Char(' ') + ValueText(row, "VALOR");
        }
        for (const Row& row : sides.second.rows(name)) {
            if (MonthIndex(row.integer(u"ANO"), row.integer(u"MES")) == monthIndex)
                entriesB << row.text(u"DESCRICAO") + QLatin1Char(' ') + ValueText(row, "VALOR");
        }
        if (entriesA != entriesB) {
            const QString none = Utf8("nenhum");
            reasons << QStringLiteral("%1 de %2: %3")
                           .arg(CaseTable(name).title, when,
                                Both(entriesA.isEmpty() ? none : entriesA.join(u", "_s),
                                     entriesB.isEmpty() ? none : entriesB.join(u", "_s)));
        }
    }

    // The periods of the items that run by periods.
    bool periodDiffers = false;
    // When the covering periods differ, that alone is reported and the row inputs are not
    // compared. When they match, the lists have equal length, so rows pair one to one by position.
    for (const char* table : {"TAB_HORAS_EXTRAS", "TAB_NOTURNO", "TAB_INSALUBRIDADE",
                              "TAB_PERICULOSIDADE", "TAB_FGTS"}) {
        const QString name = QString::fromLatin1(table);
        const QString title = CaseTable(name).title;
        const QStringList periodsA = CoveringPeriods(sides.first.rows(name), monthIndex);
        const QStringList periodsB = CoveringPeriods(sides.second.rows(name), monthIndex);
        if (periodsA != periodsB) {
            periodDiffers = true;
            const QString none = Utf8("nenhum período");
            reasons << Utf8("%1 em %2: %3")
                           .arg(title, when,
                                Both(periodsA.isEmpty() ? none : periodsA.join(u", "_s),
                                     periodsB.isEmpty() ? none : periodsB.join(u", "_s)));
            continue;
        }
        const auto rowsA = CoveringRows(sides.first.rows(name), monthIndex);
        const auto rowsB = CoveringRows(sides.second.rows(name), monthIndex);
        for (size_t i = 0; i < rowsA.size() && i < rowsB.size(); ++i) {
            const QStringList changes = InputDifferences(*rowsA[i], *rowsB[i]);
            if (!changes.isEmpty()) {
                periodDiffers = true;
                reasons << Utf8("%1 de %2 (%3): %4")
                               .arg(title, when, PeriodText(*rowsA[i]), changes.join(u"; "_s));
            }
        }
    }

    // The reasons below read values of both statement rows, so a month of one case only stops
    // here.
    if (!a || !b)
        return;
    // Whatever was found so far is a difference of typed data; the INSS band reason needs there to
    // be none.
    const bool typedDataDiffer = !reasons.isEmpty();
    // The values of the tables, as the calculated months carry them.
    const auto differs = [&](const char16_t* column) {
        // Both rows come from TAB_DEMONSTRATIVO_MENSAL, so one index from A's table serves both.
        const int index = a->table().indexOf(column);
        return a->value(index) != b->value(index);
    };
    // With the same criterion and dates, a differing index can only come from the index tables;
    // otherwise the criterion or the dates explain it.
    const QString origin = sides.sameCorrection
                               ? Utf8("valor da tabela de índices")
                               : Utf8("pelo critério ou pelas datas de atualização e ajuizamento");
    if (differs(u"INDICE_CM")) {
        reasons << Utf8("Índice de correção de %1: %2 (%3)")
                       .arg(when, Both(ValueText(*a, "INDICE_CM"), ValueText(*b, "INDICE_CM")),
                            origin);
    }
    if (differs(u"INDICE_JUROS")) {
        reasons << Utf8("Índice de juros de %1: %2 (%3)")
                       .arg(when,
                            Both(ValueText(*a, "INDICE_JUROS"), ValueText(*b, "INDICE_JUROS")),
                            origin);
    }
    // The rate of the INSS follows the month's base; only with the same typed data does a
    // different rate show another table of bands.
    if (!typedDataDiffer && differs(u"ALIQUOTA_INSS")) {
        reasons << Utf8("Faixa do INSS de %1: alíquota %2")
                       .arg(when, Both(ValueText(*a, "ALIQUOTA_INSS") + QStringLiteral(" %"),
                                       ValueText(*b, "ALIQUOTA_INSS") + QStringLiteral(" %")));
    }
    // A salary in minimum wages, or an unhealthy-work premium on the minimum wage, that differs
    // while the typed data of the month are the same: the minimum wage of the month differs.
    if (!historyDiffers && historyA && historyA->text(u"UNIDADE_SALARIO_FIXO") == u"M"_s &&
        differs(u"SALARIO_FIXO")) {
        // With historyDiffers false and a history row in A, B holds the same inputs for the month.
        // So a fixed salary in minimum wages that still differs points at the minimum wage itself.
        reasons << Utf8("Salário mínimo de %1 (salário fixo em salários mínimos): salário fixo %2")
                       .arg(when,
                            Both(ValueText(*a, "SALARIO_FIXO"), ValueText(*b, "SALARIO_FIXO")));
    }
    if (!periodDiffers && differs(u"INSALUBRIDADE")) {
        // Only A's covering rows are read; with periodDiffers false, B's rows hold the same
        // inputs.
        bool onMinimumWage = false;
        for (const Row* row :
             CoveringRows(sides.first.rows(QStringLiteral("TAB_INSALUBRIDADE")), monthIndex))
            onMinimumWage = onMinimumWage || row->text(u"BASE_CALCULO") == u"M"_s;
        if (onMinimumWage) {
            reasons << Utf8("Salário mínimo de %1 (base da insalubridade): adicional %2")
                           .arg(when, Both(ValueText(*a, "INSALUBRIDADE"),
                                           ValueText(*b, "INSALUBRIDADE")));
        }
    }
}

// At least one of a and b must be non-null; the missing side shows a dash. Each column in
// kStatementColumns is checked. A month of one case only lists just its non-zero money columns.
// The difference of a money column is B minus A, with a missing side read as zero.
MonthComparison CompareMonth(const Sides& sides, int monthIndex, const Row* a, const Row* b) {
    MonthComparison result{monthIndex / 12, monthIndex % 12 + 1, {}, {}};
    const Row& any = a ? *a : *b;
    for (const CaptionedColumn& field : kStatementColumns) {
        const int index = any.table().indexOf(QString::fromLatin1(field.column));
        const bool money =
            any.table().columns[static_cast<size_t>(index)].type == ColumnType::Money;
        if (a && b && a->value(index) == b->value(index))
            continue;
        if (!a || !b) {
            // A month of one case only: its amounts that are not zero.
            if (!money || any.money(QString::fromLatin1(field.column)) == Money())
                continue;
        }
        const QString dash = QStringLiteral("—");
        ColumnDifference column{Utf8(field.caption), a ? ValueText(*a, index) : dash,
                                b ? ValueText(*b, index) : dash, QString()};
        if (money) {
            const Money first = a ? a->money(QString::fromLatin1(field.column)) : Money();
            const Money second = b ? b->money(QString::fromLatin1(field.column)) : Money();
            // For example, 100,0000 in A and 150,5000 in B give "50,5000".
            column.difference = ExactMoneyText(second - first);
        }
        result.columns.push_back(std::move(column));
    }
    // A month with no differing column is dropped by CompareCases, so its reasons are not worked
    // out.
    if (result.columns.empty())
        return result;
    AddMonthReasons(sides, monthIndex, a, b, result.reasons);
    return result;
}

// Keeps the first occurrence, so reasons stay in the order they were first met.
void AddUnique(QStringList& list, const QString& text) {
    if (!list.contains(text))
        list << text;
}

} // namespace

// The Total and Líquido lines are also in items, so a difference there alone is enough to return
// false.
bool CaseComparison::identical() const {
    if (!months.empty())
        return false;
    for (const ItemComparison& item : items) {
        if (item.differs())
            return false;
    }
    return true;
}

// Money is held in ten-thousandths. The integer part gets dot groups and the fraction always has
// four digits. Negating units + 1 before adding 1 keeps the most negative qint64 from overflowing.
// For example, -12345678 gives "-1.234,5678".
QString ExactMoneyText(Money amount) {
    const qint64 units = amount.units();
    const quint64 magnitude =
        units < 0 ? static_cast<quint64>(-(units + 1)) + 1 : static_cast<quint64>(units);
    QString integer = QString::number(magnitude / 10000);
    // Inserting from the right keeps earlier positions valid: "1234567" becomes "1234.567", then
    // "1.234.567".
    for (qsizetype at = integer.size() - 3; at > 0; at -= 3)
        integer.insert(at, QLatin1Char('.'));
    return (units < 0 ? QStringLiteral("-") : QString()) + integer + QLatin1Char(',') +
           QStringLiteral("%1").arg(magnitude % 10000, 4, 10, QLatin1Char('0'));
}

CaseComparison CompareCases(const CalculatedCase& first, const CalculatedCase& second) {
    const Row& recordA = first.record();
    const Row& recordB = second.record();
    CaseComparison comparison;
    comparison.firstName = first.name;
    comparison.secondName = second.name;
    comparison.firstKey = DisplayKey(recordA);
    comparison.secondKey = DisplayKey(recordB);
    // Computed first, because sameCorrection below and the fallback reasons of the items both read
    // these differences.
    comparison.data = GeneralDifferences(recordA, recordB);

    Sides sides{first,
                second,
                StatementByMonth(first),
                StatementByMonth(second),
                RowsByMonth(first.rows(QStringLiteral("TAB_VARIACAO_SALARIAL"))),
                RowsByMonth(second.rows(QStringLiteral("TAB_VARIACAO_SALARIAL"))),
                RowsByMonth(first.rows(QStringLiteral("TAB_SALARIO"))),
                RowsByMonth(second.rows(QStringLiteral("TAB_SALARIO"))),
                true};
    // Matches the captions of kGeneralData by their text.
    for (const DataDifference& difference : comparison.data) {
        if (difference.caption == Utf8("Critério de atualização") ||
            difference.caption == Utf8("Data de atualização") ||
            difference.caption == Utf8("Data de ajuizamento"))
            sides.sameCorrection = false;
    }

    // The months of either statement.
    std::vector<int> monthIndexes;
    for (const auto& [index, row] : sides.firstStatement)
        monthIndexes.push_back(index);
    for (const auto& [index, row] : sides.secondStatement) {
        if (!sides.firstStatement.contains(index))
            monthIndexes.push_back(index);
    }
    std::sort(monthIndexes.begin(), monthIndexes.end());
    for (const int index : monthIndexes) {
        // Find gives nullptr for the side without the month; the union above makes sure at least
        // one side has it.
        MonthComparison month = CompareMonth(sides, index, Find(sides.firstStatement, index),
                                             Find(sides.secondStatement, index));
        if (!month.columns.empty())
            comparison.months.push_back(std::move(month));
    }

    // The general differences, as texts, serve as the reasons of any item whose tables and months
    // explain nothing.
    QStringList general;
    for (const DataDifference& difference : comparison.data)
        general << difference.caption + QLatin1Char(' ') +
                       Both(difference.first, difference.second);

    for (const ItemColumns& entry : kItems) {
        // Totals are read from TAB_PROCESSO; reasons are worked out only when the item differs.
        ItemComparison item{Utf8(entry.caption),
                            recordA.money(QString::fromLatin1(entry.total)),
                            recordB.money(QString::fromLatin1(entry.total)),
                            {}};
        if (item.differs()) {
            const QString flag = QString::fromLatin1(entry.flag);
            // Any flag text other than "S", including an empty one, reads as unticked.
            if (recordA.text(flag) != recordB.text(flag)) {
                item.reasons << Utf8("Item %1 no cálculo A e %2 no cálculo B")
                                    .arg(recordA.text(flag) == u"S"_s ? Utf8("marcado")
                                                                      : Utf8("desmarcado"),
                                         recordB.text(flag) == u"S"_s ? Utf8("marcado")
                                                                      : Utf8("desmarcado"));
            }
            for (const char* table : entry.tables) {
                if (table) {
                    const QString name = QString::fromLatin1(table);
                    item.reasons << TableDifferences(name, CaseTable(name).title, first, second);
                }
            }
            if (entry.statementColumn) {
                // The statement caption is used because month differences carry captions, not
                // column names.
                const QString caption = [&] {
                    for (const CaptionedColumn& column : kStatementColumns) {
                        if (qstrcmp(column.column, entry.statementColumn) == 0)
                            return Utf8(column.caption);
                    }
                    return QString();
                }();
                QStringList monthReasons;
                // The reasons of every month where this item's statement column differs are merged
                // without repeats.
                for (const MonthComparison& month : comparison.months) {
                    const bool columnDiffers = std::any_of(
                        month.columns.begin(), month.columns.end(),
                        [&](const ColumnDifference& c) { return c.caption == caption; });
                    if (!columnDiffers)
                        continue;
                    for (const QString& reason : month.reasons)
                        AddUnique(monthReasons, reason);
                }
                // For example, 10 merged month reasons keep 6, and a line saying 4 more follows.
                if (monthReasons.size() > kReasonsPerItem) {
                    const qsizetype more = monthReasons.size() - kReasonsPerItem;
                    monthReasons = monthReasons.mid(0, kReasonsPerItem);
                    monthReasons
                        << Utf8("Mais %1 motivos mês a mês (ver os meses abaixo)").arg(more);
                }
                for (const QString& reason : monthReasons)
                    AddUnique(item.reasons, reason);
            }
            // Reached only when neither the flag, the tables nor the months gave a reason.
            if (item.reasons.isEmpty())
                item.reasons = general;
        }
        comparison.items.push_back(std::move(item));
    }
    // The items computed on the others, when nothing of their own explains them.
    QStringList explainedItems;
    for (const ItemComparison& item : comparison.items) {
        if (item.differs() && !item.reasons.isEmpty())
            explainedItems << item.caption;
    }
    for (ItemComparison& item : comparison.items) {
        if (item.differs() && item.reasons.isEmpty()) {
            const QStringList& others = explainedItems;
            // With nothing explained anywhere, the cause must lie outside the case files.
            item.reasons << (others.isEmpty()
                                 ? Utf8("Nenhuma causa nos dados dos arquivos: os cálculos "
                                        "usaram tabelas ou versões do programa diferentes")
                                 : Utf8("Consequência das diferenças em: ") + others.join(u", "_s));
        }
    }

    // Appended after the 16 items, so the totals come last in items. Each total's reason lists
    // every item that differs, with its difference.
    for (const auto& [caption, column] : {std::pair{"Total", "TOTAL_CALCULO"},
                                          std::pair{"Líquido Reclamante", "LIQUIDO_RECLAMANTE"}}) {
        ItemComparison total{Utf8(caption),
                             recordA.money(QString::fromLatin1(column)),
                             recordB.money(QString::fromLatin1(column)),
                             {}};
        if (total.differs()) {
            QStringList parts;
            for (const ItemComparison& item : comparison.items) {
                if (item.differs())
                    parts << item.caption + QLatin1Char(' ') + ExactMoneyText(item.difference());
            }
            total.reasons << Utf8("Diferenças dos itens: ") + parts.join(u", "_s);
        }
        comparison.items.push_back(std::move(total));
    }
    return comparison;
}

} // namespace quorra
