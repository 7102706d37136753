#include "base/TextHelpers.h"

#include "base/Error.h"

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

Element ParseElement(QStringView text) {
    Element element;
    const qsizetype open = text.indexOf(u'<');
    const qsizetype close = text.indexOf(u'>');
    if (close < 0)
        return element;
    // Without "<" the tag is everything before the first ">".
    if (open < close)
        element.tag = text.mid(open + 1, close - open - 1);
    const QString closingTag = QStringLiteral("</") + element.tag.toString() + QLatin1Char('>');
    const qsizetype end = text.indexOf(closingTag, 0, Qt::CaseInsensitive);
    if (end > close) {
        element.content = text.mid(close + 1, end - close - 1);
        element.rest = text.mid(end + closingTag.size());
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
