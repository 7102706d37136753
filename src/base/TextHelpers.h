#pragma once

#include <QString>

namespace quorra {

// "0" in front of text until it is at least width characters long.
QString PadLeftZeros(const QString& text, int width);

// Check digit of a digit string: weights 9, 8, ..., 1 repeating from the first digit, the sum
// modulo 11, and 0 for a remainder of 10. Throws Error for a character that is not a digit.
int CheckDigit(const QString& digits);

// "S" or "N".
QString BoolToSN(bool flag);

// An S/N flag counts only when it is exactly "S".
inline bool IsYes(const QString& flag) {
    return flag == QLatin1String("S");
}

// The first character of a flag text, "N" when it is empty.
QString FlagOf(const QString& text);

// The element splitter of the case-file reader: for "<A>1</A>rest" the tag A, the content 1 and
// the rest. Case-insensitive closing tag; no unescaping. All three are empty when no element is
// found; a missing closing tag gives the tag alone. The views point into the text given.
struct Element {
    QStringView tag;
    QStringView content;
    QStringView rest;
    bool closed = false; // the closing tag was found
};
Element ParseElement(QStringView text);

// Whether two texts are equal without regard to letter case, as Qt's case-insensitive comparison
// tells. Names and tags are ASCII, and most texts compared differ in a letter: those are told
// apart here; a text with other characters goes to Qt's comparison, which also folds the few
// characters whose other case is ASCII.
bool EqualIgnoringCase(QStringView a, QStringView b);

// A text as a message quotes it: at most limit characters, then "…", so that a damaged file of
// megabytes is not copied into the message.
QString ShortText(QStringView text, qsizetype limit = 40);

} // namespace quorra
