#include "core/store/CaseRecordStore.h"

#include "base/Error.h"
#include "core/database/Database.h"
#include "core/database/RowStore.h"

namespace quorra {

namespace {

const TableDef& CaseRecordTable() {
    return CaseTable(u"TAB_PROCESSO");
}

void MoveCaseRows(Database& database, qint64 from, qint64 to) {
    for (const TableDef* table : CaseTableList()) {
        if (table == &CaseRecordTable())
            continue;
        database.execute(
            QStringLiteral("UPDATE %1 SET PROCESSO_ID = ? WHERE PROCESSO_ID = ?").arg(table->name),
            {QVariant::fromValue(to), QVariant::fromValue(from)});
    }
}

} // namespace

std::optional<Row> ReadCaseRecord(const Database& database, qint64 caseId) {
    auto rows = RowStore(database).caseRows(CaseRecordTable(), caseId);
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

std::optional<Row> FirstCaseRecord(const Database& database) {
    auto rows = RowStore(database).select(CaseRecordTable(), QStringLiteral("1 = 1"));
    if (rows.empty())
        return std::nullopt;
    return std::move(rows.front());
}

void StoreCaseRecord(Database& database, const Row& record, qint64 storedId) {
    const qint64 caseId = record.integer(u"PROCESSO_ID");
    const RowStore store(database);
    if (caseId == storedId) {
        store.update(record);
        return;
    }
    if (ReadCaseRecord(database, caseId)) {
        throw Error(QStringLiteral("O processo não pode receber o número %1: já existe nas "
                                   "tabelas um processo com este número.")
                        .arg(caseId));
    }
    Transaction transaction(database);
    database.execute(QStringLiteral("DELETE FROM TAB_PROCESSO WHERE PROCESSO_ID = ?"),
                     {QVariant::fromValue(storedId)});
    store.insert(record);
    MoveCaseRows(database, storedId, caseId);
    transaction.commit();
}

std::optional<RecordFailure> RenumberCase(Database& database, qint64 caseId,
                                          const CaseNumberFields& fields) {
    auto record = ReadCaseRecord(database, caseId);
    if (!record)
        throw Error(QStringLiteral("O processo %1 não está nas tabelas de cálculo.").arg(caseId));
    const std::pair<const QString*, const char*> typed[] = {
        {&fields.number, "NUMERO"},       {&fields.year, "ANO"},
        {&fields.court, "VARA"},          {&fields.region, "REGIONAL"},
        {&fields.sequence, "SEQUENCIAL"}, {&fields.checkDigit, "DV"}};
    for (const auto& [text, column] : typed) {
        const int index = record->table().indexOf(QString::fromLatin1(column));
        if (text->trimmed().isEmpty()) {
            record->setValue(index, std::monostate{});
        } else if (const auto refusal = record->setFromFileText(index, text->trimmed())) {
            return RecordFailure{*refusal, QString::fromLatin1(column)};
        }
    }
    if (auto missing = CheckRequiredFields(*record))
        return missing;
    record->setInteger(u"PROCESSO_ID", record->integer(u"NUMERO"));
    StoreCaseRecord(database, *record, caseId);
    return std::nullopt;
}

} // namespace quorra
