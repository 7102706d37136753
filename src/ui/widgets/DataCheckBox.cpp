#include "ui/widgets/DataCheckBox.h"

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

} // namespace quorra
