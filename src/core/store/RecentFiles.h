#pragma once

#include <QString>
#include <QStringList>

namespace quorra {

// The recently used case files, "UltimosArquivos.txt" in the program folder: one full path per
// line, oldest first, at most nine after an addition.
class RecentFiles {
public:
    static constexpr int kMaximum = 9;

    // Reads the list of the program folder (empty when the file does not exist).
    explicit RecentFiles(const QString& programFolder);

    const QStringList& entries() const { return m_entries; }
    // Moves the path to the end when it is listed (compared without regard to letter case),
    // otherwise appends it and drops the oldest entries beyond the maximum.
    void touch(const QString& path);
    void save() const;

private:
    QString m_filePath;
    QStringList m_entries;
};

// Records a path in the program folder's list at once.
void RememberRecentFile(const QString& programFolder, const QString& path);

} // namespace quorra
