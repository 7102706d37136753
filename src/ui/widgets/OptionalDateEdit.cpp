#include "ui/widgets/OptionalDateEdit.h"

#include "ui/widgets/DatePicker.h"

#include <QCheckBox>
#include <QHBoxLayout>

namespace quorra {

OptionalDateEdit::OptionalDateEdit(QWidget* parent)
    : QWidget(parent)
    , m_set(new QCheckBox(this))
    , m_date(new DatePicker(this)) {
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(m_set);
    layout->addWidget(m_date);
    m_date->setDate(QDate::currentDate());
    setFocusProxy(m_date);
    // The date stays editable: what is typed or picked counts, so it sets the box.
    connect(m_date, &QLineEdit::textEdited, m_set, [this] { m_set->setChecked(true); });
}

QDate OptionalDateEdit::date() const {
    return m_set->isChecked() ? m_date->date() : QDate();
}

void OptionalDateEdit::setDate(const QDate& date) {
    m_set->setChecked(date.isValid());
    if (date.isValid())
        m_date->setDate(date);
}

bool OptionalDateEdit::hasInvalidDate() const {
    return m_set->isChecked() && !m_date->date().isValid();
}

} // namespace quorra
