#include "ui/widgets/LookupComboBox.h"

namespace quorra {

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

} // namespace quorra
