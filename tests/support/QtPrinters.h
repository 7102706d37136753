#pragma once

#include "base/BrazilianFormat.h"
#include "base/Money.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>
#include <ostream>

// Readable values of Qt types and amounts in the messages of failed test assertions.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList& texts, std::ostream* out) {
    *out << '[' << texts.join(QStringLiteral(", ")).toStdString() << ']';
}
inline void PrintTo(const QByteArray& bytes, std::ostream* out) {
    *out << '"' << bytes.toStdString() << '"';
}
inline void PrintTo(const QDate& date, std::ostream* out) {
    *out << date.toString(QStringLiteral("dd/MM/yyyy")).toStdString();
}

namespace quorra {

// Amounts as their four-decimal text.
inline void PrintTo(const Money& value, std::ostream* out) {
    *out << FormatFixed(value.toReal(), 4).toStdString();
}

} // namespace quorra
