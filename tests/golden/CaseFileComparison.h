#pragma once

#include <QString>
#include <QStringList>

namespace quorra::test {

// How a calculated case file differs from the expected one, table by table and row by row:
// amounts to the ten-thousandth, INDICE_CM to nine decimals, the time of the calculation
// (DATA_CALCULO) aside. Both files are read by the program's own case-file reader.
struct CaseFileComparison {
    QStringList differences;
    // Amounts exactly one ten-thousandth apart: a tie the two calculations broke differently,
    // reported but tolerated.
    QStringList ties;
};

CaseFileComparison CompareCaseFiles(const QString& actualPath, const QString& expectedPath);

} // namespace quorra::test
