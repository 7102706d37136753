#include "ui/widgets/MonthComboBox.h"

namespace quorra {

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

} // namespace quorra
