#include "core/engine/PeriodChoices.h"

#include "base/BrazilianFormat.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"

#include <algorithm>

namespace quorra {

namespace {

bool IsChoice(const ColumnDef& column) {
    return column.type == ColumnType::Char && column.size == 1;
}

bool IsCaseOption(const ColumnDef& column) {
    return IsChoice(column) && column.name.startsWith(u"SOBRE_");
}

bool SameKey(const TableDef& table, const Row& left, const Row& right) {
    for (const QString& column : table.key) {
        const int index = table.indexOf(column);
        if (left.value(index) != right.value(index))
            return false;
    }
    return true;
}

QString PeriodName(const TableDef& table, const Row& row) {
    QStringList parts{table.title};
    for (const QString& column : table.key) {
        if (column == u"PROCESSO_ID")
            continue;
        const ColumnDef& definition = table.column(column);
        parts << (definition.type == ColumnType::Date ? DateText(row.date(column))
                                                      : QString::number(row.integer(column)));
    }
    return parts.join(QLatin1Char(' '));
}

} // namespace

PeriodChoices::PeriodChoices(Database& database, const TableDef& table, qint64 caseId)
    : m_database(database)
    , m_table(table)
    , m_caseId(caseId)
    , m_former(RowStore(database).caseRows(table, caseId)) {}

QStringList PeriodChoices::restore() const {
    const RowStore store(m_database);
    std::vector<Row> current = store.caseRows(m_table, m_caseId);
    for (Row& row : current) {
        const auto former = std::find_if(m_former.begin(), m_former.end(), [&](const Row& old) {
            return SameKey(m_table, old, row);
        });
        const Row* source = former != m_former.end() ? &*former
                            : m_former.empty()       ? nullptr
                                                     : &m_former.front();
        if (!source)
            continue;
        bool changed = false;
        for (size_t index = 0; index < m_table.columns.size(); ++index) {
            const ColumnDef& column = m_table.columns[index];
            const bool kept = former != m_former.end() ? IsChoice(column) : IsCaseOption(column);
            const int position = static_cast<int>(index);
            if (kept && row.value(position) != source->value(position)) {
                row.setValue(position, source->value(position));
                changed = true;
            }
        }
        if (changed)
            store.update(row);
    }
    QStringList gone;
    for (const Row& old : m_former) {
        const bool remains = std::any_of(current.begin(), current.end(), [&](const Row& row) {
            return SameKey(m_table, old, row);
        });
        if (!remains)
            gone << PeriodName(m_table, old);
    }
    return gone;
}

} // namespace quorra
