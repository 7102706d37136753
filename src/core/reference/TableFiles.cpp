#include "core/reference/TableFiles.h"

#include "base/Error.h"
#include "base/Feedback.h"
#include "base/FileErrorText.h"
#include "base/TextFile.h"
#include "core/database/Database.h"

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

void WriteInt(char* p, qint32 value) {
    qToLittleEndian(value, p);
}

void WriteReal(char* p, double value) {
    quint64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian(bits, p);
}

// The first offset of the real columns: after the two key fields, or after the date of Diario.
int FirstRealOffset(TableFileKind kind) {
    return kind == TableFileKind::Diario ? 16 : 8;
}

QString UpsertStatement(const TableFileFormat& format) {
    const QStringList columns = format.keys + format.reals;
    QStringList marks;
    QStringList updates;
    for (int i = 0; i < columns.size(); ++i)
        marks << QStringLiteral("?");
    for (const QString& column : format.reals)
        updates << QStringLiteral("%1 = excluded.%1").arg(column);
    return QStringLiteral("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (%4) DO UPDATE SET %5")
        .arg(format.tableName, columns.join(QStringLiteral(", ")), marks.join(QStringLiteral(", ")),
             format.keys.join(QStringLiteral(", ")), updates.join(QStringLiteral(", ")));
}

QByteArray ReadTableFile(const QString& path) {
    return ReadFileWhole(path, kMaxTableFileSize, QStringLiteral("arquivo de tabela"));
}

} // namespace

void ImportTableFile(Database& database, const TableFileFormat& format, const QString& path,
                     ImportMode mode, Feedback& feedback) {
    ImportTableFiles(database, {{&format, path}}, mode, feedback);
}

void ImportTableFiles(Database& database, const std::vector<TableFileImport>& files,
                      ImportMode mode, Feedback& feedback) {
    std::vector<std::vector<QVariantList>> records;
    records.reserve(files.size());
    for (const TableFileImport& file : files) {
        feedback.showStatus(QStringLiteral("Atualizando : ") + file.format->tableName);
        records.push_back(ReadTableFileRecords(*file.format, ReadTableFile(file.path), file.path));
    }

    Transaction transaction(database);
    for (size_t i = 0; i < files.size(); ++i) {
        const TableFileFormat& format = *files[i].format;
        feedback.showStatus(QStringLiteral("Atualizando : ") + format.tableName);
        const int tableRows =
            database.scalar(QStringLiteral("SELECT count(*) FROM ") + format.tableName).toInt();
        feedback.setProgressMaximum(tableRows + 1 +
                                    (format.kind == TableFileKind::Diario ? 31 : 0));
        feedback.setProgress(0);
        if (mode == ImportMode::Replace) {
            database.execute(QStringLiteral("DELETE FROM ") + format.tableName);
            database.noteReferenceTableEmptied();
        }
        QSqlQuery upsert = database.prepare(UpsertStatement(format));
        for (const QVariantList& values : records[i]) {
            for (int column = 0; column < values.size(); ++column)
                upsert.bindValue(column, values[column]);
            Database::execute(upsert);
            feedback.advanceProgress();
        }
    }
    transaction.commit();
    feedback.processPendingEvents();
}

void ExportTableFile(const Database& database, const TableFileFormat& format, const QString& path) {
    const QStringList columns = format.keys + format.reals;
    QSqlQuery query = database.execute(
        QStringLiteral("SELECT %1 FROM %2 ORDER BY %3")
            .arg(columns.join(QStringLiteral(", ")), format.tableName, format.exportOrder));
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
        for (int i = 0; i < format.reals.size(); ++i)
            WriteReal(p + first + 8 * i, query.value(2 + i).toDouble());
        bytes += record;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw Error(QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                        .arg(path, FileErrorText(file)));
    }
}

} // namespace quorra
