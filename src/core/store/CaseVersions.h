#pragma once

#include "base/Money.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <optional>

// Earlier versions of a case file. A save that replaces a case file first keeps the file it
// replaces in a hidden folder beside the case files, ".versoes/<file name>/", one file per
// version named by the moment it was kept; the newest kMaxCaseVersions of each case stay.
// Since the window writes the case file after every change, a burst of changes makes one
// version: the state before the burst.
namespace quorra {

inline constexpr int kMaxCaseVersions = 20;
// Saves closer than this to the newest version keep no version of their own.
inline constexpr qint64 kCaseVersionBurstSeconds = 5 * 60;

struct CaseVersion {
    QString path;
    QDateTime savedAt;      // when the case file was written with this content
    QDateTime calculatedAt; // DATA_CALCULO; null when it was never calculated
    std::optional<Money> total;
    std::optional<Money> net;
};

// The folder of the versions of a case file.
QString CaseVersionFolder(const QString& caseFilePath);

// Keeps the case file as a version before it is replaced by replacement: only when there is a
// file, its content differs, and no version was kept within the burst; the oldest versions
// beyond kMaxCaseVersions are removed. Throws Error when the version cannot be kept, so that
// the save does not go on without it.
void KeepCaseVersion(const QString& caseFilePath, const QByteArray& replacement,
                     const QDateTime& now = QDateTime::currentDateTime());

// The versions of a case file, the newest first. A version whose totals cannot be read is listed
// without them.
QList<CaseVersion> CaseVersions(const QString& caseFilePath);

// Puts a version back as the case file; the file it replaces is kept as a version first, even
// within a burst, so that the restore can be undone.
void RestoreCaseVersion(const QString& caseFilePath, const QString& versionPath,
                        const QDateTime& now = QDateTime::currentDateTime());

} // namespace quorra
