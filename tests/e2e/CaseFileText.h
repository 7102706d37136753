#pragma once

#include <QString>
#include <QStringList>

// Reading the case files the programs write, for the end-to-end tests.
namespace quorra::test {

// The case file's text (Latin-1, as the programs write it); empty when it cannot be read.
QString ReadCaseFile(const QString& path);

// The text of the first element of that name; empty when there is none.
QString Element(const QString& text, const char* name);
// The texts of every element of that name, in order.
QStringList Elements(const QString& text, const char* name);
// The inner texts of every section of that name (a table's rows: <TAB_SALARIO>...</TAB_SALARIO>).
QStringList Sections(const QString& text, const char* name);

// The text without the line of the calculation time, which changes from run to run.
QString WithoutCalculationTime(QString text);

} // namespace quorra::test
