#pragma once

#include <QGroupBox>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QButtonGroup;
class QRadioButton;

namespace quorra {

// A radio group whose items stand for stored values ("Mínimo (10 %)" for 1); no item is
// checked when the value is none of them. The group hands its focus to the checked item. Its
// user property holds the value, through which FieldBinder binds it to a column.
class DataRadioGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY valueChanged USER true)
public:
    // items: caption and stored value, in order; they are laid out in the given columns.
    DataRadioGroup(const QString& title, const QList<QPair<QString, QString>>& items,
                   int columns = 1, QWidget* parent = nullptr);
    QString value() const;
    void setValue(const QString& value);
    QRadioButton* button(const QString& value) const;

signals:
    void valueChanged(const QString& value);

private:
    QButtonGroup* m_buttons;
    QStringList m_values;
};

} // namespace quorra
