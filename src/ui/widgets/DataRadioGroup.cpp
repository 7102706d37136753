#include "ui/widgets/DataRadioGroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace quorra {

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
