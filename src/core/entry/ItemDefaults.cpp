/*
 * Builds and stores the starting rows of a case's calculation items. Single-row items are
 * described by kSingleRowItems. newItemRow fills a row from its entry, the case record and a few
 * item rules, and openForCase returns the case's first stored row or else inserts that new row.
 * Overtime and night premium instead get an unstored grid row from newGridRow, plus a stored
 * schedule-options row, only while their table has no rows. prepareForCase dispatches among these
 * for the items hasPrepareForCase accepts and throws for the rest.
 */
#include "core/entry/ItemDefaults.h"

#include "base/Error.h"
#include "core/database/Database.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/store/CaseRecord.h"
#include "core/store/CaseRecordStore.h"

#include <QDate>
#include <span>

namespace quorra {

namespace {

using enum CalculationItem;

// A column and its default, as the case file would write it.
struct Default {
    // Both are Latin-1 texts: the column is looked up by name in the row's table, and the value
    // goes through Row::setFromFileText.
    const char* column;
    const char* value;
};

constexpr Default kNotice[] = {{"QUANTIDADE_DIAS", "30"},
                               {"IND_REFLEXO_13_SALARIO", "S"},
                               {"IND_REFLEXO_FERIAS", "S"},
                               {"SOBRE_SALARIO_FIXO", "S"},
                               {"SOBRE_SALARIO_VARIAVEL", "N"},
                               {"SOBRE_DIFERENCA_SALARIAL", "N"},
                               {"SOBRE_HORA_EXTRA", "N"},
                               {"SOBRE_NOTURNO", "N"},
                               {"SOBRE_INSALUBRIDADE", "N"},
                               {"SOBRE_PERICULOSIDADE", "N"},
                               {"SOBRE_RSR", "N"}};
constexpr Default kFgts[] = {{"TIPO_PERCENTUAL", "2"},
                             {"TIPO_MULTA", "0"},
                             {"IND_APURA_PERIODO", "N"},
                             {"IND_APURA_VERBAS_RESCISOR", "S"}};
constexpr Default kInss[] = {{"TIPO_RECOLHIMENTO_RECLAMA", "1"},
                             {"IND_DESCONTAR_RECLAMADO", "N"},
                             {"IND_CALCULA_RECLAMADO", "N"}};
constexpr Default kInterest[] = {{"METODO_JUROS", "P"}, {"IND_FGTS", "N"}};
constexpr Default kFines[] = {{"IND_CALCULA_467", "N"}, {"IND_CALCULA_477", "N"}};
constexpr Default kWeeklyRest[] = {{"SOBRE_SALARIO_FIXO", "N"},
                                   {"SOBRE_SALARIO_VARIAVEL", "N"},
                                   {"SOBRE_DIFERENCA_SALARIAL", "N"},
                                   {"IND_APENAS_REFLEXO", "N"}};
constexpr Default kUnhealthy[] = {
    {"GRAU", "1"}, {"IND_APENAS_REFLEXO", "N"}, {"BASE_CALCULO", "M"}};
constexpr Default kHazard[] = {{"PERCENTUAL", "30"}, {"IND_APENAS_REFLEXO", "N"}};
constexpr Default kOvertime[] = {
    {"IND_APENAS_REFLEXO", "N"},   {"IND_SALARIO_FIXO", "S"},     {"IND_DIFERENCA_SALARIAL", "N"},
    {"IND_SALARIO_VARIAVEL", "N"}, {"IND_APENAS_ADICIONAL", "N"}, {"IND_DIVISOR_HORA", "220"},
    {"PERCENTUAL", "50"},          {"ACRESCIMO_NOTURNO", "20"},   {"NUMERO_MEDIO_DIURNO", "0"},
    {"NUMERO_MEDIO_NOTURNO", "0"}};
constexpr Default kNightPremium[] = {
    {"IND_APENAS_REFLEXO", "N"},   {"IND_SALARIO_FIXO", "S"},   {"IND_DIFERENCA_SALARIAL", "N"},
    {"IND_SALARIO_VARIAVEL", "N"}, {"IND_DIVISOR_HORA", "220"}, {"ACRESCIMO_NOTURNO", "20"},
    {"NUMERO_MEDIO", "0"}};
constexpr Default kOvertimeSchedule[] = {{"ENTRADA_NOTURNO", "2200"},
                                         {"SAIDA_NOTURNO", "500"},
                                         {"IND_REDUCAO_HORA", "S"},
                                         {"TIPO_APURACAO", "D"},
                                         {"JORNADA_EXTRA", "8"}};
constexpr Default kNightSchedule[] = {
    {"ENTRADA_NOTURNO", "2200"}, {"SAIDA_NOTURNO", "500"}, {"IND_REDUCAO_HORA", "S"}};

// A new income-tax row of a case of today's law (one with a correction criterion: every case made
// since) taxes the earnings of earlier years as accumulated income. A row without the column
// (every case file written before, and a row made for a case without a criterion) keeps the
// month's table.
constexpr Default kIncomeTax[] = {
    {"TIPO_TRIBUTACAO", "R"}, {"NUMERO_DEPENDENTES", "0"}, {"DESPESAS_JUDICIAIS", "0"}};

// How a single-row dialog builds its new row.
struct SingleRowItem {
    CalculationItem item;
    const char* table;
    bool flagsStartAsYes; // the base dialog of single rows sets every S/N flag to "S" first
    bool contractPeriod;  // ANO/MES_INICIAL and _FINAL from the contract dates
    std::span<const Default> defaults;
};

// An item absent here makes SingleRow throw, so newItemRow and openForCase refuse it. IncomeTax
// lists no defaults because its own are applied only for some cases.
constexpr SingleRowItem kSingleRowItems[] = {
    {Notice, "TAB_AVISO_PREVIO", true, false, kNotice},
    {Fgts, "TAB_FGTS", true, true, kFgts},
    {Inss, "TAB_INSS", true, false, kInss},
    {IncomeTax, "TAB_IR", true, false, {}},
    {Interest, "TAB_JUROS", true, false, kInterest},
    {Fines, "TAB_MULTAS", true, false, kFines},
    {WeeklyRest, "TAB_RSR", true, false, kWeeklyRest},
    {Unhealthy, "TAB_INSALUBRIDADE", false, true, kUnhealthy},
    {Hazard, "TAB_PERICULOSIDADE", false, true, kHazard},
};

const SingleRowItem& SingleRow(CalculationItem item) {
    for (const SingleRowItem& single : kSingleRowItems) {
        if (single.item == item)
            return single;
    }
    throw Error(QStringLiteral("O item %1 não tem uma linha única.").arg(ItemInfo(item).caption));
}

void Apply(Row& row, std::span<const Default> defaults) {
    for (const Default& d : defaults) {
        const int index = row.table().indexOf(QString::fromLatin1(d.column));
        // A column missing from the table, or a value the column refuses, throws an Error naming
        // the column; defaults applied before it stay in the row.
        if (index < 0 || row.setFromFileText(index, QString::fromLatin1(d.value)))
            throw Error(
                QStringLiteral("Valor padrão inválido: %1.").arg(QString::fromLatin1(d.column)));
    }
}

void SetContractPeriod(Row& row, const std::optional<Row>& caseRecord) {
    // Without a case record both dates are invalid. Each end is set only when its date is valid,
    // so a contract with no end date leaves ANO_FINAL and MES_FINAL as they were.
    const QDate start = caseRecord ? caseRecord->date(u"DATA_INICIO_PACTO") : QDate();
    const QDate end = caseRecord ? caseRecord->date(u"DATA_FIM_PACTO") : QDate();
    if (start.isValid()) {
        row.setInteger(u"ANO_INICIAL", start.year());
        row.setInteger(u"MES_INICIAL", start.month());
    }
    if (end.isValid()) {
        row.setInteger(u"ANO_FINAL", end.year());
        row.setInteger(u"MES_FINAL", end.month());
    }
}

} // namespace

Row ItemDefaults::newItemRow(CalculationItem item, qint64 caseId) const {
    const SingleRowItem& single = SingleRow(item);
    Row row(CaseTable(QString::fromLatin1(single.table)));
    // The row is built in a fixed order, each step able to override the last: PROCESSO_ID, the
    // blanket "S" on one-character text columns, the contract period, the listed defaults, then
    // the item's own rules.
    row.setInteger(u"PROCESSO_ID", caseId);
    if (single.flagsStartAsYes) {
        // Every Char column of size 1 is treated as an S/N flag here, so any one-character code
        // column also gets "S" until a later step replaces it.
        for (const ColumnDef& column : row.table().columns) {
            if (column.type == ColumnType::Char && column.size == 1)
                row.setText(column.name, QStringLiteral("S"));
        }
    }
    // The case record is read once and serves the contract period and the IncomeTax, Fgts and
    // Interest rules; it may be absent.
    const std::optional<Row> caseRecord = ReadCaseRecord(m_database, caseId);
    if (single.contractPeriod)
        SetContractPeriod(row, caseRecord);
    // Defaults come after the flags so that the listed "N" values replace the blanket "S". For
    // Notice, SOBRE_SALARIO_VARIAVEL ends as "N" while IND_REFLEXO_FERIAS stays "S".
    Apply(row, single.defaults);
    if (item == IncomeTax) {
        if (caseRecord && !caseRecord->isNull(u"CRITERIO_ATUALIZACAO"))
            Apply(row, kIncomeTax);
        else
            row.setNull(u"TIPO_TRIBUTACAO"); // not the "S" of the flags
    }
    if (item == Fgts) {
        // A case of the courts' rule fines only the deposits it claims; a case of the earlier
        // rule (every file written before the choice) keeps the row it always had.
        if (caseRecord && ReflexRuleOf(*caseRecord) == ReflexRule::CourtPractice)
            row.setText(u"IND_MULTA_SOBRE_APURADO", QStringLiteral("S"));
        else
            row.setNull(u"IND_MULTA_SOBRE_APURADO"); // not the "S" of the flags
    }
    if (item == Interest && caseRecord) {
        // The interest runs to the update date unless the contract starts after it.
        const QDate update = caseRecord->date(u"DATA_ATUALIZACAO");
        // When the contract starts on or before the update date, DATA_FIM_JUROS takes the update
        // date; a later start leaves it unset.
        if (!(caseRecord->date(u"DATA_INICIO_PACTO") > update))
            row.setDate(u"DATA_FIM_JUROS", update);
    }
    return row;
}

Row ItemDefaults::openForCase(CalculationItem item, qint64 caseId) const {
    const RowStore store(m_database);
    const TableDef& table = CaseTable(QString::fromLatin1(SingleRow(item).table));
    // Only the first stored row is used, and the new row is inserted only when the case has none,
    // so calling this twice stores one row; an insert failure propagates, unlike the schedule
    // options below.
    std::vector<Row> rows = store.caseRows(table, caseId);
    if (!rows.empty())
        return std::move(rows.front());
    Row row = newItemRow(item, caseId);
    store.insert(row);
    return row;
}

Row ItemDefaults::newGridRow(CalculationItem item, qint64 caseId) const {
    // Only overtime and night premium have grid rows; the row starts as SEQUENCIAL 1 and is
    // returned unstored.
    if (item != Overtime && item != NightPremium)
        throw Error(
            QStringLiteral("O item %1 não tem linhas de médias.").arg(ItemInfo(item).caption));
    Row row(CaseTable(item == Overtime ? u"TAB_HORAS_EXTRAS" : u"TAB_NOTURNO"));
    row.setInteger(u"PROCESSO_ID", caseId);
    row.setInteger(u"SEQUENCIAL", 1);
    SetContractPeriod(row, ReadCaseRecord(m_database, caseId));
    // Grid rows get no blanket "S": every flag they need, such as IND_SALARIO_FIXO, is in their
    // defaults list.
    Apply(row, item == Overtime ? std::span<const Default>(kOvertime)
                                : std::span<const Default>(kNightPremium));
    return row;
}

void ItemDefaults::storeScheduleOptions(const QString& table, qint64 caseId) const {
    Row row(CaseTable(table));
    row.setInteger(u"PROCESSO_ID", caseId);
    // Any table name other than TAB_JT_EXTRA receives the night schedule defaults.
    Apply(row, table == QLatin1String("TAB_JT_EXTRA") ? std::span<const Default>(kOvertimeSchedule)
                                                      : std::span<const Default>(kNightSchedule));
    try {
        RowStore(m_database).insert(row);
    } catch (const Error&) {
        // The options row only offers the calculator its starting values; the dialog opens
        // without it.
    }
}

std::optional<Row> ItemDefaults::openOvertime(qint64 caseId) const {
    // A nullopt tells the caller the table already holds rows, and in that case no options row is
    // stored from here.
    if (!RowStore(m_database).caseRows(CaseTable(u"TAB_HORAS_EXTRAS"), caseId).empty())
        return std::nullopt;
    Row row = newGridRow(Overtime, caseId);
    storeScheduleOptions(QStringLiteral("TAB_JT_EXTRA"), caseId);
    return row;
}

std::optional<Row> ItemDefaults::openNightPremium(qint64 caseId) const {
    // Same flow as openOvertime, with TAB_NOTURNO and the night schedule options.
    if (!RowStore(m_database).caseRows(CaseTable(u"TAB_NOTURNO"), caseId).empty())
        return std::nullopt;
    Row row = newGridRow(NightPremium, caseId);
    storeScheduleOptions(QStringLiteral("TAB_JT_NOTURNO"), caseId);
    return row;
}

// Interest and Fines have single-row entries but are not listed, so prepareForCase refuses them
// even though openForCase serves them.
bool ItemDefaults::hasPrepareForCase(CalculationItem item) {
    switch (item) {
    case Notice:
    case Fgts:
    case Inss:
    case IncomeTax:
    case Overtime:
    case NightPremium:
    case Unhealthy:
    case Hazard:
    case WeeklyRest:
        return true;
    default:
        return false;
    }
}

void ItemDefaults::prepareForCase(CalculationItem item, qint64 caseId) const {
    if (!hasPrepareForCase(item))
        throw Error(QStringLiteral("O item %1 não prepara linhas.").arg(ItemInfo(item).caption));
    // For overtime and night premium only the schedule-options row is written here; the grid row
    // they return is not stored.
    if (item == Overtime)
        openOvertime(caseId);
    else if (item == NightPremium)
        openNightPremium(caseId);
    else
        openForCase(item, caseId);
}

} // namespace quorra
