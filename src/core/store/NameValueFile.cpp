#include "core/store/NameValueFile.h"

#include "base/TextFile.h"

namespace quorra {

NameValueFile NameValueFile::load(const QString& path) {
    NameValueFile file;
    file.m_lines = ReadTextLines(path).value_or(QStringList());
    return file;
}

qsizetype NameValueFile::indexOf(const QString& name) const {
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const qsizetype equals = m_lines[i].indexOf(QLatin1Char('='));
        if (equals >= 0 &&
            QStringView(m_lines[i]).left(equals).compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString NameValueFile::value(const QString& name) const {
    const qsizetype index = indexOf(name);
    return index < 0 ? QString() : m_lines[index].section(QLatin1Char('='), 1);
}

void NameValueFile::setValue(const QString& name, const QString& value) {
    const qsizetype index = indexOf(name);
    if (value.isEmpty()) {
        if (index >= 0)
            m_lines.removeAt(index);
        return;
    }
    const QString line = name + QLatin1Char('=') + value;
    if (index >= 0)
        m_lines[index] = line;
    else
        m_lines << line;
}

void NameValueFile::save(const QString& path) const {
    WriteTextLines(path, m_lines);
}

} // namespace quorra
