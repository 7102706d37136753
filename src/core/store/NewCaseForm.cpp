#include "core/store/NewCaseForm.h"

#include "base/Calendar.h"
#include "base/Error.h"
#include "core/database/RowStore.h"
#include "core/reference/CorrectionCriterion.h"
#include "core/reference/ReferenceLookup.h"
#include "core/store/CaseRecord.h"
#include "core/store/NameValueFile.h"

#include <QFile>

namespace quorra {

namespace {

// The fields "NovoProcesso.txt" hands to a new case, by column and file name.
constexpr std::pair<const char*, const char*> kRememberedFields[] = {
    {"ANO", "ANO"}, {"VARA", "VARA"}, {"REGIONAL", "REGIONAL"}, {"SEQUENCIAL", "SEQ"}};

void SetNumberField(Row& record, const char* column, const QString& text) {
    const int index = record.table().indexOf(QString::fromLatin1(column));
    if (text.isEmpty() || record.setFromFileText(index, text.trimmed()))
        record.setValue(index, std::monostate{});
}

RecordFailure Failure(const char* message, const char* field) {
    return {QString::fromUtf8(message), QString::fromLatin1(field)};
}

} // namespace

NewCaseForm::NewCaseForm(Database& database, QString programFolder, QString caseFileFolder,
                         const QDate& today)
    : m_database(database)
    , m_programFolder(std::move(programFolder))
    , m_caseFileFolder(std::move(caseFileFolder))
    , m_today(today)
    , m_record(CaseTable(u"TAB_PROCESSO")) {
    for (const ColumnDef& column : m_record.table().columns) {
        if ((column.type == ColumnType::Char || column.type == ColumnType::Varchar) &&
            column.size == 1) {
            m_record.setText(column.name, QStringLiteral("N"));
        }
    }
    const auto latest = ReferenceLookup(database).latestIndexDate();
    m_record.setDate(u"DATA_ATUALIZACAO", latest && today > *latest ? *latest : today);
    m_record.setText(u"UNIDADE_SALARIO_FIXO", QStringLiteral("V"));
    // A new case follows today's law; a case without the column keeps the daily index.
    m_record.setText(u"CRITERIO_ATUALIZACAO", CriterionCode(CorrectionCriterion::Law14905));
    // ... and the courts' averages and reflexes; a case without the column keeps the old ones.
    m_record.setText(u"REGRA_REFLEXOS", ReflexRuleCode(ReflexRule::CourtPractice));

    const NameValueFile remembered = NameValueFile::load(NewCaseFieldsPath(m_programFolder));
    if (const QString number = remembered.value(QStringLiteral("NUMERO")); !number.isEmpty())
        SetNumberField(m_record, "NUMERO", number);
    for (const auto& [column, name] : kRememberedFields)
        SetNumberField(m_record, column, remembered.value(QString::fromLatin1(name)));
}

QString NewCaseForm::initialFocus() const {
    for (const char* column : {"NUMERO", "ANO", "VARA", "REGIONAL"}) {
        if (m_record.integer(QString::fromLatin1(column)) == 0)
            return QStringLiteral("NUMERO");
    }
    return QStringLiteral("DATA_INICIO_PACTO");
}

void NewCaseForm::expandYear(int currentYear) {
    const QString year = m_record.fileText(m_record.table().indexOf(u"ANO"));
    m_record.setInteger(u"ANO", ExpandTwoDigitYear(year, currentYear).toLongLong());
}

std::optional<RecordFailure> NewCaseForm::check() const {
    const ReferenceLookup lookup(m_database);
    const QDate start = m_record.date(u"DATA_INICIO_PACTO");
    const QDate end = m_record.date(u"DATA_FIM_PACTO");
    if (QFile::exists(m_caseFileFolder + CaseFileName(m_record)))
        return Failure("Já existe um processo com esta identificação.", "NUMERO");
    if (!HasDailyIndex(lookup, start)) {
        return Failure("Não existe índice de Correção Monetária para a data de Início do Pacto.",
                       "DATA_INICIO_PACTO");
    }
    if (end > m_today) {
        return Failure("Data da Dispensa deve ser MENOR ou IGUAL que a data do Computador.",
                       "DATA_FIM_PACTO");
    }
    if (start >= end)
        return Failure("Data da Dispensa deve ser MAIOR que o Início do Pacto.", "DATA_FIM_PACTO");
    if (!HasDailyIndex(lookup, end)) {
        return Failure("Não existe índice de Correção Monetária para a data da Dispensa.",
                       "DATA_FIM_PACTO");
    }
    return std::nullopt;
}

std::optional<RecordFailure> NewCaseForm::post() {
    if (m_record.isNull(u"NUMERO"))
        m_record.setNull(u"PROCESSO_ID");
    else
        m_record.setInteger(u"PROCESSO_ID", m_record.integer(u"NUMERO"));
    if (auto failure = check())
        return failure;
    m_record.setInteger(u"DV", CaseCheckDigit(m_record));
    if (auto missing = CheckRequiredFields(m_record))
        return missing;
    try {
        RowStore(m_database).insert(m_record);
    } catch (const DuplicateKeyError&) {
        throw Error(QStringLiteral("Já existe nas tabelas de cálculo um processo com o número %1.")
                        .arg(m_record.integer(u"NUMERO")));
    }
    rememberNumberFields();
    return std::nullopt;
}

void NewCaseForm::rememberNumberFields() const {
    NameValueFile file;
    for (const auto& [column, name] : kRememberedFields)
        file.setValue(QString::fromLatin1(name),
                      m_record.fileText(m_record.table().indexOf(QString::fromLatin1(column))));
    file.save(NewCaseFieldsPath(m_programFolder));
}

} // namespace quorra
