#include "core/entry/PeriodChecks.h"

#include "base/Calendar.h"
#include "base/Error.h"
#include "core/database/Row.h"
#include "core/store/CaseRecordStore.h"

namespace quorra {

namespace {

int Key(const Row& row, QStringView year, QStringView month) {
    return YearMonthKey(static_cast<int>(row.integer(year)), static_cast<int>(row.integer(month)));
}

int Key(const QDate& date) {
    return YearMonthKey(date.year(), date.month());
}

} // namespace

Row RequireCaseRecord(const Database& database, qint64 caseId) {
    std::optional<Row> record = ReadCaseRecord(database, caseId);
    if (!record)
        throw Error(QStringLiteral("O processo %1 não está nas tabelas.").arg(caseId));
    return std::move(*record);
}

ContractDates ContractDatesOf(const Row& caseRecord) {
    return {caseRecord.date(u"DATA_INICIO_PACTO"), caseRecord.date(u"DATA_FIM_PACTO"),
            caseRecord.date(u"DATA_ATUALIZACAO")};
}

ContractDates ReadContractDates(const Database& database, qint64 caseId) {
    return ContractDatesOf(RequireCaseRecord(database, caseId));
}

std::optional<RecordFailure> CheckPeriod(const Row& row, const ContractDates& contract) {
    const int initial = Key(row, u"ANO_INICIAL", u"MES_INICIAL");
    const int final = Key(row, u"ANO_FINAL", u"MES_FINAL");
    if (final < initial) {
        return RecordFailure{QStringLiteral("Mês/Ano Final deve ser maior que Mês/Ano Inicial."),
                             QStringLiteral("MES_FINAL")};
    }
    if (final > Key(contract.end)) {
        return RecordFailure{
            QStringLiteral("Mês/Ano Final deve ser menor ou igual a data da Dispensa."),
            QStringLiteral("MES_FINAL")};
    }
    if (initial < Key(contract.start)) {
        return RecordFailure{
            QStringLiteral("Mês/Ano Inicial deve ser maior ou igual ao Início do Pacto."),
            QStringLiteral("MES_INICIAL")};
    }
    return std::nullopt;
}

std::optional<RecordFailure> CheckMonthInContract(const Row& row, const ContractDates& contract) {
    const int month = Key(row, u"ANO", u"MES");
    if (month > Key(contract.end)) {
        return RecordFailure{QStringLiteral("Mês/Ano deve ser menor ou igual a data da Dispensa."),
                             QStringLiteral("MES")};
    }
    if (month < Key(contract.start)) {
        return RecordFailure{QStringLiteral("Mês/Ano deve ser maior ou igual ao Início do Pacto."),
                             QStringLiteral("MES")};
    }
    return std::nullopt;
}

} // namespace quorra
