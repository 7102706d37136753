// Earlier versions of a case file kept by its saves, listed with their totals and put back.
#include "core/store/CaseVersions.h"

#include "base/BrazilianFormat.h"
#include "base/TextFile.h"
#include "support/QtPrinters.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

const QDateTime kStart(QDate(2026, 12, 1), QTime(9, 0));

// A case file whose record holds a calculation of the total given.
QByteArray CaseText(const char* total) {
    return QByteArray("<PROCESSO>\r\n<TAB_PROCESSO>\r\n<PROCESSO_ID>1</PROCESSO_ID>\r\n"
                      "<DATA_CALCULO>01/12/2026 08:30:00</DATA_CALCULO>\r\n<TOTAL_CALCULO>") +
           total + "</TOTAL_CALCULO>\r\n<LIQUIDO_RECLAMANTE>" + total +
           "</LIQUIDO_RECLAMANTE>\r\n</TAB_PROCESSO>\r\n</PROCESSO>\r\n";
}

class CaseVersionsTest : public ::testing::Test {
protected:
    QString casePath() const {
        return dir.filePath(QStringLiteral("00123.2020.001.02.00.QRA.XML"));
    }
    QByteArray caseBytes() const {
        QFile file(casePath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }
    // A save as the writer does it, at the moment given.
    void save(const QByteArray& bytes, const QDateTime& at) {
        KeepCaseVersion(casePath(), bytes, at);
        WriteFileAtomically(casePath(), bytes);
    }
    QStringList totals() const {
        QStringList shown;
        for (const CaseVersion& version : CaseVersions(casePath()))
            shown << (version.total ? FormatMoney(*version.total) : QStringLiteral("-"));
        return shown;
    }

    QTemporaryDir dir;
};

TEST_F(CaseVersionsTest, ASaveKeepsTheFileItReplacesOutsideABurst) {
    save(CaseText("100"), kStart); // a new file replaces nothing
    EXPECT_TRUE(CaseVersions(casePath()).isEmpty());
    save(CaseText("200"), kStart.addSecs(60));
    // Changes within five minutes of the last version make no version of their own...
    save(CaseText("300"), kStart.addSecs(120));
    save(CaseText("400"), kStart.addSecs(60 + kCaseVersionBurstSeconds - 1));
    EXPECT_EQ(totals(), QStringList{QStringLiteral("100,00")});
    // ...later ones do, and the same content again does not.
    save(CaseText("500"), kStart.addSecs(60 + kCaseVersionBurstSeconds));
    save(CaseText("500"), kStart.addSecs(3600));
    EXPECT_EQ(totals(), (QStringList{QStringLiteral("400,00"), QStringLiteral("100,00")}));

    const CaseVersion newest = CaseVersions(casePath()).front();
    EXPECT_EQ(newest.calculatedAt, QDateTime(QDate(2026, 12, 1), QTime(8, 30)));
    EXPECT_EQ(newest.net, Money::fromUnits(4'000'000));
    // Hidden beside the case files, which a folder listing of case files does not see.
    EXPECT_TRUE(newest.path.startsWith(dir.filePath(QStringLiteral(".versoes/"))));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files),
              QStringList{QStringLiteral("00123.2020.001.02.00.QRA.XML")});
}

TEST_F(CaseVersionsTest, OnlyTheNewestTwentyStay) {
    save(CaseText("0"), kStart);
    for (int i = 1; i <= kMaxCaseVersions + 5; ++i)
        save(CaseText(QByteArray::number(i)), kStart.addSecs(i * 3600));
    const QStringList kept = totals();
    ASSERT_EQ(kept.size(), kMaxCaseVersions);
    EXPECT_EQ(kept.front(), QStringLiteral("24,00"));
    EXPECT_EQ(kept.back(), QStringLiteral("5,00"));
}

// A restore puts the version back and keeps what it replaced, so the restore can be undone; a
// damaged version is still listed, without totals.
TEST_F(CaseVersionsTest, ARestoreCanBeUndone) {
    save(CaseText("100"), kStart);
    save(CaseText("200"), kStart.addSecs(3600));
    const CaseVersion first = CaseVersions(casePath()).front();

    RestoreCaseVersion(casePath(), first.path, kStart.addSecs(3660));
    EXPECT_EQ(caseBytes(), CaseText("100"));
    EXPECT_EQ(totals(), (QStringList{QStringLiteral("200,00"), QStringLiteral("100,00")}));

    WriteFileAtomically(CaseVersions(casePath()).back().path, "<PROCESSO>broken");
    EXPECT_EQ(totals(), (QStringList{QStringLiteral("200,00"), QStringLiteral("-")}));
}

} // namespace
} // namespace quorra::test
