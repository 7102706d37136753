#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QList>
#include <QPair>
#include <QString>

class QButtonGroup;
class QRadioButton;

// Controls that show and edit one column of a row. Each has a user property holding the
// column's text, through which FieldBinder binds it.
namespace quorra {

// A check box on an S/N flag: checked is "S", unchecked "N".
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

// The month drop-down with the items "1" to "12"; an empty month selects none.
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

// A year edit: digits only, at most four.
class YearEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit YearEdit(QWidget* parent = nullptr);
};

// A date typed as dd/mm/aaaa (a two-digit year lies in 1950 to 2049); empty when there is none.
class DateEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit DateEdit(QWidget* parent = nullptr);
};

// A look-up drop-down over the rows of a reference table: it lists their descriptions and
// holds the code of the chosen one; none is chosen when the code is none of them.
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

// A radio group whose items stand for stored values ("Mínimo (10 %)" for 1); no item is
// checked when the value is none of them. The group hands its focus to the checked item.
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
