#include "core/store/RecentFiles.h"

#include "base/TextFile.h"
#include "base/Windows1252.h"

namespace quorra {

RecentFiles::RecentFiles(const QString& programFolder)
    : m_filePath(programFolder + QStringLiteral("UltimosArquivos.txt")) {
    m_entries = ReadTextLines(m_filePath).value_or(QStringList());
    m_entries.removeAll(QString());
}

void RecentFiles::touch(const QString& path) {
    // The list is a Windows-1252 file: a path it cannot hold is not listed.
    if (!FirstCharacterOutsideWindows1252(path).isNull())
        return;
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        if (m_entries[i].compare(path, Qt::CaseInsensitive) == 0) {
            m_entries.move(i, m_entries.size() - 1);
            return;
        }
    }
    m_entries << path;
    while (m_entries.size() > kMaximum)
        m_entries.removeFirst();
}

void RecentFiles::save() const {
    WriteTextLines(m_filePath, m_entries);
}

void RememberRecentFile(const QString& programFolder, const QString& path) {
    RecentFiles recent(programFolder);
    recent.touch(path);
    recent.save();
}

} // namespace quorra
