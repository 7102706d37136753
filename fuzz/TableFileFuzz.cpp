// A table file of one kind: the whole file is decoded and checked, and either refused with a
// message naming the file and a record, or every record it yields is plausible.
#include "base/Error.h"
#include "core/reference/TableFileFormat.h"

#include <QDate>
#include <cmath>
#include <cstdint>
#include <cstdlib>

using namespace quorra;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const TableFileFormat& format = TableFileFormatOf(TableFileKind::FUZZ_TABLE_KIND);
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString path = QStringLiteral("/fuzz/") + format.fileName;
    try {
        const std::vector<QVariantList> records = ReadTableFileRecords(format, bytes, path);
        if (records.size() * static_cast<size_t>(format.recordSize) != size)
            std::abort();
        for (const QVariantList& record : records) {
            if (record.size() != format.keys.size() + format.reals.size())
                std::abort();
            for (qsizetype i = format.keys.size(); i < record.size(); ++i) {
                if (!std::isfinite(record[i].toDouble()))
                    std::abort();
            }
            if (format.kind == TableFileKind::Diario &&
                !QDate::fromString(record[1].toString(), QStringLiteral("yyyy-MM-dd")).isValid())
                std::abort();
        }
    } catch (const Error& error) {
        // A refusal names the file and stays short.
        if (!error.message().contains(path) || error.message().size() > 400)
            std::abort();
    }
    return 0;
}
