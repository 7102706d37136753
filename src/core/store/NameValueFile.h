#pragma once

#include <QString>
#include <QStringList>

namespace quorra {

// A small file of name=value lines in the program folder ("Pesquisa.txt", "NovoProcesso.txt").
// Names are compared without regard to letter case; a name whose value is empty has no line.
class NameValueFile {
public:
    // The file's lines; empty when it does not exist.
    static NameValueFile load(const QString& path);

    QString value(const QString& name) const;
    // An empty value removes the line.
    void setValue(const QString& name, const QString& value);
    void save(const QString& path) const;

private:
    qsizetype indexOf(const QString& name) const;
    QStringList m_lines;
};

} // namespace quorra
