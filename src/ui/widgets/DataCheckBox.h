#pragma once

#include <QCheckBox>
#include <QString>

namespace quorra {

// A check box on an S/N flag: checked is "S", unchecked "N". Its user property holds the flag,
// through which FieldBinder binds it to a column.
class DataCheckBox : public QCheckBox {
    Q_OBJECT
    Q_PROPERTY(QString flag READ flag WRITE setFlag NOTIFY flagChanged USER true)
public:
    explicit DataCheckBox(const QString& text, QWidget* parent = nullptr);
    QString flag() const;
    void setFlag(const QString& flag);

signals:
    void flagChanged(const QString& flag);
};

} // namespace quorra
