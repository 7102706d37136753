#include "ui/widgets/DataControls.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <QRegularExpressionValidator>

namespace quorra {

DataCheckBox::DataCheckBox(const QString& text, QWidget* parent)
    : QCheckBox(text, parent) {
    connect(this, &QCheckBox::toggled, this, [this] { emit flagChanged(flag()); });
}

QString DataCheckBox::flag() const {
    return isChecked() ? QStringLiteral("S") : QStringLiteral("N");
}

void DataCheckBox::setFlag(const QString& flag) {
    setChecked(flag == QLatin1String("S"));
}

MonthComboBox::MonthComboBox(QWidget* parent)
    : QComboBox(parent) {
    for (int month = 1; month <= 12; ++month)
        addItem(QString::number(month));
    setCurrentIndex(-1);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit monthChanged(month()); });
}

QString MonthComboBox::month() const {
    return currentIndex() < 0 ? QString() : currentText();
}

void MonthComboBox::setMonth(const QString& month) {
    setCurrentIndex(findText(month.trimmed()));
}

YearEdit::YearEdit(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(4);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

DateEdit::DateEdit(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(10);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\d/]{0,10}")), this));
    setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
}

LookupComboBox::LookupComboBox(QWidget* parent)
    : QComboBox(parent) {
    setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(32);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { emit codeChanged(code()); });
}

void LookupComboBox::addChoice(const QString& description, const QString& code) {
    addItem(description, code);
    setItemData(count() - 1, description, Qt::ToolTipRole);
    setCurrentIndex(-1);
}

QString LookupComboBox::code() const {
    return currentIndex() < 0 ? QString() : currentData().toString();
}

void LookupComboBox::setCode(const QString& code) {
    setCurrentIndex(code.trimmed().isEmpty() ? -1 : findData(code.trimmed()));
}

DataRadioGroup::DataRadioGroup(const QString& title, const QList<QPair<QString, QString>>& items,
                               int columns, QWidget* parent)
    : QGroupBox(title, parent)
    , m_buttons(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    const int perColumn = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < static_cast<int>(items.size()); ++i) {
        auto* button = new QRadioButton(items[i].first, this);
        m_buttons->addButton(button, i);
        m_values << items[i].second;
        layout->addWidget(button, i % perColumn, i / perColumn);
    }
    setFocusProxy(m_buttons->button(0));
    connect(m_buttons, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (!checked)
            return;
        setFocusProxy(m_buttons->button(id));
        emit valueChanged(value());
    });
}

QString DataRadioGroup::value() const {
    const int id = m_buttons->checkedId();
    return id < 0 ? QString() : m_values[id];
}

void DataRadioGroup::setValue(const QString& value) {
    const int id = static_cast<int>(m_values.indexOf(value.trimmed()));
    if (id >= 0) {
        m_buttons->button(id)->setChecked(true);
        return;
    }
    // No item stands for the value: uncheck them all.
    m_buttons->setExclusive(false);
    for (QAbstractButton* button : m_buttons->buttons())
        button->setChecked(false);
    m_buttons->setExclusive(true);
}

QRadioButton* DataRadioGroup::button(const QString& value) const {
    return qobject_cast<QRadioButton*>(
        m_buttons->button(static_cast<int>(m_values.indexOf(value))));
}

} // namespace quorra
