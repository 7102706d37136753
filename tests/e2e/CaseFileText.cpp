/*
 * Reads case files as Latin-1 text and pulls element texts out with regular expressions rather
 * than an XML parser, so only tags written exactly as <name>...</name>, with no attributes, are
 * found.
 */
#include "CaseFileText.h"

#include <QFile>
#include <QRegularExpression>

namespace quorra::test {

namespace {

// Collects capture group 1 of each non-overlapping match, in the order they appear in the text; an
// empty list when nothing matches.
QStringList Captures(const QString& text, const QRegularExpression& pattern) {
    QStringList found;
    for (const QRegularExpressionMatch& match : pattern.globalMatch(text))
        found << match.captured(1);
    return found;
}

} // namespace

QString ReadCaseFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromLatin1(file.readAll()) : QString();
}

QString Element(const QString& text, const char* name) {
    const QStringList all = Elements(text, name);
    return all.isEmpty() ? QString() : all.front();
}

// [^<]* stops at any '<', so an element that holds nested tags is not matched at all; Sections
// uses a lazy dot-all match for those.
QStringList Elements(const QString& text, const char* name) {
    return Captures(
        text, QRegularExpression(QStringLiteral("<%1>([^<]*)</%1>").arg(QLatin1String(name))));
}

QStringList Sections(const QString& text, const char* name) {
    return Captures(text,
                    QRegularExpression(QStringLiteral("<%1>(.*?)</%1>").arg(QLatin1String(name)),
                                       QRegularExpression::DotMatchesEverythingOption));
}

QString WithoutCalculationTime(QString text) {
    // Removes each whole line that holds <DATA_CALCULO>, newline included; such a line at the very
    // end with no newline after it stays.
    static const QRegularExpression line(QStringLiteral("[^\\n]*<DATA_CALCULO>[^\\n]*\\n"));
    return text.remove(line);
}

} // namespace quorra::test
