#include "ui/widgets/YearEdit.h"

#include <QRegularExpressionValidator>

namespace quorra {

YearEdit::YearEdit(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(4);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), this));
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace quorra
