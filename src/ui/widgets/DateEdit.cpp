#include "ui/widgets/DateEdit.h"

#include <QRegularExpressionValidator>

namespace quorra {

DateEdit::DateEdit(QWidget* parent)
    : QLineEdit(parent) {
    setMaxLength(10);
    setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[\\d/]{0,10}")), this));
    setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 16);
}

} // namespace quorra
