#pragma once

#include <QComboBox>
#include <QString>

namespace quorra {

// A look-up drop-down over the rows of a reference table: it lists their descriptions and
// holds the code of the chosen one; none is chosen when the code is none of them. Its user
// property holds the code, through which FieldBinder binds it to a column.
class LookupComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString code READ code WRITE setCode NOTIFY codeChanged USER true)
public:
    explicit LookupComboBox(QWidget* parent = nullptr);
    void addChoice(const QString& description, const QString& code);
    QString code() const;
    void setCode(const QString& code);

signals:
    void codeChanged(const QString& code);
};

} // namespace quorra
