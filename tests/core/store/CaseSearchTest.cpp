#include "core/store/CaseSearch.h"

#include "core/store/CaseRecord.h"
#include "core/store/NameValueFile.h"
#include "core/store/RecentFiles.h"
#include "support/QtPrinters.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace quorra::test {
namespace {

class CaseSearchTest : public ::testing::Test {
protected:
    QString folder() const { return dir.path() + QLatin1Char('/'); }
    QByteArray fileBytes(const QString& name) const {
        QFile file(folder() + name);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
    }

    QTemporaryDir dir;
};

TEST_F(CaseSearchTest, LeavingAnEditPadsOrExpandsIt) {
    struct Case {
        SearchField field;
        const char* typed;
        const char* shown;
    };
    const Case cases[] = {
        {SearchField::Numero, "123", "00123"},   {SearchField::Ano, "7", "2007"},
        {SearchField::Ano, "98", "1998"},        {SearchField::Ano, "2004", "2004"},
        {SearchField::Vara, "1", "001"},         {SearchField::Regional, "1", "01"},
        {SearchField::Sequencial, "123", "123"}, {SearchField::Vara, "  ", "  "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NormalizeSearchField(c.field, QString::fromLatin1(c.typed), 2026),
                  QString::fromLatin1(c.shown))
            << c.typed;
    }
}

TEST_F(CaseSearchTest, OpenLooksForTheNameOrAPattern) {
    EXPECT_EQ(OpenFileNameOrPattern({}), QStringLiteral("*.*.*.*.*.QRA.XML"));
    SearchFields fields{QString(), QStringLiteral("2005"), QStringLiteral("001"), QString(),
                        QString()};
    EXPECT_EQ(OpenFileNameOrPattern(fields), QStringLiteral("*.2005.001.*.*.QRA.XML"));
    EXPECT_EQ(DirectOpenPath(fields, folder()), QString());

    fields = {QStringLiteral("00123"), QStringLiteral("2005"), QStringLiteral("001"),
              QStringLiteral("10"), QStringLiteral("00")};
    EXPECT_EQ(OpenFileNameOrPattern(fields), QStringLiteral("00123.2005.001.10.00.QRA.XML"));
    EXPECT_EQ(DirectOpenPath(fields, folder()), QString()) << "no such file: the dialog asks";
    QFile file(folder() + QStringLiteral("00123.2005.001.10.00.QRA.XML"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(DirectOpenPath(fields, folder()), file.fileName());
}

TEST_F(CaseSearchTest, ProgramFolderFilesKeepTheFields) {
    SearchFields fields{QStringLiteral("00123"), QStringLiteral("2005"), QStringLiteral("001"),
                        QString(), QStringLiteral("00")};
    SaveSearchFields(folder(), fields);
    EXPECT_EQ(fileBytes(QStringLiteral("Pesquisa.txt")),
              QByteArray("ANO=2005\r\nVARA=001\r\nSEQ=00\r\n"));

    SearchFields shown{QStringLiteral("99999"), QStringLiteral("1999"), QString(),
                       QStringLiteral("07"), QString()};
    LoadSearchFields(folder(), shown);
    EXPECT_EQ(shown.number, QStringLiteral("99999")) << "the number keeps its text";
    EXPECT_EQ(shown.year, QStringLiteral("2005"));
    EXPECT_EQ(shown.court, QStringLiteral("001"));
    EXPECT_EQ(shown.region, QString()) << "a value the file lacks empties the edit";
    EXPECT_EQ(shown.sequence, QStringLiteral("00"));

    NameValueFile previous;
    previous.setValue(QStringLiteral("ANO"), QStringLiteral("2007"));
    previous.setValue(QStringLiteral("VARA"), QStringLiteral("3"));
    previous.save(NewCaseFieldsPath(folder()));
    HandOverToNewCase(
        folder(), {QStringLiteral("00123"), QString(), QString(), QStringLiteral("10"), QString()});
    EXPECT_EQ(fileBytes(QStringLiteral("NovoProcesso.txt")),
              QByteArray("ANO=2007\r\nVARA=3\r\nNUMERO=00123\r\nREGIONAL=10\r\n"));
}

TEST_F(CaseSearchTest, AChosenFileEntersTheListOnce) {
    ChooseRecentFile(folder(), QStringLiteral("/casos/a.QRA.XML"));
    ChooseRecentFile(folder(), QStringLiteral("/casos/b.qra.xml"));
    ChooseRecentFile(folder(), QStringLiteral("/Casos/A.qra.xml"));
#ifdef Q_OS_WIN
    const QStringList expected{QStringLiteral("/CASOS/B.QRA.XML"),
                               QStringLiteral("/CASOS/A.QRA.XML")};
#else
    // The entry keeps the spelling it was listed with, so that it still names the file.
    const QStringList expected{QStringLiteral("/casos/b.qra.xml"),
                               QStringLiteral("/casos/a.QRA.XML")};
#endif
    EXPECT_EQ(RecentFiles(folder()).entries(), expected);
}

} // namespace
} // namespace quorra::test
