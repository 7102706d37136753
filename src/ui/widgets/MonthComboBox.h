#pragma once

#include <QComboBox>
#include <QString>

namespace quorra {

// The month drop-down with the items "1" to "12"; an empty month selects none. Its user
// property holds the month, through which FieldBinder binds it to a column.
class MonthComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString month READ month WRITE setMonth NOTIFY monthChanged USER true)
public:
    explicit MonthComboBox(QWidget* parent = nullptr);
    QString month() const;
    void setMonth(const QString& month);

signals:
    void monthChanged(const QString& month);
};

} // namespace quorra
