#include "base/Calendar.h"
#include "base/Error.h"
#include "base/TextHelpers.h"

#include <gtest/gtest.h>

namespace quorra {
namespace {

TEST(Calendar, YearMonthKeysAreConsecutive) {
    EXPECT_EQ(YearMonthKey(2008, 1), 2008 * 12 + 1);
    EXPECT_EQ(YearMonthKey(2008, 12) + 1, YearMonthKey(2009, 1));
}

TEST(Calendar, LastDayOfMonth) {
    EXPECT_EQ(LastDayOfMonth(QDate(2008, 2, 15)), QDate(2008, 2, 29));
    EXPECT_EQ(LastDayOfMonth(QDate(2007, 2, 1)), QDate(2007, 2, 28));
    EXPECT_EQ(LastDayOfMonth(QDate(2008, 12, 31)), QDate(2008, 12, 31));
    EXPECT_FALSE(LastDayOfMonth(QDate()).isValid());
}

// Days are stored as Qt writes them with "yyyy-MM-dd", which older databases and the shipped
// tables hold: the text is the same, and reads back as the same day.
TEST(Calendar, DaysAreStoredAsQtWritesThemAndReadBack) {
    const QString format = QStringLiteral("yyyy-MM-dd");
    for (const QDate day :
         {QDate(1, 1, 1), QDate(5, 3, 9), QDate(999, 12, 31), QDate(1000, 1, 1), QDate(1994, 7, 1),
          QDate(2024, 2, 29), QDate(2026, 12, 16), QDate(9999, 12, 31)}) {
        EXPECT_EQ(DateStorageText(day), day.toString(format));
        EXPECT_EQ(DateFromStorageText(DateStorageText(day)), day);
    }
    for (const QDate outside : {QDate(), QDate(10000, 1, 1), QDate(-44, 3, 15)})
        EXPECT_EQ(DateStorageText(outside), outside.toString(format));

    for (const char16_t* broken : {u"", u"2024-2-29", u"2024-02-30", u"2024/02/29", u"24-02-2029",
                                   u"2024-02-2x", u" 2024-02-29", u"+024-02-29"})
        EXPECT_FALSE(DateFromStorageText(QStringView(broken)).isValid())
            << QString::fromUtf16(broken).toStdString();
}

TEST(Calendar, GregorianMonthsHaveTheDaysQDateCounts) {
    for (const int year : {-1, 1, 1900, 1996, 2000, 2019, 2020, 2100, 2400})
        for (int month = 1; month <= 12; ++month)
            EXPECT_EQ(GregorianDaysInMonth(year, month), QDate(year, month, 1).daysInMonth())
                << month << "/" << year;
}

TEST(Calendar, MonthNames) {
    EXPECT_EQ(MonthName(1), QStringLiteral("Janeiro"));
    EXPECT_EQ(MonthName(3), QStringLiteral("Março"));
    EXPECT_EQ(MonthName(12), QStringLiteral("Dezembro"));
    EXPECT_TRUE(MonthName(0).isEmpty());
    EXPECT_TRUE(MonthName(13).isEmpty());
}

TEST(Calendar, ExpandTwoDigitYear) {
    const struct {
        const char* text;
        int currentYear;
        const char* expected;
    } cases[] = {
        {"7", 2026, "2007"},    {"98", 2026, "1998"}, {"26", 2026, "2026"}, {"27", 2026, "1927"},
        {"5", 2003, "2005"},    {"6", 2003, "1906"},  {"", 2026, "2000"},   {"abc", 2026, "2000"},
        {"2009", 2026, "2009"}, {"150", 2026, "150"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ExpandTwoDigitYear(QString::fromLatin1(c.text), c.currentYear),
                  QString::fromLatin1(c.expected))
            << c.text << " in " << c.currentYear;
    }
}

TEST(TextHelpers, PadLeftZeros) {
    EXPECT_EQ(PadLeftZeros(QStringLiteral("123"), 5), QStringLiteral("00123"));
    EXPECT_EQ(PadLeftZeros(QStringLiteral("123456"), 5), QStringLiteral("123456"));
    EXPECT_EQ(PadLeftZeros(QString(), 2), QStringLiteral("00"));
}

TEST(TextHelpers, CheckDigit) {
    EXPECT_EQ(CheckDigit(QStringLiteral("0012320050011000")), 5);
    // 9*1 + 8*2 = 25, 25 mod 11 = 3
    EXPECT_EQ(CheckDigit(QStringLiteral("12")), 3);
    // 9 + 8 + 7 + 6 = 30, remainder 8
    EXPECT_EQ(CheckDigit(QStringLiteral("1111")), 8);
    // The weights start again at 9 after the ninth digit: 9 + 9 = 18, remainder 7.
    EXPECT_EQ(CheckDigit(QStringLiteral("1000000001")), 7);
    // 9 + 1 = 10: a remainder of 10 gives 0.
    EXPECT_EQ(CheckDigit(QStringLiteral("100000001")), 0);
    // 9 + 7*5 = 44, a multiple of 11.
    EXPECT_EQ(CheckDigit(QStringLiteral("105")), 0);
    EXPECT_THROW(CheckDigit(QStringLiteral("12a")), Error);
}

TEST(TextHelpers, Flags) {
    EXPECT_EQ(BoolToSN(true), QStringLiteral("S"));
    EXPECT_EQ(BoolToSN(false), QStringLiteral("N"));
    EXPECT_EQ(FlagOf(QString()), QStringLiteral("N"));
    EXPECT_EQ(FlagOf(QStringLiteral("Sim")), QStringLiteral("S"));
    EXPECT_TRUE(IsYes(QStringLiteral("S")));
    EXPECT_FALSE(IsYes(QStringLiteral("s")));
    EXPECT_FALSE(IsYes(QString()));
}

TEST(ParseElement, SplitsTagContentAndRest) {
    const QString text = QStringLiteral("<A>1</A>\r\n<B>2</B>");
    const Element e = ParseElement(text);
    EXPECT_EQ(e.tag, u"A");
    EXPECT_EQ(e.content, u"1");
    EXPECT_EQ(e.rest, u"\r\n<B>2</B>");
}

TEST(ParseElement, OddInputs) {
    const QString none = QStringLiteral("no markup at all");
    const Element empty = ParseElement(none);
    EXPECT_TRUE(empty.tag.isEmpty() && empty.content.isEmpty() && empty.rest.isEmpty());

    const QString unclosed = QStringLiteral("<A>1 and nothing else");
    const Element open = ParseElement(unclosed);
    EXPECT_EQ(open.tag, u"A");
    EXPECT_TRUE(open.content.isEmpty() && open.rest.isEmpty());

    const QString mixedCase = QStringLiteral("<Tab>x</TAB>y");
    const Element ci = ParseElement(mixedCase);
    EXPECT_EQ(ci.content, u"x");
    EXPECT_EQ(ci.rest, u"y");

    // Without any "<" the tag is what stands before the first ">"; a "<" after the first ">"
    // gives no tag.
    const QString noOpen = QStringLiteral("A>1");
    EXPECT_EQ(ParseElement(noOpen).tag, u"A");
    EXPECT_TRUE(ParseElement(noOpen).content.isEmpty());
    const QString lateOpen = QStringLiteral("A>1</A>");
    EXPECT_TRUE(ParseElement(lateOpen).tag.isEmpty());

    // Content is not trimmed or decoded.
    const QString spaced = QStringLiteral("<A> &lt; </A>");
    EXPECT_EQ(ParseElement(spaced).content, u" &lt; ");
}

// The element closes at the first "</tag>" in any case, even inside a nested element of a
// longer or another name; one that ends at the opening tag's own ">" leaves it unclosed.
TEST(ParseElement, ClosesAtTheFirstClosingTagInAnyCase) {
    struct Case {
        const char16_t* text;
        const char16_t* content; // nullptr: not closed
        const char16_t* rest;
    };
    for (const Case& c : {
             Case{u"<A><AB>1</AB></a>x</A>", u"<AB>1</AB>", u"x</A>"},
             Case{u"<AB>1</A></ab>", u"1</A>", u""},
             Case{u"<A>1</A", nullptr, u""},
             Case{u"<A>1</", nullptr, u""},
             Case{u"</A>", nullptr, u""},
             Case{u"<>x</>y", u"x", u"y"},
             Case{u"<TÁB>1</táb>", u"1", u""},
         }) {
        const QString text = QString::fromUtf16(c.text);
        const Element e = ParseElement(text);
        EXPECT_EQ(e.closed, c.content != nullptr) << text.toStdString();
        if (c.content) {
            EXPECT_EQ(e.content, QString::fromUtf16(c.content)) << text.toStdString();
            EXPECT_EQ(e.rest, QString::fromUtf16(c.rest)) << text.toStdString();
        }
    }
}

} // namespace
} // namespace quorra
