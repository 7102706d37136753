#include "core/store/CaseVersions.h"

#include "base/Error.h"
#include "base/TextFile.h"
#include "base/Windows1252.h"
#include "core/database/Row.h"
#include "core/store/CaseFileReader.h"
#include "core/store/CaseFileText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace quorra {

namespace {

const QString kVersionsFolder = QStringLiteral(".versoes");
const QString kNameFormat = QStringLiteral("yyyyMMdd-HHmmss-zzz");
const QString kSuffix = QStringLiteral(".QRA.XML");

QDateTime KeptAt(const QString& versionName) {
    return QDateTime::fromString(versionName.left(kNameFormat.size()), kNameFormat);
}

// The version files of a case, the oldest first (their names sort by time).
QStringList VersionNames(const QString& folder) {
    QStringList names;
    for (const QString& name :
         QDir(folder).entryList({QLatin1Char('*') + kSuffix}, QDir::Files, QDir::Name)) {
        if (KeptAt(name).isValid())
            names << name;
    }
    return names;
}

void Keep(const QString& caseFilePath, const QByteArray& current, const QDateTime& now) {
    const QString folder = CaseVersionFolder(caseFilePath);
    if (!QDir().mkpath(folder))
        throw Error(QStringLiteral("A pasta de versões %1 não pôde ser criada.")
                        .arg(QDir::toNativeSeparators(folder)));
    const QString path = folder + now.toString(kNameFormat) + kSuffix;
    WriteFileAtomically(path, current);
    QFile kept(path);
    if (kept.open(QIODevice::Append))
        kept.setFileTime(QFileInfo(caseFilePath).lastModified(), QFileDevice::FileModificationTime);
    QStringList names = VersionNames(folder);
    while (names.size() > kMaxCaseVersions)
        QFile::remove(folder + names.takeFirst());
}

// The text of one column in the case record of a case file, as the file holds it.
std::optional<QString> RecordText(const QString& text, const QString& column) {
    const qsizetype record = text.indexOf(QLatin1String("<TAB_PROCESSO>"));
    const qsizetype end = text.indexOf(QLatin1String("</TAB_PROCESSO>"), record);
    if (record < 0 || end < 0)
        return std::nullopt;
    const QString open = QLatin1Char('<') + column + QLatin1Char('>');
    const qsizetype start = text.indexOf(open, record);
    if (start < 0 || start > end)
        return std::nullopt;
    const qsizetype valueStart = start + open.size();
    const qsizetype valueEnd = text.indexOf(QLatin1String("</") + column, valueStart);
    if (valueEnd < 0 || valueEnd > end)
        return std::nullopt;
    return UnescapeCaseFileValue(QStringView(text).mid(valueStart, valueEnd - valueStart));
}

void ReadTotals(CaseVersion& version) {
    const QString text = DecodeWindows1252(ReadCaseFileBytes(version.path));
    Row record(CaseTable(u"TAB_PROCESSO"));
    const auto read = [&](const QString& column) {
        const int index = record.table().indexOf(column);
        const std::optional<QString> value = RecordText(text, column);
        return value && !value->isEmpty() && !record.setFromFileText(index, *value);
    };
    if (read(QStringLiteral("DATA_CALCULO")))
        version.calculatedAt = record.timestamp(u"DATA_CALCULO");
    if (read(QStringLiteral("TOTAL_CALCULO")))
        version.total = record.money(u"TOTAL_CALCULO");
    if (read(QStringLiteral("LIQUIDO_RECLAMANTE")))
        version.net = record.money(u"LIQUIDO_RECLAMANTE");
}

} // namespace

QString CaseVersionFolder(const QString& caseFilePath) {
    const QFileInfo file(caseFilePath);
    return file.absoluteDir().filePath(kVersionsFolder) + QLatin1Char('/') + file.fileName() +
           QLatin1Char('/');
}

void KeepCaseVersion(const QString& caseFilePath, const QByteArray& replacement,
                     const QDateTime& now) {
    if (!QFileInfo(caseFilePath).isFile())
        return;
    const QStringList names = VersionNames(CaseVersionFolder(caseFilePath));
    if (!names.isEmpty() && KeptAt(names.back()).secsTo(now) < kCaseVersionBurstSeconds)
        return;
    const QByteArray current = ReadCaseFileBytes(caseFilePath);
    if (current != replacement)
        Keep(caseFilePath, current, now);
}

QList<CaseVersion> CaseVersions(const QString& caseFilePath) {
    const QString folder = CaseVersionFolder(caseFilePath);
    QList<CaseVersion> versions;
    const QStringList names = VersionNames(folder);
    for (auto name = names.crbegin(); name != names.crend(); ++name) {
        CaseVersion version;
        version.path = folder + *name;
        version.savedAt = QFileInfo(version.path).lastModified();
        try {
            ReadTotals(version);
        } catch (const Error&) {
            // Listed without its totals: it may still be the one the user wants back.
        }
        versions << version;
    }
    return versions;
}

void RestoreCaseVersion(const QString& caseFilePath, const QString& versionPath,
                        const QDateTime& now) {
    const QByteArray version = ReadCaseFileBytes(versionPath);
    if (QFileInfo(caseFilePath).isFile()) {
        const QByteArray current = ReadCaseFileBytes(caseFilePath);
        if (current != version)
            Keep(caseFilePath, current, now);
    }
    WriteFileAtomically(caseFilePath, version);
}

} // namespace quorra
