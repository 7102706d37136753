#include "core/comparison/CriterionRecalculation.h"

#include "base/Error.h"
#include "core/comparison/CaseComparison.h"
#include "support/FixedClock.h"
#include "support/QtPrinters.h"
#include "support/TestFolders.h"

#include <QCryptographicHash>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// "Este cálculo por outro critério": a copy of the case calculated under another criterion,
// while the case file stays as it was.
namespace quorra {
namespace {

using namespace Qt::StringLiterals;

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The sample case s3 with a filing date, which the criteria of today's law need.
QString CaseWithFilingDate(const QTemporaryDir& folder) {
    QByteArray text = ReadAll(QStringLiteral(QUORRA_GOLDEN_DIR "/s3/case.QRA.XML"));
    text.replace("<DATA_ATUALIZACAO>",
                 "<DATA_AJUIZAMENTO>10/09/2020</DATA_AJUIZAMENTO>\n  <DATA_ATUALIZACAO>");
    const QString path = folder.filePath(u"caso.QRA.XML"_s);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(text);
    return path;
}

TEST(CriterionRecalculation, CalculatesACopyAndLeavesTheFileAsItWas) {
    test::TestProgram program(test::TestProgram::Tables::Shipped);
    QTemporaryDir folder;
    QTemporaryDir scratch;
    const QString path = CaseWithFilingDate(folder);
    const QByteArray before = ReadAll(path);
    const test::FixedClock clock(QDateTime(QDate(2026, 12, 16), QTime(9, 0)));

    const CalculatedCase copy = RecalculateUnderCriterion(
        path, CorrectionCriterion::Adc58, program.folder(), scratch.path() + u'/', clock);
    EXPECT_EQ(copy.name, u"caso.QRA.XML (ADC 58/59 (IPCA-E + SELIC))"_s);
    EXPECT_EQ(copy.record().text(u"CRITERIO_ATUALIZACAO"), u"ADC58"_s);
    EXPECT_FALSE(copy.record().isNull(u"DATA_CALCULO"));
    EXPECT_FALSE(copy.record().money(u"TOTAL_CALCULO").isZero());
    EXPECT_FALSE(copy.rows(u"TAB_DEMONSTRATIVO_MENSAL"_s).empty());
    EXPECT_EQ(ReadAll(path), before);

    // Under the daily index the same case gives other totals, for the criterion's reason.
    QTemporaryDir otherScratch;
    const CalculatedCase daily = RecalculateUnderCriterion(
        path, CorrectionCriterion::DailyIndex, program.folder(), otherScratch.path() + u'/', clock);
    const CaseComparison comparison = CompareCases(daily, copy);
    ASSERT_FALSE(comparison.data.empty());
    EXPECT_EQ(comparison.data.front().caption, u"Critério de atualização"_s);
    EXPECT_NE(comparison.items.back().first, comparison.items.back().second);
}

TEST(CriterionRecalculation, ACaseTheTablesCannotCalculateIsRefusedWithTheReason) {
    test::TestProgram program; // no tables: no index for the update date
    QTemporaryDir folder;
    QTemporaryDir scratch;
    const QString path = CaseWithFilingDate(folder);
    const test::FixedClock clock;
    try {
        RecalculateUnderCriterion(path, CorrectionCriterion::Adc58, program.folder(),
                                  scratch.path() + u'/', clock);
        ADD_FAILURE() << "no error";
    } catch (const Error& error) {
        EXPECT_TRUE(error.message().startsWith(
            u"O processo de \"caso.QRA.XML\" não pôde ser calculado pelo critério ADC 58/59 "
            "(IPCA-E + SELIC): "_s))
            << error.message().toStdString();
    }
}

} // namespace
} // namespace quorra
