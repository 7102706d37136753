#include "base/Windows1252.h"

#include <gtest/gtest.h>

namespace quorra {
namespace {

TEST(Windows1252, PortugueseTextRoundTrips) {
    const QString text = QStringLiteral("Ação, Férias, 13º Salário — “aspas” € Œ");
    const auto bytes = EncodeWindows1252(text);
    ASSERT_TRUE(bytes);
    EXPECT_EQ(bytes->size(), text.size());
    EXPECT_EQ(static_cast<unsigned char>(bytes->at(1)), 0xE7); // ç
    EXPECT_EQ(DecodeWindows1252(*bytes), text);
}

TEST(Windows1252, EveryByteDecodesAndEncodesBack) {
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(static_cast<char>(b));
    const QString text = DecodeWindows1252(all);
    EXPECT_EQ(text.at(0x80), QChar(0x20AC));
    EXPECT_EQ(EncodeWindows1252(text), all);
}

// ASCII goes through a machine word at a time: a letter outside it at any place of a run, before
// or after whole words, is still converted one by one, and one it cannot hold still refused.
TEST(Windows1252, LettersOutsideAsciiAnywhereInARun) {
    for (int length = 0; length <= 19; ++length) {
        for (int at = 0; at <= length; ++at) {
            QString text(length, u'a');
            text.insert(at, u'ç');
            text.insert(0, u'€');
            const auto bytes = EncodeWindows1252(text);
            ASSERT_TRUE(bytes) << length << " " << at;
            EXPECT_EQ(static_cast<unsigned char>(bytes->at(at + 1)), 0xE7) << length << " " << at;
            EXPECT_EQ(DecodeWindows1252(*bytes), text) << length << " " << at;

            text[at + 1] = QChar(0x6F22);
            EXPECT_FALSE(EncodeWindows1252(text)) << length << " " << at;
        }
    }
}

// Values appended one after another make the text encoded at once; a value refused leaves the
// bytes as they were.
TEST(Windows1252, AppendedValuesMakeTheWholeText) {
    QByteArray bytes("<A>");
    QString whole = QStringLiteral("<A>");
    for (int i = 0; i < 500; ++i) {
        const QString value = QStringLiteral("Férias %1 – ").arg(i);
        ASSERT_TRUE(AppendWindows1252(bytes, value));
        whole += value;
    }
    EXPECT_EQ(bytes, EncodeWindows1252(whole));
    EXPECT_FALSE(AppendWindows1252(bytes, u"abcdefgh 漢 ijk"));
    EXPECT_EQ(bytes, EncodeWindows1252(whole));
}

TEST(Windows1252, RefusesWhatItCannotHold) {
    const QString text = QStringLiteral("Nome 漢字");
    EXPECT_FALSE(EncodeWindows1252(text));
    EXPECT_EQ(FirstCharacterOutsideWindows1252(text), QChar(0x6F22));
    EXPECT_TRUE(FirstCharacterOutsideWindows1252(u"José").isNull());
}

} // namespace
} // namespace quorra
