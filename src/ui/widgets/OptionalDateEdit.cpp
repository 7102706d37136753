#include "ui/widgets/OptionalDateEdit.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHBoxLayout>

namespace quorra {

OptionalDateEdit::OptionalDateEdit(QWidget* parent)
    : QWidget(parent)
    , m_set(new QCheckBox(this))
    , m_date(new QDateEdit(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_set);
    layout->addWidget(m_date);
    m_date->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    m_date->setCalendarPopup(true);
    m_date->setDate(QDate::currentDate());
    m_date->setEnabled(false);
    setFocusProxy(m_set);
    connect(m_set, &QCheckBox::toggled, this, [this](bool set) {
        m_date->setEnabled(set);
        // Focusing the picker lands on what can be typed: the date when it counts.
        setFocusProxy(set ? static_cast<QWidget*>(m_date) : m_set);
    });
}

QDate OptionalDateEdit::date() const {
    return m_set->isChecked() ? m_date->date() : QDate();
}

void OptionalDateEdit::setDate(const QDate& date) {
    m_set->setChecked(date.isValid());
    if (date.isValid())
        m_date->setDate(date);
}

} // namespace quorra
