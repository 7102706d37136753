#include "core/store/CaseFileReader.h"

#include "base/Error.h"
#include "base/Feedback.h"
#include "base/TextFile.h"
#include "base/TextHelpers.h"
#include "base/UserPrompts.h"
#include "base/Windows1252.h"
#include "core/database/Database.h"
#include "core/database/Schema.h"
#include "core/store/CaseFileText.h"
#include "core/store/CaseTables.h"

#include <QStringDecoder>

namespace quorra {

QByteArray ReadCaseFileBytes(const QString& path) {
    return ReadFileWhole(path, kMaxCaseFileBytes, QStringLiteral("arquivo de processo"));
}

namespace {

// The line of a position in the text, counted from 1. Rows are read in file order, so the count
// goes on from the last position asked for instead of starting over.
class LineCounter {
public:
    explicit LineCounter(QStringView text)
        : m_text(text) {}
    int lineOf(QStringView part) {
        const qsizetype position = part.data() - m_text.data();
        if (position < m_position) {
            m_position = 0;
            m_line = 1;
        }
        m_line += static_cast<int>(m_text.mid(m_position, position - m_position).count(u'\n'));
        m_position = position;
        return m_line;
    }

private:
    QStringView m_text;
    qsizetype m_position = 0;
    int m_line = 1;
};

// The name of the encoding the bytes are plainly written in when it is not Windows-1252.
QString ForeignEncoding(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return QStringLiteral("UTF-8");
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
        return QStringLiteral("UTF-16");
    // UTF-16 without a byte-order mark has a NUL in every other byte of its ASCII text.
    if (const qsizetype nuls = bytes.contains('\0') ? bytes.count('\0') : 0;
        nuls > 0 && nuls * 3 >= bytes.size())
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
            path, QStringLiteral("o elemento <%1> não foi fechado.").arg(ShortText(element.tag))));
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

// The column an element of a row names (any letter case), -1 when the table has none. The writer
// writes a row's columns in the table's order, leaving out the empty ones: the column after the
// previous element's is compared first, before the search by name.
int ColumnOfElement(const TableDef& table, QStringView tag, int nextColumn) {
    if (nextColumn < static_cast<int>(table.columns.size()) &&
        EqualIgnoringCase(table.columns[static_cast<size_t>(nextColumn)].name, tag))
        return nextColumn;
    return table.indexOf(tag);
}

} // namespace

CaseRowImporter::CaseRowImporter(Database& database, UserPrompts& prompts, QString path)
    : m_database(database)
    , m_prompts(prompts)
    , m_path(std::move(path)) {}

void CaseRowImporter::importCaseRow(const TableDef& table, QStringView rowText, int line) {
    const bool isCaseRecord = table.name == QLatin1String("TAB_PROCESSO");
    const bool isSalaryHistory = table.name == QLatin1String("TAB_VARIACAO_SALARIAL");
    QStringList emptyColumns;
    const auto where = [&] {
        return QStringLiteral("Arquivo \"%1\", linha %2, tabela %3")
            .arg(m_path)
            .arg(line)
            .arg(table.name);
    };
    Row row(table);
    QStringView rest = rowText;
    int nextColumn = 0;
    for (;;) {
        const Element element = NextElement(rest, m_path);
        if (element.tag.isEmpty())
            break;
        rest = element.rest;
        QStringView tag = element.tag;
        // Older files name the number fields NUMERO_UNICO, VARA_UNICO and so on.
        if (isCaseRecord) {
            if (const auto unico = tag.indexOf(u"_UNICO", 0, Qt::CaseInsensitive); unico >= 0)
                tag.truncate(unico);
        }
        const int column = ColumnOfElement(table, tag, nextColumn);
        if (column < 0) {
            // A column of a later version: the row keeps what this version knows.
            skip(QStringLiteral("a coluna %1 da tabela %2")
                     .arg(ShortText(tag.toString().toUpper()), table.name));
            continue;
        }
        nextColumn = column + 1;
        const QString value = UnescapeCaseFileValue(element.content);
        if (value.isEmpty()) {
            row.setValue(column, std::monostate{});
            emptyColumns << table.columns[static_cast<size_t>(column)].name;
            continue;
        }
        if (const auto refusal = row.setFromFileText(column, value))
            throw Error(QStringLiteral("%1: %2").arg(where(), *refusal));
    }
    RequireNoMarkup(rest, m_path);
    // Rows of another case (or of none) would be stored and then never read nor written back:
    // they are dropped with a message, so that a run never loses them without a word.
    const qint64 rowCase = row.isNull(u"PROCESSO_ID") ? -1 : row.integer(u"PROCESSO_ID");
    if (isCaseRecord && !m_caseId)
        m_caseId = rowCase;
    if (m_caseId && rowCase != *m_caseId) {
        m_prompts.showMessage(
            QStringLiteral("%1: a linha pertence %2 e foi ignorada.")
                .arg(where(), rowCase < 0 ? QStringLiteral("a nenhum processo (PROCESSO_ID vazio)")
                                          : QStringLiteral("ao processo %1, não ao processo %2")
                                                .arg(rowCase)
                                                .arg(*m_caseId)));
        ++m_dropped;
        return;
    }
    // The writer never writes an empty element: an empty key column is damage, and a row
    // without it would not be found by its item. A salary-history row also needs its year and
    // month: the run would otherwise take the history for missing and build it again from the
    // salary of the case.
    for (const QString& key : table.key) {
        // The case record without its identifier would be written as a file without a case.
        const bool required = (isSalaryHistory && key != QLatin1String("PROCESSO_ID")) ||
                              (isCaseRecord && key == QLatin1String("PROCESSO_ID"));
        if (row.isNull(key) && (emptyColumns.contains(key, Qt::CaseInsensitive) || required)) {
            throw Error(QStringLiteral("%1: a coluna %2 da chave está vazia ou ausente.")
                            .arg(where(), key));
        }
    }
    auto inserter = m_inserters.find(&table);
    if (inserter == m_inserters.end())
        inserter = m_inserters.try_emplace(&table, m_database, table).first;
    try {
        inserter->second.insert(row);
    } catch (const DuplicateKeyError&) {
        throw Error(QStringLiteral("Estrutura com informações repetidas :%1 (arquivo \"%2\", "
                                   "linha %3).")
                        .arg(table.name, m_path)
                        .arg(line));
    }
    ++m_stored[&table];
}

void CaseRowImporter::dropRowsOfOtherCases() {
    if (!m_caseId)
        return;
    // Rows read before the case record could not be checked as they came.
    for (const TableDef* table : CaseTableList()) {
        if (table->name == QLatin1String("TAB_PROCESSO") || m_stored[table] == 0)
            continue;
        const int others = m_database
                               .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE PROCESSO_ID "
                                                      "IS NULL OR PROCESSO_ID <> ?")
                                           .arg(table->name),
                                       {*m_caseId})
                               .toInt();
        if (others == 0)
            continue;
        m_database.execute(
            QStringLiteral("DELETE FROM %1 WHERE PROCESSO_ID IS NULL OR PROCESSO_ID <> ?")
                .arg(table->name),
            {*m_caseId});
        m_prompts.showMessage(QStringLiteral("Arquivo \"%1\", tabela %2: %3 linha(s) de outro "
                                             "processo ou sem PROCESSO_ID foram ignoradas.")
                                  .arg(m_path, table->name)
                                  .arg(others));
        m_dropped += others;
        m_stored[table] -= others;
    }
}

void CaseRowImporter::skip(const QString& what) {
    if (m_skipped.contains(what))
        return;
    ++m_skippedCount;
    // A damaged file could name thousands of unknown columns: the message names the first few.
    if (m_skipped.size() < kSkippedNamed)
        m_skipped << what;
}

void CaseRowImporter::reportSkipped() const {
    if (m_skippedCount == 0)
        return;
    QString named = m_skipped.join(QStringLiteral("; "));
    if (m_skippedCount > m_skipped.size())
        named += QStringLiteral(" e mais %1").arg(m_skippedCount - m_skipped.size());
    m_prompts.showMessage(QStringLiteral("O arquivo \"%1\" contém dados que esta versão do "
                                         "programa não conhece e que foram ignorados: %2.")
                              .arg(m_path, named));
}

int CaseRowImporter::storedRows(const TableDef& table) const {
    const auto found = m_stored.find(&table);
    return found == m_stored.end() ? 0 : found->second;
}

int ImportCaseFileRows(Database& database, const QString& path, UserPrompts& prompts,
                       StatusSink& status) {
    const QByteArray bytes = ReadCaseFileBytes(path);
    if (const QString encoding = ForeignEncoding(bytes); !encoding.isEmpty()) {
        throw Error(QStringLiteral("O arquivo \"%1\" está gravado em %2; os arquivos de processo "
                                   "devem usar o código de página Windows-1252.")
                        .arg(path, encoding));
    }
    if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0) {
        throw Error(BrokenFile(
            path,
            QStringLiteral("há um byte nulo na linha %1.").arg(bytes.left(nul).count('\n') + 1)));
    }
    const QString text = DecodeWindows1252(bytes);
    const Element root = ParseElement(text);
    if (root.tag.toString().toUpper() != QLatin1String("PROCESSO") || !root.closed) {
        throw Error(QStringLiteral("Arquivo \"%1\" não respeita as regras definidas.").arg(path));
    }
    Transaction transaction(database);
    EmptyCaseTables(database, status);
    CaseRowImporter importer(database, prompts, path);
    LineCounter lines(text);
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
            importer.skip(QStringLiteral("a tabela %1").arg(ShortText(tag)));
            continue;
        }
        status.showStatus(QStringLiteral("Importando %1.").arg(tag));
        importer.importCaseRow(*table, element.content, lines.lineOf(element.content));
    }
    RequireNoMarkup(rest, path);
    if (importer.storedRows(CaseTable(u"TAB_PROCESSO")) == 0) {
        throw Error(QStringLiteral("O arquivo \"%1\" não contém os dados do processo.").arg(path));
    }
    importer.dropRowsOfOtherCases();
    transaction.commit();
    importer.reportSkipped();
    return importer.droppedRows() + importer.skippedCount();
}

} // namespace quorra
