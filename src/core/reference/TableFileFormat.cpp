#include "core/reference/TableFileFormat.h"

#include "base/BrazilianFormat.h"
#include "base/Error.h"
#include "base/Money.h"

#include <QDate>
#include <QFileInfo>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <map>
#include <optional>

namespace quorra {

namespace {

const QDate kDayZero(1899, 12, 30);
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

constexpr int kFirstYear = 1900;
constexpr int kLastYear = 2199;
// Indices of series 1 (the daily correction index) and the monthly rates of the other series.
constexpr double kMaxIndex = 1e9;
constexpr double kMinIndex = 1e-6;
constexpr double kMinMonthlyRate = -50;
constexpr double kMaxMonthlyRate = 100;
// Amounts in the tables are amounts of money.
constexpr double kMaxAmount = static_cast<double>(Money::kMaxUnits) / 10000.0;

QStringList Names(std::initializer_list<const char*> list) {
    QStringList result;
    for (const char* name : list)
        result << QString::fromLatin1(name);
    return result;
}

qint32 ReadInt(const char* p) {
    return qFromLittleEndian<qint32>(p);
}

double ReadReal(const char* p) {
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

// A value as a refusal names it: six significant digits, Brazilian form.
QString ValueText(double value) {
    return QString::number(value, 'g', 6).replace(QLatin1Char('.'), QLatin1Char(','));
}

class InvalidRecord {
public:
    QString reason;
    qsizetype record = -1; // set when found after the record was read
};

void RequireRange(const QString& column, double value, double low, double high) {
    if (!std::isfinite(value) || value < low || value > high) {
        throw InvalidRecord{
            QStringLiteral("%1 = %2 fora do intervalo de %3 a %4")
                .arg(column, std::isfinite(value) ? ValueText(value) : QStringLiteral("inválido"),
                     ValueText(low), ValueText(high))};
    }
}

bool IsPercentage(const QString& column) {
    return column.startsWith(QLatin1String("Percentual"));
}

// Band limits: the non-zero ones rise with the band, and the zero ones (bands that do not
// exist that month) come after them.
void RequireRisingLimits(const TableFileFormat& format, const QVariantList& values, int bands) {
    double previous = 0;
    bool ended = false;
    for (int band = 1; band <= bands; ++band) {
        const QString column = QStringLiteral("Limite%1").arg(band);
        const double limit = values[2 + format.reals.indexOf(column)].toDouble();
        if (band == 1 && limit == 0)
            throw InvalidRecord{QStringLiteral("Limite1 = 0")};
        if (limit == 0) {
            ended = true;
            continue;
        }
        if (ended || limit <= previous) {
            throw InvalidRecord{QStringLiteral("%1 = %2 não é maior que o limite anterior")
                                    .arg(column, ValueText(limit))};
        }
        previous = limit;
    }
}

// The key of a record in the published order, to check that the records follow it.
using OrderKey = std::pair<qint64, qint64>;

QVariantList DecodeRecord(const TableFileFormat& format, const char* p, OrderKey& key) {
    QVariantList values;
    const int first = format.kind == TableFileKind::Diario ? 16 : 8;
    if (format.kind == TableFileKind::Diario) {
        const qint32 code = ReadInt(p);
        if (code < 1 || code > 9999)
            throw InvalidRecord{QStringLiteral("CodIndice = %1").arg(code)};
        const double days = ReadReal(p + 8);
        const double firstDay = static_cast<double>(kDayZero.daysTo(QDate(kFirstYear, 1, 1)));
        const double lastDay = static_cast<double>(kDayZero.daysTo(QDate(kLastYear, 12, 31)));
        if (!std::isfinite(days) || days != std::floor(days) || days < firstDay || days > lastDay) {
            throw InvalidRecord{
                QStringLiteral("Data = %1")
                    .arg(std::isfinite(days) ? ValueText(days) : QStringLiteral("inválida"))};
        }
        const QDate date = kDayZero.addDays(static_cast<qint64>(days));
        const double index = ReadReal(p + first);
        // Series 1 is the daily correction index; the others are checked once the whole file
        // is read (RequirePlausibleSeries), since a series is either a daily index or a monthly
        // rate.
        if (code == 1)
            RequireRange(QStringLiteral("Indice"), index, kMinIndex, kMaxIndex);
        else
            RequireRange(QStringLiteral("Indice"), index, kMinMonthlyRate, kMaxIndex);
        values << code << date.toString(kDateFormat) << index;
        key = {static_cast<qint64>(days), code};
        return values;
    }
    const qint32 year = ReadInt(p);
    const qint32 month = ReadInt(p + 4);
    if (year < kFirstYear || year > kLastYear)
        throw InvalidRecord{QStringLiteral("Ano = %1").arg(year)};
    if (month < 1 || month > 12)
        throw InvalidRecord{QStringLiteral("Mes = %1").arg(month)};
    values << year << month;
    for (int i = 0; i < format.reals.size(); ++i) {
        const QString& column = format.reals[i];
        const double value = ReadReal(p + first + 8 * i);
        RequireRange(column, value, 0, IsPercentage(column) ? 100 : kMaxAmount);
        values << value;
    }
    if (format.kind == TableFileKind::Valores && values[2].toDouble() == 0)
        throw InvalidRecord{QStringLiteral("SalMin = 0")};
    if (format.kind == TableFileKind::FaixasInss)
        RequireRisingLimits(format, values, 5);
    if (format.kind == TableFileKind::FaixasIr)
        RequireRisingLimits(format, values, 3);
    key = {year, month};
    return values;
}

// The series other than 1 of Diario.dat: a series whose records all fall on the first day of a
// month holds monthly rates in percent, which may be negative (deflation), from -50 to 100; any
// other series is a daily index, positive and bounded like series 1.
void RequirePlausibleSeries(const std::vector<QVariantList>& records) {
    std::map<int, bool> monthly;
    for (const QVariantList& record : records) {
        const int code = record[0].toInt();
        const bool firstDay = record[1].toString().endsWith(QLatin1String("-01"));
        const auto [it, inserted] = monthly.try_emplace(code, firstDay);
        if (!inserted && !firstDay)
            it->second = false;
    }
    for (size_t r = 0; r < records.size(); ++r) {
        const int code = records[r][0].toInt();
        if (code == 1)
            continue;
        try {
            if (monthly[code]) {
                RequireRange(QStringLiteral("Indice"), records[r][2].toDouble(), kMinMonthlyRate,
                             kMaxMonthlyRate);
            } else {
                RequireRange(QStringLiteral("Indice"), records[r][2].toDouble(), kMinIndex,
                             kMaxIndex);
            }
        } catch (InvalidRecord& invalid) {
            invalid.reason += QStringLiteral(", série %1").arg(code);
            invalid.record = static_cast<qsizetype>(r);
            throw;
        }
    }
}

} // namespace

const std::vector<TableFileFormat>& TableFileFormats() {
    static const std::vector<TableFileFormat> formats = {
        {TableFileKind::FaixasInss, QStringLiteral("FaixasINSS.dat"), QStringLiteral("FAIXASINSS"),
         96, Names({"Ano", "Mes"}),
         Names({"LimiteMinimo", "Limite1", "Percentual1", "Limite2", "Percentual2", "Limite3",
                "Percentual3", "Limite4", "Percentual4", "Limite5", "Percentual5"}),
         QStringLiteral("Ano, Mes")},
        // The server publishes the days in date order, the series of one day together.
        {TableFileKind::Diario, QStringLiteral("Diario.dat"), QStringLiteral("DIARIO"), 24,
         Names({"CodIndice", "Data"}), Names({"Indice"}), QStringLiteral("Data, CodIndice")},
        {TableFileKind::Valores, QStringLiteral("Valores.dat"), QStringLiteral("VALORES"), 56,
         Names({"Ano", "Mes"}),
         Names({"SalMin", "SalFam1", "SalFam2", "LimMinimo", "LimMaximo", "ValorMaximo"}),
         QStringLiteral("Ano, Mes")},
        {TableFileKind::FaixasIr, QStringLiteral("FaixasIR2.dat"), QStringLiteral("FAIXASIR"), 120,
         Names({"Ano", "Mes"}),
         Names({"LimiteMinimo", "Limite1", "Percentual1", "Deducao1", "Limite2", "Percentual2",
                "Deducao2", "Limite3", "Percentual3", "Deducao3", "PercentualMaximo",
                "DeducaoMaximo", "DeducaoDependente", "DeducaoDaBase"}),
         QStringLiteral("Ano, Mes")},
    };
    return formats;
}

const TableFileFormat& TableFileFormatOf(TableFileKind kind) {
    for (const TableFileFormat& format : TableFileFormats()) {
        if (format.kind == kind)
            return format;
    }
    throw Error(QStringLiteral("Arquivo de tabela desconhecido."));
}

const TableFileFormat* TableFileFormatForPath(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    for (const TableFileFormat& format : TableFileFormats()) {
        if (format.fileName.compare(name, Qt::CaseInsensitive) == 0)
            return &format;
    }
    return nullptr;
}

std::vector<QVariantList> ReadTableFileRecords(const TableFileFormat& format,
                                               const QByteArray& bytes, const QString& path) {
    const QString unchanged =
        QStringLiteral("; a tabela %1 não foi alterada.").arg(format.tableName);
    if (bytes.isEmpty())
        throw Error(QStringLiteral("O arquivo \"%1\" está vazio").arg(path) + unchanged);
    if (bytes.size() % format.recordSize != 0) {
        throw Error(QStringLiteral("O arquivo \"%1\" tem %2 bytes, que não formam registros "
                                   "inteiros de %3 bytes (arquivo incompleto ou de outra tabela)")
                        .arg(path)
                        .arg(bytes.size())
                        .arg(format.recordSize) +
                    unchanged);
    }
    const qsizetype count = bytes.size() / format.recordSize;
    std::vector<QVariantList> records;
    records.reserve(static_cast<size_t>(count));
    std::optional<OrderKey> previous;
    const auto refuse = [&](qsizetype record, const QString& reason) {
        return Error(QStringLiteral("O arquivo \"%1\" tem um valor inválido no registro %2 (%3)")
                         .arg(path)
                         .arg(record + 1)
                         .arg(reason) +
                     unchanged);
    };
    for (qsizetype r = 0; r < count; ++r) {
        try {
            OrderKey key;
            records.push_back(DecodeRecord(format, bytes.constData() + r * format.recordSize, key));
            if (previous && key <= *previous) {
                throw InvalidRecord{
                    QStringLiteral("%1 fora de ordem ou repetido")
                        .arg(format.kind == TableFileKind::Diario
                                 ? QStringLiteral("Data %1 da série %2")
                                       .arg(DateText(kDayZero.addDays(key.first)))
                                       .arg(key.second)
                                 : QStringLiteral("mês %1/%2").arg(key.second).arg(key.first))};
            }
            previous = key;
        } catch (const InvalidRecord& invalid) {
            throw refuse(r, invalid.reason);
        }
    }
    if (format.kind == TableFileKind::Diario) {
        try {
            RequirePlausibleSeries(records);
        } catch (const InvalidRecord& invalid) {
            throw refuse(invalid.record, invalid.reason);
        }
    }
    return records;
}

} // namespace quorra
