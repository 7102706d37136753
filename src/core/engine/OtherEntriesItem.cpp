#include "core/engine/OtherEntriesItem.h"

#include "core/database/RowStore.h"
#include "core/engine/ItemSupport.h"
#include "core/engine/StatementServices.h"

namespace quorra {

namespace {

// One of the two lists of free entries.
struct EntryList {
    QString item;                // for messages
    QString table;               // the entries
    QString correctedColumn;     // the amount corrected to the update date
    StatementColumn monthColumn; // the nominal sum of the month
};

const EntryList kCredits{QStringLiteral("Outros (Crédito)"), QStringLiteral("TAB_OUTROS_CREDITO"),
                         QStringLiteral("VALOR_DEVIDO"), &StatementMonth::otherCredits};
const EntryList kDebits{QStringLiteral("Outros (Débito)"), QStringLiteral("TAB_OUTROS_DEBITO"),
                        QStringLiteral("VALOR_DESCONTADO"), &StatementMonth::otherDebits};

// Corrects every entry of the list by its month's factor, adds its nominal amount to the
// month's statement column and returns the sum of the corrected entries.
Money CalculateEntries(const EntryList& list, Database& database, StatementServices& services,
                       qint64 caseId) {
    const RowStore store(database);
    for (Row entry : store.caseRows(CaseTable(list.table), caseId)) {
        const int year = static_cast<int>(entry.integer(u"ANO"));
        const int month = static_cast<int>(entry.integer(u"MES"));
        services.ensureStatementMonth(RequireItemMonth(list.item, year, month), caseId);
        const Money value = entry.money(u"VALOR");
        const long double factor = services.monthIndex(month, year, caseId);
        entry.setMoney(list.correctedColumn,
                       Money::fromCount(static_cast<long double>(value.units()) * factor));
        store.update(entry);
        if (StatementMonth* row = services.findStatementMonth(year, month))
            row->*list.monthColumn += value;
        services.processPendingEvents();
    }
    return SumItemColumn(database, list.table, list.correctedColumn, caseId);
}

} // namespace

Money OtherEntriesItem::calculateOtherCredits(qint64 caseId) {
    return CalculateEntries(kCredits, m_database, m_services, caseId);
}

Money OtherEntriesItem::calculateOtherDebits(qint64 caseId) {
    return CalculateEntries(kDebits, m_database, m_services, caseId);
}

} // namespace quorra
