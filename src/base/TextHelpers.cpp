#include "base/TextHelpers.h"

#include "base/Error.h"

#include <algorithm>

namespace quorra {

QString PadLeftZeros(const QString& text, int width) {
    return text.rightJustified(width, QLatin1Char('0'));
}

int CheckDigit(const QString& digits) {
    int sum = 0;
    int weight = 9;
    for (const QChar c : digits) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw Error(QStringLiteral("'%1' não é um valor inteiro válido.").arg(digits));
        sum += weight * (c.unicode() - u'0');
        weight = weight == 1 ? 9 : weight - 1;
    }
    const int remainder = sum % 11;
    return remainder == 10 ? 0 : remainder;
}

QString BoolToSN(bool flag) {
    return flag ? QStringLiteral("S") : QStringLiteral("N");
}

QString FlagOf(const QString& text) {
    return text.isEmpty() ? QStringLiteral("N") : text.left(1);
}

bool EqualIgnoringCase(QStringView a, QStringView b) {
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive) == 0;
        const auto lower = static_cast<char16_t>(x | 0x20);
        if (lower != (y | 0x20) || lower < u'a' || lower > u'z')
            return false;
    }
    return true;
}

namespace {

// Where "</tag>" first occurs in text from position from, in any case; -1 when it does not.
// Only letters have another case, so an occurrence starts at a "</" and ends at a ">": the
// candidates are the "<" of the text, which the search for one character finds fast.
qsizetype FindClosingTag(QStringView text, QStringView tag, qsizetype from) {
    const qsizetype length = tag.size() + 3;
    for (qsizetype at = text.indexOf(u'<', from); at >= 0 && at + length <= text.size();
         at = text.indexOf(u'<', at + 1)) {
        if (text[at + 1] != u'/' || text[at + length - 1] != u'>')
            continue;
        if (EqualIgnoringCase(text.mid(at + 2, tag.size()), tag))
            return at;
    }
    return -1;
}

} // namespace

Element ParseElement(QStringView text) {
    Element element;
    const qsizetype open = text.indexOf(u'<');
    const qsizetype close = text.indexOf(u'>');
    if (close < 0)
        return element;
    // Without "<" the tag is everything before the first ">".
    if (open < close)
        element.tag = text.mid(open + 1, close - open - 1);
    // The closing tag ends at a ">", and the first of them is close: no occurrence starts
    // earlier than one that ends there.
    const qsizetype closingSize = element.tag.size() + 3;
    const qsizetype end =
        FindClosingTag(text, element.tag, std::max<qsizetype>(0, close + 1 - closingSize));
    if (end > close) {
        element.content = text.mid(close + 1, end - close - 1);
        element.rest = text.mid(end + closingSize);
        element.closed = true;
    }
    return element;
}

QString ShortText(QStringView text, qsizetype limit) {
    if (text.size() <= limit)
        return text.toString();
    return text.left(limit).toString() + QStringLiteral("…");
}

} // namespace quorra
