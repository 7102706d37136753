#include "base/Windows1252.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace quorra {

namespace {

// Code points of the bytes 0x80 to 0x9F; the five bytes without a character keep their own
// value, as Windows does. Every other byte is the Latin-1 character of the same value.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

std::optional<char> ByteOf(QChar c) {
    const char16_t u = c.unicode();
    if (u < 0x80 || (u >= 0xA0 && u <= 0xFF))
        return static_cast<char>(u);
    for (size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == u)
            return static_cast<char>(0x80 + i);
    }
    return std::nullopt;
}

// Nearly every character of a case file is ASCII: runs of it are copied a machine word at a
// time (eight bytes, or four UTF-16 units), checking the whole word for a high bit at once.
constexpr std::uint64_t kHighBitOfEachByte = 0x8080808080808080ULL;
constexpr std::uint64_t kAboveAsciiOfEachUnit = 0xFF80FF80FF80FF80ULL;

static_assert(std::endian::native == std::endian::little,
              "the words below hold their first byte or unit in their lowest bits");

std::uint64_t WordAt(const void* data) {
    std::uint64_t word = 0;
    std::memcpy(&word, data, sizeof word);
    return word;
}

// Four ASCII bytes (the low half of a word) as four UTF-16 units.
std::uint64_t Widened(std::uint64_t bytes) {
    return (bytes & 0xFF) | ((bytes & 0xFF00) << 8) | ((bytes & 0xFF0000) << 16) |
           ((bytes & 0xFF000000) << 24);
}

// Four ASCII UTF-16 units as four bytes.
std::uint32_t Narrowed(std::uint64_t units) {
    return static_cast<std::uint32_t>((units & 0xFF) | ((units >> 8) & 0xFF00) |
                                      ((units >> 16) & 0xFF0000) | ((units >> 24) & 0xFF000000));
}

} // namespace

QString DecodeWindows1252(QByteArrayView bytes) {
    QString text(bytes.size(), Qt::Uninitialized);
    auto* out = reinterpret_cast<char16_t*>(text.data());
    const char* in = bytes.data();
    const char* const end = in + bytes.size();
    while (in < end) {
        if (end - in >= 8) {
            if (const std::uint64_t word = WordAt(in); (word & kHighBitOfEachByte) == 0) {
                const std::uint64_t units[2] = {Widened(word), Widened(word >> 32)};
                std::memcpy(out, units, sizeof units);
                out += 8;
                in += 8;
                continue;
            }
        }
        const auto u = static_cast<unsigned char>(*in++);
        *out++ = (u >= 0x80 && u < 0xA0) ? kHighControls[u - 0x80] : char16_t(u);
    }
    return text;
}

bool AppendWindows1252(QByteArray& bytes, QStringView text) {
    const qsizetype start = bytes.size();
    const qsizetype needed = start + text.size();
    // Appending value after value grows the array geometrically, not by each value's size.
    if (bytes.capacity() < needed)
        bytes.reserve(std::max(needed, 2 * bytes.capacity()));
    bytes.resize(needed);
    char* out = bytes.data() + start;
    const auto* in = reinterpret_cast<const char16_t*>(text.data());
    const char16_t* const end = in + text.size();
    while (in < end) {
        if (end - in >= 4) {
            if (const std::uint64_t word = WordAt(in); (word & kAboveAsciiOfEachUnit) == 0) {
                const std::uint32_t bytes4 = Narrowed(word);
                std::memcpy(out, &bytes4, sizeof bytes4);
                out += 4;
                in += 4;
                continue;
            }
        }
        const auto b = ByteOf(QChar(*in++));
        if (!b) {
            bytes.truncate(start);
            return false;
        }
        *out++ = *b;
    }
    return true;
}

std::optional<QByteArray> EncodeWindows1252(QStringView text) {
    QByteArray bytes;
    if (!AppendWindows1252(bytes, text))
        return std::nullopt;
    return bytes;
}

QChar FirstCharacterOutsideWindows1252(QStringView text) {
    for (const QChar c : text) {
        if (!ByteOf(c))
            return c;
    }
    return {};
}

} // namespace quorra
