#include "core/store/CaseRecord.h"

#include "base/TextHelpers.h"
#include "core/database/Row.h"
#include "core/reference/ReferenceLookup.h"

#include <array>

namespace quorra {

namespace {

struct NumberField {
    const char* column;
    int width;
};

constexpr std::array<NumberField, 6> kNumberFields = {
    {{"NUMERO", 5}, {"ANO", 4}, {"VARA", 3}, {"REGIONAL", 2}, {"SEQUENCIAL", 2}, {"DV", 1}}};

QString JoinedNumberFields(const Row& record, size_t count, QStringView separator) {
    QString text;
    for (size_t i = 0; i < count; ++i) {
        if (i > 0)
            text += separator;
        text += CaseNumberFieldText(record, QString::fromLatin1(kNumberFields[i].column));
    }
    return text;
}

RecordFailure Failure(const char* message, const char* field) {
    return {QString::fromUtf8(message), QString::fromLatin1(field)};
}

} // namespace

QString CaseNumberFieldText(const Row& record, const QString& column) {
    if (record.isNull(column))
        return {};
    int width = 1;
    for (const NumberField& field : kNumberFields) {
        if (column.compare(QLatin1String(field.column), Qt::CaseInsensitive) == 0)
            width = field.width;
    }
    const qint64 value = record.integer(column);
    const QString digits = PadLeftZeros(QString::number(value < 0 ? -value : value), width);
    return value < 0 ? QLatin1Char('-') + digits : digits;
}

QString DisplayKey(const Row& record) {
    return JoinedNumberFields(record, kNumberFields.size(), u".");
}

QString DisplayKeyWithoutCheckDigit(const Row& record) {
    return JoinedNumberFields(record, kNumberFields.size() - 1, u".");
}

QString CaseFileName(const Row& record) {
    return DisplayKeyWithoutCheckDigit(record) + QStringLiteral(".QRA.XML");
}

QString CheckDigitString(const Row& record) {
    return JoinedNumberFields(record, kNumberFields.size() - 1, u"");
}

int CaseCheckDigit(const Row& record) {
    return CheckDigit(CheckDigitString(record));
}

bool HasDailyIndex(const ReferenceLookup& lookup, const QDate& date) {
    return date.isValid() && lookup.dailyIndex(date, 1).has_value();
}

std::optional<RecordFailure> CheckCaseDates(const Row& record, const ReferenceLookup& lookup,
                                            const QDate& today) {
    const QDate update = record.date(u"DATA_ATUALIZACAO");
    const QDate start = record.date(u"DATA_INICIO_PACTO");
    const QDate end = record.date(u"DATA_FIM_PACTO");
    if (end > update) {
        return Failure("Data de Atualização deve ser MAIOR ou IGUAL a data da Dispensa.",
                       "DATA_ATUALIZACAO");
    }
    if (!HasDailyIndex(lookup, update)) {
        return Failure("Não existe índice de Correção Monetária para a data de atualização.",
                       "DATA_ATUALIZACAO");
    }
    if (end > today) {
        return Failure("Data da Dispensa deve ser MENOR ou IGUAL que a data do Computador.",
                       "DATA_FIM_PACTO");
    }
    if (start >= end)
        return Failure("Data da Dispensa deve ser MAIOR que o Início do Pacto.", "DATA_FIM_PACTO");
    if (!HasDailyIndex(lookup, start)) {
        return Failure("Não existe índice de Correção Monetária para a data de Início do Pacto.",
                       "DATA_INICIO_PACTO");
    }
    if (!HasDailyIndex(lookup, end)) {
        return Failure("Não existe índice de Correção Monetária para a data da Dispensa.",
                       "DATA_FIM_PACTO");
    }
    return std::nullopt;
}

std::optional<RecordFailure> CheckRequiredFields(const Row& record) {
    static const std::array<std::pair<const char*, const char*>, 9> required = {{
        {"NUMERO", "Número Único"},
        {"ANO", "Ano"},
        {"VARA", "Vara"},
        {"REGIONAL", "Regional"},
        {"SEQUENCIAL", "Sequencial"},
        {"DV", "Dígito Verificador"},
        {"DATA_ATUALIZACAO", "Atualização"},
        {"DATA_INICIO_PACTO", "Início do Pacto"},
        {"DATA_FIM_PACTO", "Dispensa"},
    }};
    for (const auto& [column, label] : required) {
        if (record.isNull(QString::fromLatin1(column))) {
            return RecordFailure{
                QStringLiteral("O campo %1 deve ser preenchido.").arg(QString::fromUtf8(label)),
                QString::fromLatin1(column)};
        }
    }
    return std::nullopt;
}

ReflexRule ReflexRuleOf(const Row& record) {
    return record.text(u"REGRA_REFLEXOS").compare(u"J", Qt::CaseInsensitive) == 0
               ? ReflexRule::CourtPractice
               : ReflexRule::AsBefore;
}

QString ReflexRuleCode(ReflexRule rule) {
    return rule == ReflexRule::CourtPractice ? QStringLiteral("J") : QStringLiteral("A");
}

QString ReflexRuleTitle(ReflexRule rule) {
    return rule == ReflexRule::CourtPractice ? QStringLiteral("Conforme a jurisprudência do TST")
                                             : QStringLiteral("Como antes");
}

QString NewCaseFieldsPath(const QString& programFolder) {
    return programFolder + QStringLiteral("NovoProcesso.txt");
}

} // namespace quorra
