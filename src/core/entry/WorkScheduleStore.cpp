#include "core/entry/WorkScheduleStore.h"

#include "core/database/Database.h"
#include "core/database/RowStore.h"
#include "core/database/Schema.h"

namespace quorra {

void ReplaceScheduleWeek(Database& database, const TableDef& table, qint64 caseId,
                         std::span<const WorkShift> shifts) {
    Transaction transaction(database);
    const RowStore store(database);
    store.deleteCaseRows(table, caseId);
    for (const WorkShift& shift : shifts) {
        Row row(table);
        row.setInteger(u"PROCESSO_ID", caseId);
        row.setInteger(u"ENTRADA", shift.start);
        row.setInteger(u"SAIDA", shift.end);
        if (shift.pause != 0)
            row.setInteger(u"INTERVALO", shift.pause);
        for (size_t day = 0; day < kWeekdayColumns.size(); ++day)
            row.setText(kWeekdayColumns[day],
                        shift.days[day] ? QStringLiteral("S") : QStringLiteral("N"));
        store.insert(row);
    }
    transaction.commit();
}

bool CopyOvertimeWeekToNight(Database& database, qint64 caseId) {
    const TableDef& night = CaseTable(u"TAB_JT_NOTURNO");
    const RowStore store(database);
    const std::vector<Row> nightRows = store.caseRows(night, caseId);
    if (!nightRows.empty() && !nightRows.front().isNull(u"ENTRADA"))
        return false;
    std::vector<Row> copies;
    for (const Row& overtime : store.caseRows(CaseTable(u"TAB_JT_EXTRA"), caseId)) {
        if (overtime.isNull(u"ENTRADA"))
            continue;
        Row row(night);
        for (const char16_t* column : {u"PROCESSO_ID", u"ENTRADA", u"SAIDA", u"ENTRADA_NOTURNO",
                                       u"SAIDA_NOTURNO", u"IND_REDUCAO_HORA"})
            row.setValue(night.indexOf(column), overtime.value(overtime.table().indexOf(column)));
        for (const char16_t* column : kWeekdayColumns)
            row.setText(column, overtime.text(column));
        copies.push_back(std::move(row));
    }
    if (copies.empty())
        return false;
    Transaction transaction(database);
    store.deleteCaseRows(night, caseId);
    for (const Row& row : copies)
        store.insert(row);
    transaction.commit();
    return true;
}

} // namespace quorra
