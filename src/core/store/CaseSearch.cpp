#include "core/store/CaseSearch.h"

#include "base/Calendar.h"
#include "base/TextHelpers.h"
#include "core/store/CaseRecord.h"
#include "core/store/NameValueFile.h"
#include "core/store/RecentFiles.h"

#include <QFile>
#include <array>

namespace quorra {

namespace {

QString SearchFieldsPath(const QString& programFolder) {
    return programFolder + QStringLiteral("Pesquisa.txt");
}

// The four fields both program-folder files keep, with their names there.
template <typename Fields> auto KeptFields(Fields& fields) {
    return std::array{std::pair{&fields.year, "ANO"}, std::pair{&fields.court, "VARA"},
                      std::pair{&fields.region, "REGIONAL"}, std::pair{&fields.sequence, "SEQ"}};
}

bool IsBlank(const QString& text) {
    return text.trimmed().isEmpty();
}

} // namespace

void LoadSearchFields(const QString& programFolder, SearchFields& fields) {
    const QString path = SearchFieldsPath(programFolder);
    if (!QFile::exists(path))
        return;
    const NameValueFile file = NameValueFile::load(path);
    for (const auto& [field, name] : KeptFields(fields))
        *field = file.value(QString::fromLatin1(name));
}

void SaveSearchFields(const QString& programFolder, const SearchFields& fields) {
    NameValueFile file;
    for (const auto& [field, name] : KeptFields(fields))
        file.setValue(QString::fromLatin1(name), *field);
    file.save(SearchFieldsPath(programFolder));
}

QString NormalizeSearchField(SearchField field, const QString& text, int currentYear) {
    if (IsBlank(text))
        return text;
    switch (field) {
    case SearchField::Numero:
        return PadLeftZeros(text.trimmed(), 5);
    case SearchField::Ano:
        return ExpandTwoDigitYear(text, currentYear);
    case SearchField::Vara:
        return PadLeftZeros(text.trimmed(), 3);
    case SearchField::Regional:
    case SearchField::Sequencial:
        return PadLeftZeros(text.trimmed(), 2);
    }
    return text;
}

QString OpenFileNameOrPattern(const SearchFields& fields) {
    QString name;
    for (const QString* field :
         {&fields.number, &fields.year, &fields.court, &fields.region, &fields.sequence})
        name += (IsBlank(*field) ? QStringLiteral("*") : *field) + QLatin1Char('.');
    return name + QStringLiteral("QRA.XML");
}

QString DirectOpenPath(const SearchFields& fields, const QString& caseFileFolder) {
    const QString name = OpenFileNameOrPattern(fields);
    QString path = caseFileFolder + name;
    if (name.contains(QLatin1Char('*')) || !QFile::exists(path))
        return {};
    return path;
}

void HandOverToNewCase(const QString& programFolder, const SearchFields& fields) {
    const QString path = NewCaseFieldsPath(programFolder);
    NameValueFile file = NameValueFile::load(path);
    if (!IsBlank(fields.number))
        file.setValue(QStringLiteral("NUMERO"), fields.number);
    for (const auto& [field, name] : KeptFields(fields)) {
        if (!IsBlank(*field))
            file.setValue(QString::fromLatin1(name), *field);
    }
    file.save(path);
}

void ChooseRecentFile(const QString& programFolder, const QString& path) {
#ifdef Q_OS_WIN
    RememberRecentFile(programFolder, path.toUpper());
#else
    // Where letter case tells files apart, the path in upper case would name no file.
    RememberRecentFile(programFolder, path);
#endif
}

} // namespace quorra
