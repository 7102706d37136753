#include "core/entry/Reflexes.h"

#include "base/Error.h"
#include "base/TextHelpers.h"
#include "core/database/Database.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"
#include "core/store/CaseRecordStore.h"

#include <QStringList>

namespace quorra {

namespace {

struct ReflexItem {
    const char* name;
    const char16_t* label; // the label of its SOBRE_ column in the vacation table
    const char* onlyReflexesTable;
};

constexpr ReflexItem kItems[] = {
    {"HORA_EXTRA", u"Horas Extras", "TAB_HORAS_EXTRAS"},
    {"NOTURNO", u"Adicional Noturno", "TAB_NOTURNO"},
    {"INSALUBRIDADE", u"Insalubridade", nullptr},
    {"PERICULOSIDADE", u"Periculosidade", nullptr},
    {"RSR", u"Descanso Semanal Remunerado", nullptr},
};

struct TargetTable {
    const char* table;
    const char* switchColumn;
};

constexpr TargetTable kTargetTables[] = {
    {"TAB_AVISO_PREVIO", "CALCULA_AVISO_PREVIO"},
    {"TAB_13_SALARIO", "CALCULA_13_SALARIO"},
    {"TAB_FERIAS", "CALCULA_FERIAS"},
};

const ReflexItem& FindItem(const QString& name) {
    for (const ReflexItem& item : kItems) {
        if (name.compare(QLatin1String(item.name), Qt::CaseInsensitive) == 0)
            return item;
    }
    throw Error(QStringLiteral(
        "Tipo deve ser Hora_Extra ou Noturno ou Insalubridade ou Periculosidade ou RSR."));
}

} // namespace

Reflexes::Reflexes(Database& database, const QString& item, qint64 caseId)
    : m_database(database)
    , m_caseId(caseId) {
    const ReflexItem& found = FindItem(item);
    m_item = QString::fromLatin1(found.name);
    m_label = QString::fromUtf16(found.label);
    const std::optional<Row> record = ReadCaseRecord(database, caseId);
    if (!record)
        throw Error(QStringLiteral("O processo %1 não está nas tabelas.").arg(caseId));
    const RowStore store(database);
    for (size_t i = 0; i < m_targets.size(); ++i) {
        Target& target = m_targets[i];
        target.table = &CaseTable(QString::fromLatin1(kTargetTables[i].table));
        target.enabled = IsYes(record->text(QString::fromLatin1(kTargetTables[i].switchColumn)));
        if (!target.enabled)
            continue;
        std::vector<Row> rows = store.caseRows(*target.table, caseId);
        if (!rows.empty())
            target.firstRow = std::move(rows.front());
    }
}

QString Reflexes::caption() const {
    return QStringLiteral("Reflexos - ") + m_label;
}

bool Reflexes::enabled(ReflexTarget which) const {
    return target(which).enabled;
}

bool Reflexes::reflected(ReflexTarget which) const {
    const Target& t = target(which);
    return t.enabled && t.firstRow && IsYes(t.firstRow->text(itemColumn()));
}

void Reflexes::store(const std::array<bool, 3>& reflected) {
    static const QStringList columns = {
        QStringLiteral("SOBRE_HORA_EXTRA"), QStringLiteral("SOBRE_NOTURNO"),
        QStringLiteral("SOBRE_INSALUBRIDADE"), QStringLiteral("SOBRE_PERICULOSIDADE"),
        QStringLiteral("SOBRE_RSR")};
    Transaction transaction(m_database);
    for (ReflexTarget which : kReflexTargets) {
        const Target& t = target(which);
        if (!t.enabled)
            continue;
        Row values = t.firstRow ? *t.firstRow : Row(*t.table);
        values.setText(itemColumn(), BoolToSN(reflected[static_cast<size_t>(which)]));
        QSqlQuery query =
            m_database.prepare(QStringLiteral("UPDATE %1 SET %2 = ? WHERE PROCESSO_ID = ?")
                                   .arg(t.table->name, columns.join(QStringLiteral(" = ?, "))));
        for (const QString& column : columns)
            query.addBindValue(values.storageValue(t.table->indexOf(column)));
        query.addBindValue(QVariant::fromValue(m_caseId));
        Database::execute(query);
    }
    transaction.commit();
}

void Reflexes::spreadOnlyReflexes(const QString& flag) {
    const char* table = FindItem(m_item).onlyReflexesTable;
    if (!table)
        return;
    m_database.execute(QStringLiteral("UPDATE %1 SET IND_APENAS_REFLEXO = ? WHERE PROCESSO_ID = ?")
                           .arg(QString::fromLatin1(table)),
                       {flag, QVariant::fromValue(m_caseId)});
}

} // namespace quorra
