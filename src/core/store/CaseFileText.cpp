#include "core/store/CaseFileText.h"

#include <algorithm>
#include <array>
#include <utility>

namespace quorra {

namespace {

constexpr std::array<std::pair<char16_t, const char*>, 3> kEntities = {
    {{u'&', "&amp;"}, {u'<', "&lt;"}, {u'>', "&gt;"}}};

} // namespace

QString EscapeCaseFileValue(const QString& value) {
    const bool plain = std::none_of(value.begin(), value.end(),
                                    [](QChar c) { return c == u'&' || c == u'<' || c == u'>'; });
    if (plain)
        return value;
    QString text = value;
    for (const auto& [character, entity] : kEntities)
        text.replace(QChar(character), QLatin1String(entity));
    return text;
}

QString UnescapeCaseFileValue(QStringView text) {
    if (!text.contains(u'&'))
        return text.toString();
    QString value;
    value.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        bool replaced = false;
        for (const auto& [character, entity] : kEntities) {
            const QLatin1String name(entity);
            if (text.mid(i).startsWith(name)) {
                value += QChar(character);
                i += name.size();
                replaced = true;
                break;
            }
        }
        if (!replaced)
            value += text[i++];
    }
    return value;
}

} // namespace quorra
