#include "core/reference/TableFiles.h"

#include "base/Error.h"
#include "base/Feedback.h"
#include "core/database/Database.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlQuery>
#include <QStringList>
#include <QtEndian>
#include <cmath>
#include <cstring>

namespace quorra {

namespace {

const QDate kDayZero(1899, 12, 30);
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// Column names of a table file: the key fields at offsets 0 and 4 (Diario: the code at 0 and the
// date at 8) and the real columns that follow one after the other.
struct Layout {
    QStringList keys;
    QStringList reals;
    QString exportOrder;
};

Layout LayoutOf(TableFileKind kind) {
    const auto names = [](std::initializer_list<const char*> list) {
        QStringList result;
        for (const char* name : list)
            result << QString::fromLatin1(name);
        return result;
    };
    switch (kind) {
    case TableFileKind::FaixasInss:
        return {
            names({"Ano", "Mes"}),
            names({"LimiteMinimo", "Limite1", "Percentual1", "Limite2", "Percentual2", "Limite3",
                   "Percentual3", "Limite4", "Percentual4", "Limite5", "Percentual5"}),
            QStringLiteral("Ano, Mes")};
    case TableFileKind::Diario:
        // The server publishes the days in date order, the series of one day together.
        return {names({"CodIndice", "Data"}), names({"Indice"}), QStringLiteral("Data, CodIndice")};
    case TableFileKind::Valores:
        return {names({"Ano", "Mes"}),
                names({"SalMin", "SalFam1", "SalFam2", "LimMinimo", "LimMaximo", "ValorMaximo"}),
                QStringLiteral("Ano, Mes")};
    case TableFileKind::FaixasIr:
        return {names({"Ano", "Mes"}),
                names({"LimiteMinimo", "Limite1", "Percentual1", "Deducao1", "Limite2",
                       "Percentual2", "Deducao2", "Limite3", "Percentual3", "Deducao3",
                       "PercentualMaximo", "DeducaoMaximo", "DeducaoDependente", "DeducaoDaBase"}),
                QStringLiteral("Ano, Mes")};
    }
    return {};
}

qint32 ReadInt(const char* p) {
    return qFromLittleEndian<qint32>(p);
}

double ReadReal(const char* p) {
    const quint64 bits = qFromLittleEndian<quint64>(p);
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

void WriteInt(char* p, qint32 value) {
    qToLittleEndian(value, p);
}

void WriteReal(char* p, double value) {
    quint64 bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, p);
}

// The first offset of the real columns: after the two key fields, or after the date of Diario.
int FirstRealOffset(TableFileKind kind) {
    return kind == TableFileKind::Diario ? 16 : 8;
}

class InvalidRecord {
public:
    QString reason;
};

QVariantList DecodeRecord(const TableFileFormat& format, const Layout& layout, const char* p) {
    QVariantList values;
    if (format.kind == TableFileKind::Diario) {
        values << ReadInt(p);
        const double days = ReadReal(p + 8);
        // Dates from 1/1/0001 to 31/12/9999, as the table files can hold them.
        if (!std::isfinite(days) || days < -693593 || days > 2958465)
            throw InvalidRecord{QStringLiteral("data")};
        values << kDayZero.addDays(static_cast<qint64>(std::floor(days))).toString(kDateFormat);
    } else {
        const qint32 year = ReadInt(p);
        const qint32 month = ReadInt(p + 4);
        if (year < 1 || year > 9999)
            throw InvalidRecord{QStringLiteral("ano %1").arg(year)};
        if (month < 1 || month > 12)
            throw InvalidRecord{QStringLiteral("mês %1").arg(month)};
        values << year << month;
    }
    const int first = FirstRealOffset(format.kind);
    for (int i = 0; i < layout.reals.size(); ++i) {
        const double value = ReadReal(p + first + 8 * i);
        if (!std::isfinite(value))
            throw InvalidRecord{layout.reals[i]};
        values << value;
    }
    return values;
}

QString UpsertStatement(const TableFileFormat& format, const Layout& layout) {
    const QStringList columns = layout.keys + layout.reals;
    QStringList marks;
    QStringList updates;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    for (const QString& column : layout.reals)
        updates << QStringLiteral("%1 = excluded.%1").arg(column);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO UPDATE SET %5")
        .arg(format.tableName, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")),
             layout.keys.join(QStringLiteral(", ")), updates.join(QStringLiteral(", ")));
}

} // namespace

const std::vector<TableFileFormat>& TableFileFormats() {
    static const std::vector<TableFileFormat> formats = {
        {TableFileKind::FaixasInss, QStringLiteral("FaixasINSS.dat"), QStringLiteral("FAIXASINSS"),
         96},
        {TableFileKind::Diario, QStringLiteral("Diario.dat"), QStringLiteral("DIARIO"), 24},
        {TableFileKind::Valores, QStringLiteral("Valores.dat"), QStringLiteral("VALORES"), 56},
        {TableFileKind::FaixasIr, QStringLiteral("FaixasIR2.dat"), QStringLiteral("FAIXASIR"), 120},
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

void ImportTableFile(Database& database, const TableFileFormat& format, const QString& path,
                     ImportMode mode, Feedback& feedback) {
    const Layout layout = LayoutOf(format.kind);
    feedback.showStatus(QStringLiteral("Atualizando : ") + format.tableName);

    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.")
                        .arg(path, file.errorString()));
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        throw Error(QStringLiteral("Não foi possível ler o arquivo \"%1\": %2.")
                        .arg(path, file.errorString()));
    }
    file.close();

    const qsizetype records = bytes.size() / format.recordSize;
    const int tableRows =
        database.scalar(QStringLiteral("SELECT count(*) FROM ") + format.tableName).toInt();
    feedback.setProgressMaximum(tableRows + 1 + (format.kind == TableFileKind::Diario ? 31 : 0));
    feedback.setProgress(0);

    Transaction transaction(database);
    if (mode == ImportMode::Replace)
        database.execute(QStringLiteral("DELETE FROM ") + format.tableName);
    QSqlQuery upsert = database.prepare(UpsertStatement(format, layout));
    for (qsizetype r = 0; r < records; ++r) {
        QVariantList values;
        try {
            values = DecodeRecord(format, layout, bytes.constData() + r * format.recordSize);
        } catch (const InvalidRecord& invalid) {
            throw Error(QStringLiteral("O arquivo \"%1\" tem um valor inválido no registro %2 "
                                       "(%3); a tabela %4 não foi alterada.")
                            .arg(path)
                            .arg(r + 1)
                            .arg(invalid.reason, format.tableName));
        }
        for (int i = 0; i < values.size(); ++i)
            upsert.bindValue(i, values[i]);
        Database::execute(upsert);
        feedback.advanceProgress();
    }
    transaction.commit();
    feedback.processPendingEvents();
}

void ExportTableFile(const Database& database, const TableFileFormat& format, const QString& path) {
    const Layout layout = LayoutOf(format.kind);
    const QStringList columns = layout.keys + layout.reals;
    QSqlQuery query = database.execute(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
            .arg(columns.join(QStringLiteral(", ")), format.tableName, layout.exportOrder));
    QByteArray bytes;
    QByteArray record(format.recordSize, '\0');
    const int first = FirstRealOffset(format.kind);
    while (query.next()) {
        record.fill('\0');
        char* p = record.data();
        WriteInt(p, query.value(0).toInt());
        if (format.kind == TableFileKind::Diario) {
            const QDate date = QDate::fromString(query.value(1).toString(), kDateFormat);
            WriteReal(p + 8, static_cast<double>(kDayZero.daysTo(date)));
        } else {
            WriteInt(p + 4, query.value(1).toInt());
        }
        for (int i = 0; i < layout.reals.size(); ++i)
            WriteReal(p + first + 8 * i, query.value(2 + i).toDouble());
        bytes += record;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                        .arg(path, file.errorString()));
    }
}

} // namespace quorra
