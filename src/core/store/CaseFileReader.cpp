#include "core/store/CaseFileReader.h"

#include "base/Error.h"
#include "base/Feedback.h"
#include "base/TextHelpers.h"
#include "base/UserPrompts.h"
#include "base/Windows1252.h"
#include "core/database/Database.h"
#include "core/database/Schema.h"
#include "core/store/CaseFileText.h"
#include "core/store/CaseTables.h"

#include <QFile>
#include <QStringDecoder>

namespace quorra {

namespace {

QByteArray ReadCaseFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2")
                        .arg(path, file.errorString()));
    }
    return file.readAll();
}

// The name of the encoding the bytes are plainly written in when it is not Windows-1252.
QString ForeignEncoding(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("UTF-8");
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF") || bytes.contains('\0'))
        return QStringLiteral("UTF-16");
    const bool allAscii = std::all_of(bytes.begin(), bytes.end(),
                                      [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (allAscii)
        return {};
    // Windows-1252 text is hardly ever valid UTF-8 once it holds an accented letter.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(bytes);
    return utf8.hasError() ? QString() : QStringLiteral("UTF-8");
}

QString BrokenFile(const QString& path, QStringView detail) {
    return QStringLiteral("O arquivo \"%1\" está danificado: %2").arg(path, detail);
}

// The element at the start of text, refused when its closing tag is missing.
Element NextElement(QStringView text, const QString& path) {
    const Element element = ParseElement(text);
    if (!element.tag.isEmpty() && !element.closed) {
        throw Error(BrokenFile(
            path, QStringLiteral("o elemento <%1> não foi fechado.").arg(element.tag.toString())));
    }
    return element;
}

// What is left after the last element may be white space or plain text; markup there means
// that an element could not be read.
void RequireNoMarkup(QStringView rest, const QString& path) {
    if (rest.contains(u'<') || rest.contains(u'>')) {
        throw Error(BrokenFile(path, QStringLiteral("\"%1\" não é um elemento válido.")
                                         .arg(rest.trimmed().left(40).toString())));
    }
}

} // namespace

CaseRowImporter::CaseRowImporter(Database& database, UserPrompts& prompts, QString path)
    : m_database(database)
    , m_prompts(prompts)
    , m_path(std::move(path)) {}

void CaseRowImporter::importCaseRow(const TableDef& table, QStringView rowText) {
    const bool isCaseRecord = table.name == QLatin1String("TAB_PROCESSO");
    Row row(table);
    QStringView rest = rowText;
    for (;;) {
        const Element element = NextElement(rest, m_path);
        if (element.tag.isEmpty())
            break;
        rest = element.rest;
        QString tag = element.tag.toString().toUpper();
        // Older files name the number fields NUMERO_UNICO, VARA_UNICO and so on.
        if (isCaseRecord && tag.contains(QLatin1String("_UNICO")))
            tag.truncate(tag.indexOf(QLatin1String("_UNICO")));
        const int column = table.indexOf(tag);
        if (column < 0) {
            // A column of a later version: the row keeps what this version knows.
            skip(QStringLiteral("a coluna %1 da tabela %2").arg(tag, table.name));
            continue;
        }
        const QString value = UnescapeCaseFileValue(element.content);
        if (value.isEmpty()) {
            row.setValue(column, std::monostate{});
            continue;
        }
        if (const auto refusal = row.setFromFileText(column, value)) {
            throw Error(
                QStringLiteral("Arquivo \"%1\", tabela %2: %3").arg(m_path, table.name, *refusal));
        }
    }
    RequireNoMarkup(rest, m_path);
    auto inserter = m_inserters.find(&table);
    if (inserter == m_inserters.end())
        inserter = m_inserters.try_emplace(&table, m_database, table).first;
    try {
        inserter->second.insert(row);
    } catch (const DuplicateKeyError&) {
        throw Error(QStringLiteral("Estrutura com informações repetidas :") + table.name);
    }
    ++m_stored[&table];
}

void CaseRowImporter::skip(const QString& what) {
    if (!m_skipped.contains(what))
        m_skipped << what;
}

void CaseRowImporter::reportSkipped() {
    if (m_skipped.isEmpty())
        return;
    m_prompts.showMessage(QStringLiteral("O arquivo \"%1\" contém dados que esta versão do "
                                         "programa não conhece e que foram ignorados: %2.")
                              .arg(m_path, m_skipped.join(QStringLiteral("; "))));
    m_skipped.clear();
}

int CaseRowImporter::storedRows(const TableDef& table) const {
    const auto found = m_stored.find(&table);
    return found == m_stored.end() ? 0 : found->second;
}

void ImportCaseFileRows(Database& database, const QString& path, UserPrompts& prompts,
                        StatusSink& status) {
    const QByteArray bytes = ReadCaseFile(path);
    if (const QString encoding = ForeignEncoding(bytes); !encoding.isEmpty()) {
        throw Error(QStringLiteral("O arquivo \"%1\" está gravado em %2; os arquivos de processo "
                                   "devem usar o código de página Windows-1252.")
                        .arg(path, encoding));
    }
    const QString text = DecodeWindows1252(bytes);
    const Element root = ParseElement(text);
    if (root.tag.toString().toUpper() != QLatin1String("PROCESSO") || !root.closed) {
        throw Error(QStringLiteral("Arquivo \"%1\" não respeita as regras definidas.").arg(path));
    }
    Transaction transaction(database);
    EmptyCaseTables(database, status);
    CaseRowImporter importer(database, prompts, path);
    QStringView rest = root.content;
    for (;;) {
        const Element element = NextElement(rest, path);
        const QString tag = element.tag.toString().toUpper();
        if (tag.isEmpty())
            break;
        const TableDef* table = FindCaseTable(tag);
        rest = element.rest;
        if (!table) {
            // A table of a later version is skipped whole.
            importer.skip(QStringLiteral("a tabela %1").arg(tag));
            continue;
        }
        status.showStatus(QStringLiteral("Importando %1.").arg(tag));
        importer.importCaseRow(*table, element.content);
    }
    RequireNoMarkup(rest, path);
    if (importer.storedRows(CaseTable(u"TAB_PROCESSO")) == 0) {
        throw Error(QStringLiteral("O arquivo \"%1\" não contém os dados do processo.").arg(path));
    }
    transaction.commit();
    importer.reportSkipped();
}

} // namespace quorra
